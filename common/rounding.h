#pragma once
// The three conversions from floating point to whole numbers used across the
// suite. Results are clamped to the int range so out-of-range input (a
// corrupt file, say) never overflows.

#include <cmath>
#include <climits>

namespace common {

namespace detail {
inline int clampToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}
} // namespace detail

// Round to nearest, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int RoundHalfEven(double v) {
    return detail::clampToInt(std::nearbyint(v));
}

// Drop the fraction (toward zero).
inline int Truncate(double v) {
    return detail::clampToInt(std::trunc(v));
}

// Integer division truncating toward zero ((-7) div 2 = -3). A zero divisor
// gives 0 rather than a fault.
inline int Div(int a, int b) {
    if (b == 0 || (a == INT_MIN && b == -1)) {
        return 0;
    }
    return a / b;
}

} // namespace common
