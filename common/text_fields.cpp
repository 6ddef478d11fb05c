/*
 * Cuts a text at each separator into owned strings; empty pieces are kept, so n separators always
 * give n+1 pieces.
 */
#include "common/text_fields.h"

namespace common {

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace common
