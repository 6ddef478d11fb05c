/*
 * Builds a layer's zone colouring as two bitmaps of one size, an RGB32 colour bitmap and a
 * Grayscale8 mask, then composes them into pictures. ColouringGeometry maps model points and
 * clicks to bitmap pixels. BuildLayerColouring checks the pixel budget, allocates, and calls
 * drawOutlines, which paints the thick black outlines and derives the mask from them. It then
 * replays every click through ReplayClick in file order, because each fill reads the colours and
 * mask values left by the clicks before it. ComposeColouring and ColouringPicture copy the colour
 * pixels wherever the mask is not transparent.
 */
#include "render/colouring.h"

#include "common/image/flood_fill.h"
#include "common/image/large_image.h"
#include "common/rounding.h"
#include "render/bezier_draw.h"
#include "render/path_texts.h"

#include <QPainter>

#include <algorithm>
#include <charconv>

namespace render {

using common::RoundHalfEven;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

constexpr std::uint32_t kPatternMarker = 0x00FF00FFu;

// ToQColor reads the colour as 0x00BBGGRR, and the alpha byte is set so every painted pixel
// carries a top byte of 0xFF.
QRgb opaque(std::int32_t colour) {
    return ToQColor(colour).rgb() | 0xFF000000u;
}

// Rows are stepped by bytesPerLine, not width, because Grayscale8 rows can carry padding.
common::PixelPlane<std::uint8_t> maskPlane(QImage& mask) {
    return {mask.bits(), static_cast<std::ptrdiff_t>(mask.bytesPerLine()), mask.width(), mask.height()};
}

// The result keeps one screen point per model point at the same index, so curve and text code can
// index it like the model.
std::vector<drawing::PointI> scaledPoints(const drawing::Segm& path, const ColouringGeometry& g) {
    std::vector<drawing::PointI> out;
    out.reserve(path.modelPoints.size());
    for (const drawing::PointF& p : path.modelPoints) {
        out.push_back(g.pixelOf(p));
    }
    return out;
}

// Starts a layer's colouring over: white bitmaps, every path in black 3 pixels
// wide, the mask taken from the outlines, and the texts' shapes in the mask.
// The clicks are replayed over it (and a transparency click on the whole layer
// starts over from it).
void drawOutlines(LayerColouring& c, const drawing::Calq& layer, const ColouringRequest& request) {
    c.colour.fill(kWhite);
    // The scaled points are kept per path because the second text pass, on the mask, needs them
    // again.
    std::vector<std::vector<drawing::PointI>> points;
    points.reserve(layer.paths.size());
    {
        QPainter painter(&c.colour);
        // Antialiasing stays off so outline pixels are exactly kBlack, the value the mask scan
        // below compares against.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(OutlinePen(Qt::black, kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        for (const drawing::Segm& path : layer.paths) {
            points.push_back(scaledPoints(path, c.geometry));
            const auto& pts = points.back();
            const int n = static_cast<int>(pts.size());
            // A three-point path is a lone point drawn as a small ellipse; paths of four or five
            // points draw nothing, and six or more are curves.
            if (n == 3) {
                painter.drawEllipse(QRect(pts[1].x - 2, pts[1].y - 2, 4, 4));
            } else if (n >= 6) {
                DrawCurve(painter, pts, 1, n - 2);
            }
        }
        // In this first pass the letters are drawn black on the colour bitmap, so the scan below
        // marks them as outline in the mask.
        if (request.textsShown) {
            TextDrawing how;
            how.pass = TextPass::Mask;
            how.maskOpaque = Qt::black;
            how.maskTransparent = Qt::black;
            how.zoom = c.geometry.zoom;
            how.scale = c.geometry.scale;
            for (size_t i = 0; i < layer.paths.size(); ++i) {
                const auto lengths =
                    ArcLocator::SegmentLengths(points[i], 1, static_cast<int>(points[i].size()) - 2);
                DrawPathText(painter, layer.paths[i], points[i], lengths, how);
            }
        }
    }
    // Runs after the painter block has ended, so the pixels are read only once drawing on the
    // colour bitmap has finished. Any pixel that is exactly black becomes outline, and every other
    // pixel becomes opaque.
    for (int y = 0; y < c.colour.height(); ++y) {
        const auto* colourLine = reinterpret_cast<const QRgb*>(c.colour.constScanLine(y));
        std::uint8_t* maskLine = c.mask.scanLine(y);
        for (int x = 0; x < c.colour.width(); ++x) {
            maskLine[x] = colourLine[x] == kBlack ? kMaskOutline : kMaskOpaque;
        }
    }
    if (request.textsShown) {
        // The letters are opaque, or transparent for a transparent text.
        QPainter painter(&c.mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        TextDrawing how;
        how.pass = TextPass::Mask;
        how.maskOpaque = QColor(kMaskOpaque, kMaskOpaque, kMaskOpaque);
        how.maskTransparent = QColor(kMaskTransparent, kMaskTransparent, kMaskTransparent);
        how.zoom = c.geometry.zoom;
        how.scale = c.geometry.scale;
        for (size_t i = 0; i < layer.paths.size(); ++i) {
            const auto lengths =
                ArcLocator::SegmentLengths(points[i], 1, static_cast<int>(points[i].size()) - 2);
            DrawPathText(painter, layer.paths[i], points[i], lengths, how);
        }
    }
}

} // namespace

int ColouringMargin(const std::vector<drawing::Calq>& layers) {
    int m = kMinimumMargin;
    for (const drawing::Calq& layer : layers) {
        // Layer thickness wins only above kMinimumMargin, so thicknesses 10 and 40 give 40, and 10
        // alone gives 25.
        m = std::max(m, layer.thickness);
    }
    return m;
}

QSize ColouringGeometry::outlineSize() const {
    return {RoundHalfEven((frame.width + 2.0 * margin) * zoom),
            RoundHalfEven((frame.height + 2.0 * margin) * zoom)};
}

QSize ColouringGeometry::colourSize() const {
    return {RoundHalfEven((frame.width + 2.0 * margin) * zoom * scale),
            RoundHalfEven((frame.height + 2.0 * margin) * zoom * scale)};
}

bool ColouringGeometry::fits(const common::PixelBudget& budget) const {
    // For a 1000 x 800 frame with margin 25, zoom 2 and scale 1.5, this gives 1050 x 3 = 3150 by
    // 850 x 3 = 2550.
    const double width = (frame.width + 2.0 * margin) * zoom * scale;
    const double height = (frame.height + 2.0 * margin) * zoom * scale;
    // Beyond the longest side nothing fits; below it the sides round safely to integers.
    const double longest = static_cast<double>(budget.largestSide);
    // The negated form also rejects NaN sides, because every comparison with NaN is false.
    if (!(width >= 0 && width <= longest && height >= 0 && height <= longest)) {
        return false;
    }
    const QSize size = colourSize();
    return budget.fits(size.width(), size.height());
}

drawing::PointI ColouringGeometry::pixelOf(drawing::PointF p) const {
    // With frame left 100, top 50, margin 25, zoom 2 and scale 1, the point (110, 60) lands at
    // (70, 70).
    return {RoundHalfEven((p.x - frame.left + margin) * zoom * scale),
            RoundHalfEven((p.y - frame.top + margin) * zoom * scale)};
}

bool ClickOutsideFrame(const drawing::UnClic& click) {
    // Either both coordinates are -1, or params[0] is -1.
    return (click.x == -1 && click.y == -1) || click.params[0] == -1;
}

bool IsCheckerboardClick(const drawing::UnClic& click) {
    return click.name == kCheckerboardName && click.params[1] >= 1;
}

std::int32_t CheckerboardSecondColour(const drawing::UnClic& click) {
    std::int32_t colour = 0;
    const std::string& text = click.texts[0];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), colour);
    // A text that is not wholly a decimal number, such as one with trailing characters, yields 0.
    return error == std::errc{} && end == text.data() + text.size() ? colour : 0;
}

namespace {

// Replaces the marker words by the checkerboard of the click: cells of
// params[1] drawing pixels, the click's colour and the second colour
// (texts[0], decimal) alternating from the bitmap's top-left.
void paintCheckerboard(const common::PixelPlane<std::uint32_t>& colour, const drawing::UnClic& click,
                       double pixelsPerUnit) {
    // The cell is never narrower than one pixel. With params[1] = 10, zoom 2 and scale 1 the cell
    // is 20, so pixel (45, 10) is in row 0, column 2 and takes the first colour, while (25, 10)
    // takes the second.
    const double cell = std::max(1.0, click.params[1] * pixelsPerUnit);
    const std::uint32_t cells[2] = {opaque(click.colour), opaque(CheckerboardSecondColour(click))};
    for (int y = 0; y < colour.height; ++y) {
        std::uint32_t* line = colour.row(y);
        const int row = static_cast<int>(y / cell);
        for (int x = 0; x < colour.width; ++x) {
            if (line[x] == kPatternMarker) {
                line[x] = cells[(row + static_cast<int>(x / cell)) & 1];
            }
        }
    }
}

} // namespace

drawing::PointI ColouringGeometry::seedOf(const drawing::UnClic& click) const {
    if (ClickOutsideFrame(click)) {
        // The point (2, 2) lies inside the margin, so fills from it start outside every outline.
        return {2, 2};
    }
    return {RoundHalfEven((margin + click.x) * zoom * scale),
            RoundHalfEven((margin + click.y) * zoom * scale)};
}

void ReplayClick(LayerColouring& c, const drawing::UnClic& click, const drawing::Calq& layer,
                 const ColouringRequest& request) {
    const drawing::PointI seed = c.geometry.seedOf(click);
    // A seed outside the colour bitmap leaves both bitmaps untouched.
    if (!c.colour.valid(seed.x, seed.y)) {
        return;
    }
    const common::PixelPlane<std::uint32_t> colour = common::PlaneOf(c.colour);
    const common::PixelPlane<std::uint8_t> mask = maskPlane(c.mask);
    // The seed's colour and mask values are read before any change; the whole-bitmap passes match
    // other pixels against them.
    const std::uint32_t v = colour.row(seed.y)[seed.x];
    const std::uint8_t w = mask.row(seed.y)[seed.x];
    // A checkerboard click fills with a marker word (top byte 0, which no
    // pixel of the bitmap has), then the marked pixels take the pattern.
    const bool checkerboard = click.kind == 3 && IsCheckerboardClick(click);
    const std::uint32_t paint = checkerboard ? kPatternMarker : opaque(click.colour);
    const auto everyPixel = [&](auto&& visit) {
        for (int y = 0; y < colour.height; ++y) {
            std::uint32_t* cl = colour.row(y);
            std::uint8_t* ml = mask.row(y);
            for (int x = 0; x < colour.width; ++x) {
                visit(cl[x], ml[x]);
            }
        }
    };
    switch (click.kind) {
    case 0: // transparency
        if (click.scope == 2) {
            // For the whole layer, transparency is undone by rebuilding the outlines and mask from
            // scratch. The clicks replayed before this one are lost on the bitmaps.
            drawOutlines(c, layer, request);
        } else {
            // Turns the opaque zone around the seed transparent in the mask only, leaving the
            // colour bitmap as it is.
            common::FloodFillSurface(mask, seed.x, seed.y, kMaskOpaque, kMaskTransparent);
        }
        break;
    case 1: // opacity
        if (click.scope == 2) {
            // Every pixel of the seed's colour turns white and opaque, whatever its mask value, so
            // outlines of that colour change too.
            everyPixel([&](std::uint32_t& cp, std::uint8_t& mp) {
                if (cp == v) {
                    cp = kWhite;
                    mp = kMaskOpaque;
                }
            });
        } else {
            // Whitens the seed's zone in the colour bitmap, then makes the transparent part of the
            // mask around the seed opaque again.
            common::FloodFillSurface(colour, seed.x, seed.y, v, kWhite);
            common::FloodFillSurface(mask, seed.x, seed.y, kMaskTransparent, kMaskOpaque);
        }
        break;
    case 3: // colour
        if (click.scope == 1) {
            // Scope 1 paints every opaque zone of the layer, leaving outlines and transparent
            // zones alone.
            everyPixel([&](std::uint32_t& cp, std::uint8_t& mp) {
                if (mp == kMaskOpaque) {
                    cp = paint;
                }
            });
        } else if (click.scope == 2) {
            everyPixel([&](std::uint32_t& cp, std::uint8_t& mp) {
                // Scope 2 repaints every pixel that matches both the seed's colour and its mask
                // value, wherever it lies, and makes it opaque.
                if (cp == v && mp == w) {
                    cp = paint;
                    mp = kMaskOpaque;
                }
            });
        } else {
            // The default scope fills the seed's zone of uniform colour, then makes the
            // transparent part of the mask around the seed opaque.
            common::FloodFillSurface(colour, seed.x, seed.y, v, paint);
            common::FloodFillSurface(mask, seed.x, seed.y, kMaskTransparent, kMaskOpaque);
        }
        if (checkerboard) {
            // Runs after the fill so that only pixels holding the marker take the pattern; cells
            // are measured in bitmap pixels, zoom times scale per drawing pixel.
            paintCheckerboard(colour, click, c.geometry.zoom * c.geometry.scale);
        }
        break;
    default:
        break; // kinds the colouring does not know are kept but do nothing
    }
}

LayerColouring BuildLayerColouring(const drawing::Calq& layer, const drawing::CalqClics& clicks,
                                   const ColouringRequest& request) {
    LayerColouring c;
    c.geometry = request.geometry;
    // Over budget, the result keeps its geometry but holds null bitmaps, so valid() is false.
    if (!c.geometry.fits(request.budget)) {
        return c;
    }
    const QSize size = c.geometry.colourSize();
    c.colour = common::AllocateLargeImage(size.width(), size.height(), QImage::Format_RGB32);
    c.mask = common::AllocateLargeImage(size.width(), size.height(), QImage::Format_Grayscale8);
    if (!c.valid()) {
        // A failed allocation returns a default result whose geometry is reset as well.
        return {};
    }
    if (request.panelBitmaps) {
        ColouringGeometry unscaled = c.geometry;
        // The panel bitmaps are made at zoom only, so their sides are outlineSize rather than
        // colourSize.
        unscaled.scale = 1;
        c.outline = QImage(unscaled.outlineSize(), QImage::Format_RGB32);
        c.blank = QImage(unscaled.outlineSize(), QImage::Format_RGB32);
        // A failed panel bitmap leaves both panel pictures unpainted but does not make the
        // colouring invalid.
        if (!c.outline.isNull() && !c.blank.isNull()) {
            c.blank.fill(ToQColor(request.brushColour));
            c.outline.fill(kWhite);
            QPainter painter(&c.outline);
            painter.setPen(OutlinePen(Qt::black, 1));
            for (const drawing::Segm& path : layer.paths) {
                std::vector<drawing::PointI> pts;
                for (const drawing::PointF& p : path.modelPoints) {
                    pts.push_back(unscaled.pixelOf(p));
                }
                if (pts.size() == 3) {
                    DrawLonePoint(painter, pts[1], Qt::black);
                } else {
                    DrawCurve(painter, pts, 1, static_cast<int>(pts.size()) - 2);
                }
            }
        }
    }
    // Outlines come first, because the clicks fill the zones those outlines bound.
    drawOutlines(c, layer, request);
    for (const drawing::UnClic& click : clicks) {
        ReplayClick(c, click, layer, request);
    }
    return c;
}

void ComposeColouring(const LayerColouring& c, QImage& target, QPoint at) {
    // Pixels are written as QRgb words, so only 32-bit targets are accepted.
    if (!c.valid() || target.depth() != 32) {
        return;
    }
    // Clipping to the target lets `at` be negative or overhang. At (-10, 5), a 100 x 50 bitmap on
    // an 80 x 80 target covers x 0..79 and y 5..54, and reads source columns 10..89.
    const QRect area = QRect(at, c.colour.size()) & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* colourLine = reinterpret_cast<const QRgb*>(c.colour.constScanLine(y - at.y()));
        const std::uint8_t* maskLine = c.mask.constScanLine(y - at.y());
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (maskLine[x - at.x()] != kMaskTransparent) {
                out[x] = colourLine[x - at.x()];
            }
        }
    }
}

QImage ColouringPicture(const LayerColouring& c) {
    if (!c.valid()) {
        return {};
    }
    QImage out(c.colour.size(), QImage::Format_ARGB32);
    // The background starts transparent, so pixels the mask keeps transparent are never written
    // and stay clear.
    out.fill(Qt::transparent);
    ComposeColouring(c, out, {0, 0});
    return out;
}

} // namespace render
