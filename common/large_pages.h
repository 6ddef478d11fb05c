#pragma once
// Large pages for a large buffer that is about to be filled whole.

#include <cstddef>

namespace common {

// Below this, a buffer is left to ordinary pages.
inline constexpr std::size_t kLargePageBufferBytes = std::size_t{8} << 20;

// Asks the system to back the whole 2 MB pages inside [data, data + size)
// with large pages when they are first written: one page fault for each 2 MB
// instead of one for each 4 kB, which is most of the cost of filling a fresh
// buffer of tens of megabytes. Advice only: nothing changes where the system
// does not take it, or for a buffer smaller than kLargePageBufferBytes.
void AdviseLargePages(void* data, std::size_t size);

} // namespace common
