/*
 * Stores the country-region grid in compressed-row form: an offsets vector with one entry per
 * country plus one, pointing into a single vector of links sorted by country and then by region.
 * The constructor drops out-of-range pairs, sorts and deduplicates them, then counts links per
 * country and prefix-sums the counts into offsets. Row operations use a contiguous slice and a
 * binary search; column operations scan every link.
 */
#include "search/db/country_region_grid.h"

#include <algorithm>

namespace search {

CountryRegionGrid::CountryRegionGrid(std::size_t countries, std::size_t regions,
                                     std::vector<std::pair<std::uint32_t, std::uint32_t>> links)
    : regions_(regions) {
    std::erase_if(links, [&](const auto& l) { return l.first >= countries || l.second >= regions; });
    std::sort(links.begin(), links.end());
    links.erase(std::unique(links.begin(), links.end()), links.end());
    // With 2 countries and pairs (1,5), (0,3), (1,2), (1,5), links_ holds regions 3, 2, 5 and
    // rowStart_ ends as [0, 1, 3] after the prefix sum.
    rowStart_.assign(countries + 1, 0);
    links_.reserve(links.size());
    for (const auto& [country, region] : links) {
        ++rowStart_[country + 1];
        links_.push_back({region, true});
    }
    for (std::size_t c = 0; c < countries; ++c) {
        rowStart_[c + 1] += rowStart_[c];
    }
}

std::span<const CountryRegionGrid::Link> CountryRegionGrid::regionsOf(std::size_t country) const {
    if (country >= countryCount()) {
        return {};
    }
    return std::span<const Link>(links_).subspan(rowStart_[country],
                                                 rowStart_[country + 1] - rowStart_[country]);
}

int CountryRegionGrid::cell(std::size_t country, std::size_t region) const {
    const auto row = regionsOf(country);
    // Valid because the constructor's sort leaves each row in ascending region order.
    const auto it = std::lower_bound(row.begin(), row.end(), region,
                                     [](const Link& l, std::size_t r) { return l.region < r; });
    if (it == row.end() || it->region != region) {
        return kOutside;
    }
    return it->selected ? kSelected : kNotSelected;
}

void CountryRegionGrid::setCountry(std::size_t country, bool selected) {
    if (country >= countryCount()) {
        return;
    }
    for (std::uint32_t i = rowStart_[country]; i < rowStart_[country + 1]; ++i) {
        links_[i].selected = selected;
    }
}

void CountryRegionGrid::setRegion(std::size_t region, bool selected) {
    // A region's links are scattered over the rows, so every link is visited.
    for (Link& l : links_) {
        if (l.region == region) {
            l.selected = selected;
        }
    }
}

void CountryRegionGrid::setAll(bool selected) {
    for (Link& l : links_) {
        l.selected = selected;
    }
}

bool CountryRegionGrid::anySelected() const {
    return std::any_of(links_.begin(), links_.end(), [](const Link& l) { return l.selected; });
}

std::size_t CountryRegionGrid::byteSize() const {
    // Counts capacity rather than size, so space reserved but unused is included.
    return rowStart_.capacity() * sizeof(std::uint32_t) + links_.capacity() * sizeof(Link);
}

} // namespace search
