#include "raster/core/channel_shift.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace raster {
namespace {

std::uint32_t shiftPixel(std::uint32_t pixel, int below, int above, int threshold) {
    const int blue = int(pixel & 0xFF);
    const int green = int((pixel >> 8) & 0xFF);
    const int red = int((pixel >> 16) & 0xFF);
    const int d = blue + green + red < threshold ? below : above;
    const auto channel = [d](int c) { return std::uint32_t(std::clamp(c + d, 0, 255)); };
    return 0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

} // namespace

void ShiftChannelsRow(const std::uint32_t* in, std::uint32_t* out, const std::uint8_t* selected, int count,
                      int below, int above, int threshold) {
    // Beyond ±255 every channel ends at the same bound.
    below = std::clamp(below, -255, 255);
    above = std::clamp(above, -255, 255);
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time: a saturating byte addition and subtraction clamp
    // exactly as the formula does; each pixel picks its pair of amounts by
    // its channel sum, and keeps its old value where it is not selected.
    const auto amounts = [](int d) {
        const int up = std::max(d, 0);
        const int down = std::max(-d, 0);
        return std::pair{_mm_set1_epi32(up * 0x010101), _mm_set1_epi32(down * 0x010101)};
    };
    const auto [addBelow, subBelow] = amounts(below);
    const auto [addAbove, subAbove] = amounts(above);
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    const __m128i limit = _mm_set1_epi32(threshold);
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i sum = _mm_add_epi32(
            _mm_add_epi32(_mm_and_si128(pixels, lowByte), _mm_and_si128(_mm_srli_epi32(pixels, 8), lowByte)),
            _mm_and_si128(_mm_srli_epi32(pixels, 16), lowByte));
        const __m128i isBelow = _mm_cmplt_epi32(sum, limit);
        const __m128i add =
            _mm_or_si128(_mm_and_si128(isBelow, addBelow), _mm_andnot_si128(isBelow, addAbove));
        const __m128i sub =
            _mm_or_si128(_mm_and_si128(isBelow, subBelow), _mm_andnot_si128(isBelow, subAbove));
        __m128i result = _mm_or_si128(_mm_subs_epu8(_mm_adds_epu8(pixels, add), sub), alpha);
        if (selected != nullptr) {
            std::uint32_t marks = 0;
            std::memcpy(&marks, selected + x, sizeof marks);
            if (marks == 0) {
                continue;
            }
            // Each mark byte spread over its pixel's four bytes.
            __m128i keep = _mm_cvtsi32_si128(int(marks));
            keep = _mm_unpacklo_epi8(keep, keep);
            keep = _mm_cmpeq_epi32(_mm_unpacklo_epi16(keep, keep), zero);
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
            result = _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, result));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), result);
    }
#endif
    for (; x < count; ++x) {
        if (selected == nullptr || selected[x] != 0) {
            out[x] = shiftPixel(in[x], below, above, threshold);
        }
    }
}

} // namespace raster
