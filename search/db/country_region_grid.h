#pragma once
// Which regions lie in which country, and whether the search selects each
// such pair. A region may lie in several countries; each pair is selected on
// its own (ticking a country selects its row, ticking a region its column).

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace search {

// One row per country (PY order), one column per region (RG order). Only the
// pairs that belong are stored, row by row in region order: a database of
// 20,000 countries and 20,000 regions costs its links, not 400 million cells.
class CountryRegionGrid {
public:
    // Cell values: the region belongs to the country and is selected, belongs
    // and is not selected, does not belong.
    static constexpr int kSelected = 1;
    static constexpr int kNotSelected = 0;
    static constexpr int kOutside = -1;

    struct Link {
        std::uint32_t region = 0;
        bool selected = true;
        bool operator==(const Link&) const = default;
    };

    CountryRegionGrid() = default;
    // Every (country, region) pair of `links` belongs and starts selected; the
    // pairs may come in any order and repeat, pairs out of range are dropped.
    CountryRegionGrid(std::size_t countries, std::size_t regions,
                      std::vector<std::pair<std::uint32_t, std::uint32_t>> links);

    std::size_t countryCount() const { return rowStart_.empty() ? 0 : rowStart_.size() - 1; }
    std::size_t regionCount() const { return regions_; }
    std::size_t linkCount() const { return links_.size(); }

    // kSelected, kNotSelected or kOutside (also for indexes out of range).
    int cell(std::size_t country, std::size_t region) const;
    // The regions of a country in region order, with their selection.
    std::span<const Link> regionsOf(std::size_t country) const;

    // Selects or deselects every region of a country, every country of a
    // region, or everything; indexes out of range change nothing.
    void setCountry(std::size_t country, bool selected);
    void setRegion(std::size_t region, bool selected);
    void setAll(bool selected);
    bool anySelected() const;

    // Bytes held by the grid's tables.
    std::size_t byteSize() const;

    bool operator==(const CountryRegionGrid&) const = default;

private:
    std::size_t regions_ = 0;
    std::vector<std::uint32_t> rowStart_; // countries + 1 offsets into links_
    std::vector<Link> links_;
};

} // namespace search
