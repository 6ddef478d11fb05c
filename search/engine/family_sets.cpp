#include "search/engine/family_sets.h"

#include <algorithm>
#include <iterator>

namespace search {

FamilySet IntersectSampled(const FamilySet& a, const FamilySet& b) {
    FamilySet out;
    if (a.empty() || b.empty()) {
        return out;
    }
    std::vector<FamilyNumber> samples;
    samples.reserve(b.size() / kSampleStep + 1);
    for (size_t i = 0; i < b.size(); i += kSampleStep) {
        samples.push_back(b[i]);
    }
    out.reserve(std::min(a.size(), b.size()));
    size_t block = 0;
    size_t scan = 0; // position reached in b; both lists are sorted so it only moves forward
    for (const FamilyNumber f : a) {
        if (f < b.front() || f > b.back()) {
            continue;
        }
        // The last sample not above f gives the block that may hold it.
        while (block + 1 < samples.size() && samples[block + 1] <= f) {
            ++block;
        }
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

FamilySet Difference(const FamilySet& a, const FamilySet& b) {
    FamilySet out;
    out.reserve(a.size());
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

} // namespace search
