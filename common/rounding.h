#pragma once
// The three conversions from floating point to whole numbers used across the
// suite. Results are clamped to the int range so out-of-range input (a
// corrupt file, say) never overflows.

#include <climits>
#include <cmath>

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
    // Within +-2^51, adding and taking away 1.5 x 2^52 leaves no fraction
    // bits: the sum is rounded to a whole number in the current (nearest,
    // ties to even) mode, as nearbyint does, without its library call that
    // dominates loops over many points.
    constexpr double kShift = 6755399441055744.0; // 1.5 x 2^52
    if (std::fabs(v) < 2147483647.0) {
        return static_cast<int>((v + kShift) - kShift);
    }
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
