#pragma once
// The per-family files of the database (names, coded blazons, places), one
// string per line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// One string per line, held in a single buffer: the per-family files of a
// collection of a million families stay a handful of allocations.
class StringColumn {
public:
    StringColumn() = default;
    // Takes the file text and compacts its lines in place (lines cut by
    // common::ForEachLine).
    static StringColumn FromText(std::string text);

    std::size_t size() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }
    // The line, or "" beyond the end (a short file never reads out of bounds).
    std::string_view operator[](std::size_t i) const {
        if (i + 1 >= offsets_.size()) {
            return {};
        }
        return std::string_view(data_).substr(offsets_[i], offsets_[i + 1] - offsets_[i]);
    }
    std::size_t byteSize() const { return data_.size(); }
    // A loop over lines far apart asks for a line's offset some steps ahead,
    // then for its bytes a few steps ahead once the offset is in cache.
    void prefetchOffset(std::size_t i) const {
        if (i < offsets_.size()) {
            __builtin_prefetch(offsets_.data() + i);
        }
    }
    void prefetchLine(std::size_t i) const {
        if (i < offsets_.size()) {
            __builtin_prefetch(data_.data() + offsets_[i]);
        }
    }

private:
    std::string data_;
    std::vector<std::size_t> offsets_;
};

} // namespace search
