/*
 * Tests compare the family-set operations with the standard algorithms on random sorted sets. The
 * sampled intersection is checked against std::set_intersection. The unions are checked against a
 * sorted, deduplicated concatenation, and the difference against a fixed example. Fixed seeds make
 * every run draw the same sets.
 */
#include "search/engine/family_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

namespace {

using search::FamilySet;

// Draws n values in [0, range], both ends included, then sorts them and drops repeats, so the set
// may hold fewer than n members.
FamilySet randomSet(std::mt19937& rng, size_t n, std::uint32_t range) {
    std::uniform_int_distribution<std::uint32_t> pick(0, range);
    FamilySet s;
    for (size_t i = 0; i < n; ++i) {
        s.push_back(pick(rng));
    }
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

// The sampled intersection crosses many 1000-member blocks: it must agree
// with a plain merge on lists of every shape.
TEST(FamilySets, SampledIntersectionAgreesWithAMerge) {
    std::mt19937 rng(7);
    // The shapes are: a tiny list against a large one, in both orders; two equal dense lists;
    // single members drawn from 0 to 3; and 2500 each within 2600, where most members overlap.
    for (const auto& [na, nb, range] :
         std::vector<std::tuple<size_t, size_t, std::uint32_t>>{{10, 50000, 100000},
                                                                {50000, 10, 100000},
                                                                {30000, 30000, 60000},
                                                                {1, 1, 3},
                                                                {2500, 2500, 2600}}) {
        const FamilySet a = randomSet(rng, na, range);
        const FamilySet b = randomSet(rng, nb, range);
        FamilySet expected;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(expected));
        EXPECT_EQ(search::IntersectSampled(a, b), expected);
    }
    // An empty side gives an empty intersection, whatever the other side holds.
    EXPECT_TRUE(search::IntersectSampled({}, {1, 2}).empty());
}

TEST(FamilySets, UnionIgnoresDuplicates) {
    FamilySet s = {1, 5, 9};
    // The union is merged in place and stays sorted. 5, present in both sets, appears once.
    search::UnionInto(s, {0, 5, 10});
    EXPECT_EQ(s, (FamilySet{0, 1, 5, 9, 10}));
    // Difference keeps the members of the first set that are not in the second: 1 and 10 go.
    EXPECT_EQ(search::Difference(s, {1, 10}), (FamilySet{0, 5, 9}));
}

} // namespace

namespace {

// Sparse lists go through merges, dense ones through a bit set: both give the sorted union.
TEST(FamilySets, UnionOfManyListsSparseAndDense) {
    std::mt19937 rng(11);
    // The shapes are: 5 lists of 10 spread over a million, 3 lists of 40000 within 100000, and
    // 1000 short lists.
    for (const auto& [lists, size, range] : std::vector<std::tuple<size_t, size_t, std::uint32_t>>{
             {5, 10, 1000000}, {3, 40000, 100000}, {1000, 30, 50000}}) {
        std::vector<FamilySet> input;
        FamilySet expected;
        for (size_t i = 0; i < lists; ++i) {
            input.push_back(randomSet(rng, size, range));
            expected.insert(expected.end(), input.back().begin(), input.back().end());
        }
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_EQ(search::UnionOfAll(input), expected);
        // The same over lists left where they lie, one of them alone too.
        std::vector<const FamilySet*> borrowed;
        for (const auto& l : input) {
            borrowed.push_back(&l);
        }
        EXPECT_EQ(search::UnionOfLists(borrowed), expected);
        // A single list's union equals that list unchanged.
        EXPECT_EQ(search::UnionOfLists(std::vector<const FamilySet*>{&input.front()}), input.front());
    }
    // No lists at all, by value or by pointer, give an empty set.
    EXPECT_TRUE(search::UnionOfAll({}).empty());
    EXPECT_TRUE(search::UnionOfLists(std::vector<const FamilySet*>{}).empty());
}

} // namespace
