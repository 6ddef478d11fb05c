#pragma once
// What the progress window shows while a search walks its lists: the position
// reached, the length of the list, and a bar of 20 steps that moves by one
// step at most every half second and starts again when full.

#include <cstddef>
#include <cstdint>

namespace squaero {

inline constexpr int kProgressSteps = 20;
inline constexpr std::int64_t kProgressIntervalMs = 500;

struct ProgressSteps {
    std::size_t position = 0;
    std::size_t total = 0;
    int bar = 0;
    std::int64_t shownAtMs = -1; // when the figures were last shown; -1 never

    // A report at `nowMs`: taken (true) when half a second has passed since
    // the last one taken, or for the first; the bar then moves on by a step.
    bool report(std::size_t reached, std::size_t length, std::int64_t nowMs) {
        if (shownAtMs >= 0 && nowMs - shownAtMs < kProgressIntervalMs) {
            return false;
        }
        shownAtMs = nowMs;
        position = reached;
        total = length;
        bar = bar >= kProgressSteps ? 0 : bar + 1;
        return true;
    }
};

} // namespace squaero
