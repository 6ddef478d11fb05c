/*
 * Turns a picture into an indexed one. ReduceToPalette first tries an exact palette in order of
 * first appearance. Past 256 colours it takes 256 median-cut colours and maps every pixel with
 * Floyd-Steinberg diffusion. The median cut splits boxes of a 5-bit-per-channel histogram, whose
 * bins hold pixel counts and channel sums, and returns each box's mean colour.
 */
#include "common/image/palette_reduction.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace common {
namespace {

constexpr int kBits = 5; // histogram precision per channel
constexpr int kLevels = 1 << kBits;

struct Bin {
    std::uint64_t count = 0;
    std::uint64_t red = 0, green = 0, blue = 0;
};

int channel(int bin, int axis) {
    // Reads one 5-bit level from a bin index laid out as red<<10 | green<<5 | blue, with axis 0
    // for red.
    return (bin >> (kBits * (2 - axis))) & (kLevels - 1);
}

// A set of histogram bins with their pixel total, their widest level spread and the axis of that
// spread. measure refreshes all three after every change.
struct Box {
    std::vector<int> bins;
    std::uint64_t count = 0;
    int longestAxis = 0;
    int range = 0;
};

void measure(Box& box, const std::vector<Bin>& histogram) {
    std::array<int, 3> lo{kLevels, kLevels, kLevels}, hi{-1, -1, -1};
    box.count = 0;
    for (int b : box.bins) {
        box.count += histogram[b].count;
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], channel(b, a));
            hi[a] = std::max(hi[a], channel(b, a));
        }
    }
    // Starting at -1 means an axis is always chosen. Ties go to the lower axis: red before green
    // before blue.
    box.range = -1;
    for (int a = 0; a < 3; ++a) {
        if (hi[a] - lo[a] > box.range) {
            box.range = hi[a] - lo[a];
            box.longestAxis = a;
        }
    }
}

// Exact palette when the picture has at most 256 colours.
bool exactPalette(const QImage& rgb, IndexedPicture& out) {
    std::unordered_map<QRgb, std::uint8_t> seen;
    out.indices.resize(static_cast<size_t>(rgb.width()) * rgb.height());
    QRgb last = 0;
    std::uint8_t lastIndex = 0;
    bool any = false;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced opaque, so colours that differ only in alpha share one entry. A run
            // of equal pixels reuses the last index without a map lookup.
            const QRgb p = line[x] | 0xFF000000u;
            if (!any || p != last) {
                auto it = seen.find(p);
                if (it == seen.end()) {
                    // The 257th distinct colour ends the attempt. The caller replaces the partial
                    // palette left in out.
                    if (seen.size() == 256) {
                        return false;
                    }
                    it = seen.emplace(p, static_cast<std::uint8_t>(seen.size())).first;
                    out.palette.push_back(p);
                }
                last = p;
                lastIndex = it->second;
                any = true;
            }
            out.indices[static_cast<size_t>(y) * rgb.width() + x] = lastIndex;
        }
    }
    return true;
}

int clampByte(int v) {
    return std::clamp(v, 0, 255);
}

} // namespace

std::vector<QRgb> MedianCutPalette(const QImage& rgb, int count) {
    std::vector<Bin> histogram(static_cast<size_t>(kLevels) * kLevels * kLevels);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = line[x];
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // Example: (200, 100, 37) keeps levels 25, 12 and 4 and lands in bin 25<<10 | 12<<5 |
            // 4 = 25988.
            Bin& bin = histogram[((r >> 3) << (2 * kBits)) | ((g >> 3) << kBits) | (b >> 3)];
            ++bin.count;
            bin.red += r;
            bin.green += g;
            bin.blue += b;
        }
    }
    std::vector<Box> boxes(1);
    for (int i = 0; i < static_cast<int>(histogram.size()); ++i) {
        if (histogram[i].count > 0) {
            boxes[0].bins.push_back(i);
        }
    }
    // An empty picture has no counted bin and gets a one-colour black palette.
    if (boxes[0].bins.empty()) {
        return {qRgb(0, 0, 0)};
    }
    measure(boxes[0], histogram);
    while (static_cast<int>(boxes.size()) < count) {
        // Split the box whose pixels spread the most along one axis.
        int chosen = -1;
        double best = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            // The score is level spread times pixel count, so a crowded narrow box can win over a
            // wide sparse one. A box with a single bin is never chosen.
            const double score = static_cast<double>(boxes[i].range) * static_cast<double>(boxes[i].count);
            if (boxes[i].bins.size() > 1 && boxes[i].range > 0 && score > best) {
                best = score;
                chosen = i;
            }
        }
        if (chosen < 0) {
            break;
        }
        Box& box = boxes[chosen];
        const int axis = box.longestAxis;
        std::sort(box.bins.begin(), box.bins.end(),
                  [axis](int a, int b) { return channel(a, axis) < channel(b, axis); });
        std::uint64_t half = 0;
        for (int b : box.bins) {
            half += histogram[b].count;
        }
        half /= 2;
        std::uint64_t running = 0;
        size_t cut = 1;
        for (; cut < box.bins.size(); ++cut) {
            running += histogram[box.bins[cut - 1]].count;
            // The cut is the first place where the running count reaches half of the box's pixels
            // and the level changes along the axis.
            if (running >= half && channel(box.bins[cut], axis) != channel(box.bins[cut - 1], axis)) {
                break;
            }
        }
        // Never cut between two bins of the same level, so both halves shrink.
        while (cut < box.bins.size() && channel(box.bins[cut], axis) == channel(box.bins[cut - 1], axis)) {
            ++cut;
        }
        // With a range above zero, the sorted bins hold at least two levels. Walking back from the
        // end therefore always stops at a boundary with cut above zero, and both halves are
        // non-empty.
        if (cut >= box.bins.size()) {
            cut = box.bins.size() - 1;
            while (cut > 0 && channel(box.bins[cut], axis) == channel(box.bins[cut - 1], axis)) {
                --cut;
            }
        }
        Box upper;
        upper.bins.assign(box.bins.begin() + static_cast<std::ptrdiff_t>(cut), box.bins.end());
        box.bins.resize(cut);
        measure(box, histogram);
        measure(upper, histogram);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (Box& box : boxes) {
        std::uint64_t n = 0, r = 0, g = 0, b = 0;
        for (int bin : box.bins) {
            n += histogram[bin].count;
            r += histogram[bin].red;
            g += histogram[bin].green;
            b += histogram[bin].blue;
        }
        if (n > 0) {
            // Each colour is the rounded mean of the real pixel values, not of bin centres: a sum
            // of 301 over 2 pixels gives (301 + 1) / 2 = 151.
            palette.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
        }
    }
    return palette;
}

IndexedPicture ReduceToPalette(const QImage& image) {
    IndexedPicture out;
    if (image.isNull()) {
        return out;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    out.width = rgb.width();
    out.height = rgb.height();
    if (exactPalette(rgb, out)) {
        return out;
    }
    out.palette = MedianCutPalette(rgb, 256);
    out.indices.assign(static_cast<size_t>(out.width) * out.height, 0);

    // Nearest palette entry, cached per 6-bit colour cell.
    std::vector<std::int16_t> nearest(1 << 18, -1);
    const auto lookup = [&](int r, int g, int b) {
        // The 18-bit key keeps 6 bits per channel: (200, 100, 37) gives 50<<12 | 25<<6 | 9 =
        // 206409. The nearest entry is found for the first colour met in a cell and reused for
        // every other colour in that cell.
        const int key = ((r >> 2) << 12) | ((g >> 2) << 6) | (b >> 2);
        if (nearest[key] < 0) {
            int best = 0;
            int bestDistance = 1 << 30;
            for (int i = 0; i < static_cast<int>(out.palette.size()); ++i) {
                const int dr = qRed(out.palette[i]) - r, dg = qGreen(out.palette[i]) - g,
                          db = qBlue(out.palette[i]) - b;
                // The squared distance is weighted 2, 4 and 3 for red, green and blue, so green
                // differences count most.
                const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            nearest[key] = static_cast<std::int16_t>(best);
        }
        return nearest[key];
    };

    // Floyd-Steinberg: errors of the current and next rows, 3 channels, in 1/16.
    const int w = out.width;
    // Each row buffer has a padding cell at both ends, with pixel x at cell x+1, so the neighbours
    // x-1 and x+1 stay inside.
    std::vector<int> current(static_cast<size_t>(w + 2) * 3, 0), next(current.size(), 0);
    for (int y = 0; y < out.height; ++y) {
        std::fill(next.begin(), next.end(), 0);
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const int* e = &current[static_cast<size_t>(x + 1) * 3];
            // Stored errors are in sixteenths. Dividing truncates toward zero before the sum is
            // clamped to 0..255.
            const int r = clampByte(qRed(p) + e[0] / 16);
            const int g = clampByte(qGreen(p) + e[1] / 16);
            const int b = clampByte(qBlue(p) + e[2] / 16);
            const int index = lookup(r, g, b);
            out.indices[static_cast<size_t>(y) * w + x] = static_cast<std::uint8_t>(index);
            const int err[3] = {r - qRed(out.palette[index]), g - qGreen(out.palette[index]),
                                b - qBlue(out.palette[index])};
            for (int c = 0; c < 3; ++c) {
                // The weights 7 right, 3 below-left, 5 below and 1 below-right add up to 16,
                // matching the division on read.
                current[static_cast<size_t>(x + 2) * 3 + c] += err[c] * 7;
                next[static_cast<size_t>(x) * 3 + c] += err[c] * 3;
                next[static_cast<size_t>(x + 1) * 3 + c] += err[c] * 5;
                next[static_cast<size_t>(x + 2) * 3 + c] += err[c];
            }
        }
        // After the swap, next holds the row just used, which the fill at the top of the loop
        // clears.
        std::swap(current, next);
    }
    return out;
}

} // namespace common
