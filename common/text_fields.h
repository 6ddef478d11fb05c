#pragma once
// Splitting and joining of the separator-delimited lists found inside the
// suite's texts ("£", "!", "§", "$", "¤" lists).

#include <string>
#include <string_view>
#include <vector>

namespace common {

// Every piece between separators; "" gives one empty piece, "a!" gives "a" and "".
std::vector<std::string> SplitFields(std::string_view text, char separator);

template <typename Range> std::string JoinFields(const Range& fields, char separator) {
    std::string out;
    bool first = true;
    for (const auto& f : fields) {
        if (!first) {
            out += separator;
        }
        out += f;
        first = false;
    }
    return out;
}

} // namespace common
