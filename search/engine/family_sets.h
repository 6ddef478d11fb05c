#pragma once
// Family sets: sorted lists of family numbers without duplicates.

#include "search/db/base129.h"

#include <vector>

namespace search {

using FamilySet = std::vector<FamilyNumber>;

inline constexpr std::size_t kSampleStep = 1000;

// The members of `a` present in `b`, in order. `b` is searched through a
// sampled index of every 1000th member, then scanned within the block.
FamilySet IntersectSampled(const FamilySet& a, const FamilySet& b);

// Adds the members of `add` missing from `into`.
void UnionInto(FamilySet& into, const FamilySet& add);

// The union of many lists at once (all members, sorted, without duplicates).
FamilySet UnionOfAll(std::vector<FamilySet> lists);
// The same over lists held elsewhere (none is copied when they are dense).
FamilySet UnionOfLists(const std::vector<const FamilySet*>& lists);

// The members of `a` not in `b`.
FamilySet Difference(const FamilySet& a, const FamilySet& b);

} // namespace search
