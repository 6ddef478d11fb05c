#pragma once

#include "common/number_text.h"

#include <string>

namespace drawing {

// A floating value as drawings store it: fixed notation, 3 decimals, at most
// 7 significant digits, with the given decimal separator. Readers accept
// either "," or ".", so a drawing saved under any locale opens under any other.
inline std::string FormatVtgFloat(double value, char decimalSeparator) {
    return common::FormatFixed(value, 7, 3, decimalSeparator);
}

inline void AppendVtgFloat(std::string& out, double value, char decimalSeparator) {
    common::AppendFixed(out, value, 7, 3, decimalSeparator);
}

} // namespace drawing
