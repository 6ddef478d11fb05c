#pragma once
// Line splitting of the server's text files: records end with CR LF (a lone LF
// is accepted too); a last line without a line break still counts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace search {

template <typename Fn> void ForEachLine(std::string_view text, Fn&& fn) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) {
            end = text.size();
        }
        size_t len = end - start;
        if (len > 0 && text[start + len - 1] == '\r') {
            --len;
        }
        fn(text.substr(start, len));
        start = next;
    }
}

std::vector<std::string> SplitLines(std::string_view text);

// One string per line, held in a single buffer: the per-family files of a
// collection of a million families stay a handful of allocations.
class StringColumn {
public:
    StringColumn() = default;
    // Takes the file text and compacts its lines in place.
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

private:
    std::string data_;
    std::vector<std::size_t> offsets_;
};

} // namespace search
