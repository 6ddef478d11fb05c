/*
 * Reads the merged picture of a Photoshop file from a byte buffer into an RGB32 QImage. Reader
 * walks the bytes as big-endian fields. decodePsd reads the header and checks it against the pixel
 * budget before any allocation. It then skips the three length-prefixed sections and fills one
 * byte plane per needed channel, either by copying raw bytes or by unpacking PackBits rows with
 * unpackRow. DecodePsd turns an oversized header into the budget's "too large" result and any
 * other null picture into a damage message.
 */
#include "common/image/psd_file.h"

#include <cstdint>
#include <vector>

namespace common {
namespace {

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    // This is written as a subtraction rather than pos_ + count so that a huge count cannot wrap
    // around.
    bool has(size_t count) const { return pos_ <= bytes_.size() && bytes_.size() - pos_ >= count; }
    // Reads count bytes as one big-endian number, for example 00 01 as 1. It does no bounds check,
    // so every caller in this file first asks has() for the bytes.
    std::uint32_t big(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i) {
            v = (v << 8) | static_cast<unsigned char>(bytes_[pos_++]);
        }
        return v;
    }
    bool skip(size_t count) {
        if (!has(count)) {
            return false;
        }
        pos_ += count;
        return true;
    }
    // A section preceded by its 32-bit length.
    bool skipSection() { return has(4) && skip(big(4)); }
    size_t pos() const { return pos_; }
    unsigned char at(size_t i) const { return static_cast<unsigned char>(bytes_[i]); }
    size_t size() const { return bytes_.size(); }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

// Unpacks one PackBits row of `width` bytes from [from, from + length).
bool unpackRow(const Reader& r, size_t from, size_t length, std::uint8_t* out, std::uint32_t width) {
    if (from > r.size() || r.size() - from < length) {
        return false;
    }
    size_t in = from;
    const size_t end = from + length;
    std::uint32_t done = 0;
    while (done < width && in < end) {
        // The header byte is read as signed. 0..127 means copy the next n + 1 bytes as they are;
        // -1..-127 means repeat the next byte 1 - n times; -128 is passed over. Example: FE (-2)
        // followed by 41 gives three 41 bytes.
        const int n = static_cast<signed char>(r.at(in++));
        if (n >= 0) {
            const std::uint32_t count = static_cast<std::uint32_t>(n) + 1;
            // Both the input left and the room left in the row are checked, so a run can neither
            // read past this row's bytes nor write past width.
            if (end - in < count || width - done < count) {
                return false;
            }
            for (std::uint32_t i = 0; i < count; ++i) {
                out[done++] = r.at(in++);
            }
        } else if (n != -128) {
            const std::uint32_t count = static_cast<std::uint32_t>(1 - n);
            if (in >= end || width - done < count) {
                return false;
            }
            const std::uint8_t v = r.at(in++);
            for (std::uint32_t i = 0; i < count; ++i) {
                out[done++] = v;
            }
        }
    }
    // A row whose input ends before width bytes are produced is refused; leftover input after a
    // full row is ignored.
    return done == width;
}

// The size a header claims when it is beyond the budget.
struct Oversize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // claimed is true only when both claimed sides are positive, so a zero-sized header falls
    // through to the damage message instead.
    bool claimed = false;
};

QImage decodePsd(std::string_view bytes, const PixelBudget& budget, Oversize* oversize) {
    Reader r(bytes);
    if (!r.has(26) || bytes.substr(0, 4) != "8BPS") {
        return {};
    }
    r.skip(4);
    if (r.big(2) != 1) {
        return {};
    }
    r.skip(6);
    const std::uint32_t channels = r.big(2);
    const std::uint32_t height = r.big(4);
    const std::uint32_t width = r.big(4);
    const std::uint32_t depth = r.big(2);
    const std::uint32_t mode = r.big(2);
    constexpr std::uint32_t kGrey = 1, kRgb = 3;
    // Only these first channels are ever unpacked; any further channels are left unread.
    const std::uint32_t needed = mode == kRgb ? 3 : 1;
    if (depth != 8 || (mode != kGrey && mode != kRgb) || channels < needed || channels > 56) {
        return {};
    }
    if (!budget.fits(width, height)) {
        *oversize = {width, height, width > 0 && height > 0};
        return {};
    }
    if (!r.skipSection() || !r.skipSection() || !r.skipSection() || !r.has(2)) {
        return {};
    }
    const std::uint32_t compression = r.big(2);
    // Refuse before allocating when the file is too short to hold the planes:
    // raw planes need every byte, PackBits expands two bytes to at most 128.
    const size_t planeBytes = static_cast<size_t>(width) * height * needed;
    const size_t remaining = r.size() - r.pos();
    if ((compression == 0 && remaining < planeBytes) || (compression == 1 && remaining * 64 < planeBytes)) {
        return {};
    }
    std::vector<std::uint8_t> planes(planeBytes);
    if (compression == 0) {
        if (!r.has(planes.size())) {
            return {};
        }
        for (size_t i = 0; i < planes.size(); ++i) {
            planes[i] = r.at(r.pos() + i);
        }
    } else if (compression == 1) {
        // Row byte counts of every row of every channel, then the packed rows.
        const size_t rows = static_cast<size_t>(height) * channels;
        if (!r.has(rows * 2)) {
            return {};
        }
        std::vector<std::uint32_t> lengths(rows);
        for (auto& l : lengths) {
            l = r.big(2);
        }
        size_t at = r.pos();
        for (size_t row = 0; row < static_cast<size_t>(height) * needed; ++row) {
            // Row r lands at r x width, so each block of height rows forms one plane, at the
            // offsets the colour loop below reads.
            if (!unpackRow(r, at, lengths[row], planes.data() + row * width, width)) {
                return {};
            }
            at += lengths[row];
        }
    } else {
        return {};
    }
    QImage out(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (out.isNull()) {
        return {};
    }
    const size_t plane = static_cast<size_t>(width) * height;
    for (std::uint32_t y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(static_cast<int>(y)));
        for (std::uint32_t x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            line[x] = mode == kRgb ? qRgb(planes[i], planes[plane + i], planes[2 * plane + i])
                                   : qRgb(planes[i], planes[i], planes[i]);
        }
    }
    return out;
}

} // namespace

ImageLoad DecodePsd(std::string_view bytes, const PixelBudget& budget) {
    Oversize oversize;
    ImageLoad load{decodePsd(bytes, budget, &oversize), {}};
    // Oversize is checked first because decodePsd returns the same null picture for both kinds of
    // refusal.
    if (oversize.claimed) {
        return TooLargeImage(oversize.width, oversize.height, budget);
    }
    if (load.image.isNull()) {
        load.error = "fichier PSD endommagé ou non pris en charge";
    }
    return load;
}

} // namespace common
