#include "common/rounded_divider.h"

#include <gtest/gtest.h>

#include <random>

using common::RoundedDivider;

namespace {

std::uint64_t expected(std::uint64_t n, std::uint64_t d) {
    return (n + d / 2) / d;
}

} // namespace

TEST(RoundedDivider, MatchesIntegerDivisionAroundEveryBoundary) {
    // Small divisors, powers of two and their neighbours, box areas of real
    // reductions, and divisors too large for the reciprocal.
    const std::uint64_t divisors[] = {1,          2,          3,          7,           9,
                                      255,        256,        257,        4095,        65536,
                                      3978 * 4566, 7956ull * 9132, (1ull << 47) - 1, 1ull << 47, (1ull << 47) + 1,
                                      1ull << 60, ~0ull / 3};
    std::mt19937_64 random(11);
    for (std::uint64_t d : divisors) {
        const RoundedDivider divide(d);
        // Just below, at and above every value k d - d / 2 where the rounded
        // quotient steps to k, for quotients past the 256-fold range, and
        // random values up to 2^16 d.
        for (std::uint64_t k = 1; k <= 300 && k < (~0ull - d) / d; ++k) {
            const std::uint64_t boundary = k * d - d / 2;
            for (std::uint64_t n : {boundary - 1, boundary, boundary + 1}) {
                ASSERT_EQ(divide(n), expected(n, d)) << "n = " << n << ", d = " << d;
            }
        }
        std::uniform_int_distribution<std::uint64_t> any(0, d > (~0ull >> 17) ? ~0ull - d : d << 16);
        for (int i = 0; i < 20000; ++i) {
            const std::uint64_t n = any(random);
            ASSERT_EQ(divide(n), expected(n, d)) << "n = " << n << ", d = " << d;
        }
    }
}
