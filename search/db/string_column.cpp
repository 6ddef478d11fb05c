/*
 * Packs the lines end to end in one buffer with their line ends dropped, and offsets_[i] to
 * offsets_[i + 1] bound line i.
 */
#include "search/db/string_column.h"

#include "common/text_lines.h"

#include <cstring>

namespace search {

StringColumn StringColumn::FromText(std::string text) {
    StringColumn c;
    c.offsets_.push_back(0);
    size_t write = 0;
    common::ForEachLine(std::string_view(text), [&](std::string_view line) {
        const size_t from = static_cast<size_t>(line.data() - text.data());
        // The line moves toward the front of the same buffer, so the source and destination ranges
        // can overlap.
        if (from != write && !line.empty()) {
            std::memmove(text.data() + write, text.data() + from, line.size());
        }
        write += line.size();
        c.offsets_.push_back(write);
    });
    text.resize(write);
    text.shrink_to_fit();
    c.data_ = std::move(text);
    return c;
}

} // namespace search
