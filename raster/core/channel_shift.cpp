#include "raster/core/channel_shift.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace raster {
namespace {

std::uint32_t shiftPixel(std::uint32_t pixel, int level, int threshold) {
    const int blue = int(pixel & 0xFF);
    const int green = int((pixel >> 8) & 0xFF);
    const int red = int((pixel >> 16) & 0xFF);
    const int d = blue + green + red < threshold ? -level : level;
    const auto channel = [d](int c) { return std::uint32_t(std::clamp(c + d, 0, 255)); };
    return 0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

} // namespace

void ShiftChannelsRow(const std::uint32_t* in, std::uint32_t* out, const std::uint8_t* selected, int count,
                      int level, int threshold) {
    // Beyond ±255 every channel ends at the same bound.
    level = std::clamp(level, -255, 255);
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time. A saturating byte addition or subtraction of
    // |level| clamps exactly as the formula does; each pixel adds when it
    // moves up and subtracts when it moves down, and keeps its old value
    // where it is not selected.
    const __m128i amount = _mm_set1_epi32(std::abs(level) * 0x010101);
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    const __m128i rgbBits = _mm_set1_epi32(0x00FFFFFF);
    const __m128i evenBytes = _mm_set1_epi16(0x00FF);
    const __m128i ones = _mm_set1_epi16(1);
    const __m128i limit = _mm_set1_epi32(threshold);
    const __m128i zero = _mm_setzero_si128();
    // All ones where a pixel above the threshold moves up.
    const __m128i upAbove = level >= 0 ? _mm_set1_epi32(-1) : zero;
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        __m128i up = upAbove;
        if (threshold > 0) {
            // R + G + B per pixel: alpha cleared, blue + green and red in
            // 16-bit halves, the halves added by a multiply-add.
            const __m128i colour = _mm_and_si128(pixels, rgbBits);
            const __m128i pairs = _mm_add_epi16(_mm_and_si128(colour, evenBytes), _mm_srli_epi16(colour, 8));
            up = _mm_xor_si128(up, _mm_cmplt_epi32(_mm_madd_epi16(pairs, ones), limit));
        }
        __m128i result =
            _mm_subs_epu8(_mm_adds_epu8(pixels, _mm_and_si128(up, amount)), _mm_andnot_si128(up, amount));
        result = _mm_or_si128(result, alpha);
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
            out[x] = shiftPixel(in[x], level, threshold);
        }
    }
}

} // namespace raster
