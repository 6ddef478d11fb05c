#pragma once
// Division by one divisor, many times, rounded to nearest (halves up):
// (n + d / 2) / d, exactly as the integer division gives it, but through one
// multiplication by a precomputed reciprocal instead of a hardware division
// per value. Picture reductions divide every channel of every pixel by the
// same box area, and the division was most of their time.

#include <cstdint>

namespace common {

class RoundedDivider {
public:
    // `divisor` must be at least 1.
    explicit RoundedDivider(std::uint64_t divisor) : divisor_(divisor), half_(divisor / 2) {
        int bits = 0;
        while (bits < 64 && (std::uint64_t{1} << bits) < divisor) {
            ++bits;
        }
        // With d <= 2^bits, n < 2^(bits + kHeadroom), shift = 2 bits + kHeadroom
        // and m = floor(2^shift / d) + 1: m d exceeds 2^shift by at most d, so
        // n m / 2^shift stays below the next whole number above n / d, and
        // m < 2^(bits + kHeadroom + 1) fits in 64 bits while bits <= 47.
        if (bits + kHeadroom + 1 <= 64) {
            shift_ = 2 * bits + kHeadroom;
            multiplier_ = static_cast<std::uint64_t>((static_cast<unsigned __int128>(1) << shift_) / divisor) + 1;
            limit_ = std::uint64_t{1} << (bits + kHeadroom);
        }
    }

    std::uint64_t operator()(std::uint64_t value) const {
        const std::uint64_t n = value + half_;
        if (n < limit_) {
            return static_cast<std::uint64_t>((static_cast<unsigned __int128>(n) * multiplier_) >> shift_);
        }
        return n / divisor_;
    }

private:
    // Dividends up to 2^16 times the divisor take the fast path (a picture
    // reduction never goes past 256 times).
    static constexpr int kHeadroom = 16;
    std::uint64_t divisor_;
    std::uint64_t half_;
    std::uint64_t multiplier_ = 0;
    std::uint64_t limit_ = 0; // 0: always divide
    int shift_ = 0;
};

} // namespace common
