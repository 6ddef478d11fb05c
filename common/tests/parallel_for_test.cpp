/*
 * Checks that ParallelFor calls the body exactly once for each index, for counts including zero,
 * and that an exception thrown for one index reaches the caller.
 */
#include "common/parallel_for.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using common::ParallelFor;

TEST(ParallelFor, EveryIndexOnceAndTheFirstFailureRaised) {
    for (size_t count : {0u, 1u, 2u, 37u}) {
        std::vector<std::atomic<int>> visits(count);
        ParallelFor(count, [&](size_t i) { ++visits[i]; });
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(visits[i], 1) << count << " " << i;
        }
    }
    std::atomic<int> done{0};
    EXPECT_THROW(ParallelFor(20,
                             [&](size_t i) {
                                 if (i == 7) {
                                     throw std::runtime_error("échec");
                                 }
                                 ++done;
                             }),
                 std::runtime_error);
    // The other 19 indices still ran before the exception was passed on.
    EXPECT_EQ(done, 19);
}
