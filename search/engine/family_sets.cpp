/*
 * Combines family sets, each a sorted vector of family numbers without duplicates: a sampled
 * intersection, two-list and many-list unions, and a difference. Every function relies on its
 * inputs being sorted and returns a sorted set.
 */
#include "search/engine/family_sets.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

namespace search {

FamilySet IntersectSampled(const FamilySet& a, const FamilySet& b) {
    FamilySet out;
    if (a.empty() || b.empty()) {
        return out;
    }
    // Every kSampleStep-th member of b marks the start of a block; with 2500 members the samples
    // are b[0], b[1000] and b[2000].
    std::vector<FamilyNumber> samples;
    samples.reserve(b.size() / kSampleStep + 1);
    for (size_t i = 0; i < b.size(); i += kSampleStep) {
        samples.push_back(b[i]);
    }
    out.reserve(std::min(a.size(), b.size()));
    size_t block = 0;
    size_t scan = 0; // position reached in b; both lists are sorted so it only moves forward
    for (const FamilyNumber f : a) {
        // Members outside b's range cannot match and are skipped before the block search.
        if (f < b.front() || f > b.back()) {
            continue;
        }
        // The last sample not above f gives the block that may hold it.
        while (block + 1 < samples.size() && samples[block + 1] <= f) {
            ++block;
        }
        // Both lists are sorted, so block and scan only move forward; scan jumps to the block's
        // start when the block has advanced past it.
        scan = std::max(scan, block * kSampleStep);
        const size_t end = std::min(b.size(), (block + 1) * kSampleStep);
        while (scan < end && b[scan] < f) {
            ++scan;
        }
        if (scan < end && b[scan] == f) {
            out.push_back(f);
        }
    }
    return out;
}

void UnionInto(FamilySet& into, const FamilySet& add) {
    if (add.empty()) {
        return;
    }
    if (into.empty()) {
        into = add;
        return;
    }
    FamilySet merged;
    merged.reserve(into.size() + add.size());
    std::set_union(into.begin(), into.end(), add.begin(), add.end(), std::back_inserter(merged));
    into = std::move(merged);
}

FamilySet UnionOfAll(std::vector<FamilySet> lists) {
    std::vector<const FamilySet*> borrowed;
    for (const auto& l : lists) {
        borrowed.push_back(&l);
    }
    return UnionOfLists(borrowed);
}

FamilySet UnionOfLists(const std::vector<const FamilySet*>& lists) {
    if (lists.empty()) {
        return {};
    }
    size_t total = 0;
    FamilyNumber highest = 0;
    for (const FamilySet* l : lists) {
        total += l->size();
        if (!l->empty()) {
            highest = std::max(highest, l->back());
        }
    }
    if (lists.size() == 1) {
        return *lists.front();
    }
    // The lists count as dense when they hold more than one entry per 32 numbers up to the
    // highest; for highest 6400 that means above 200 entries, and the bit set is 101 words.
    if (total > highest / 32) {
        // Dense lists: mark the families in a bit set, then read them out in order.
        std::vector<std::uint64_t> bits(highest / 64 + 1, 0);
        for (const FamilySet* l : lists) {
            for (const FamilyNumber f : *l) {
                bits[f / 64] |= std::uint64_t{1} << (f % 64);
            }
        }
        FamilySet out;
        out.reserve(total);
        for (size_t w = 0; w < bits.size(); ++w) {
            // word &= word - 1 clears the lowest set bit, and countr_zero gives that bit's
            // position, so families come out in ascending order.
            for (std::uint64_t word = bits[w]; word; word &= word - 1) {
                out.push_back(
                    static_cast<FamilyNumber>(w * 64 + static_cast<size_t>(std::countr_zero(word))));
            }
        }
        return out;
    }
    // Pairwise merges, level by level: each family is copied once per level.
    std::vector<FamilySet> level;
    level.reserve(lists.size() / 2 + 1);
    for (size_t i = 0; i < lists.size(); i += 2) {
        // An odd last list has no partner and is copied as it is into the level.
        if (i + 1 == lists.size()) {
            level.push_back(*lists[i]);
            break;
        }
        FamilySet merged;
        merged.reserve(lists[i]->size() + lists[i + 1]->size());
        std::set_union(lists[i]->begin(), lists[i]->end(), lists[i + 1]->begin(), lists[i + 1]->end(),
                       std::back_inserter(merged));
        level.push_back(std::move(merged));
    }
    while (level.size() > 1) {
        std::vector<FamilySet> next;
        next.reserve(level.size() / 2 + 1);
        for (size_t i = 0; i + 1 < level.size(); i += 2) {
            FamilySet merged;
            merged.reserve(level[i].size() + level[i + 1].size());
            std::set_union(level[i].begin(), level[i].end(), level[i + 1].begin(), level[i + 1].end(),
                           std::back_inserter(merged));
            next.push_back(std::move(merged));
        }
        // An odd set at the end passes to the next level unmerged.
        if (level.size() % 2) {
            next.push_back(std::move(level.back()));
        }
        level = std::move(next);
    }
    return std::move(level.front());
}

// Set difference needs both lists sorted; members of b absent from a are ignored.
FamilySet Difference(const FamilySet& a, const FamilySet& b) {
    FamilySet out;
    out.reserve(a.size());
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

} // namespace search
