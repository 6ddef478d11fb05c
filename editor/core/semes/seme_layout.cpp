/*
 * Repeats a motif layer over a rectangular frame as a grid of tiles, with odd rows shifted half a
 * step when the seme is staggered. LayOutSeme reads the motif from the seme's bracketed text.
 * LayOutMotifInto sizes the grid and checks it against path and point limits. It then copies the
 * motif's paths into one block of slots per tile, shifts their screen points by the tile origin,
 * and derives the model points, the extent and the tiled clicks. SemeGridOf, SemeTileSkipped and
 * tileOrigin are shared by the path, click and origin passes, so all three agree on which tiles
 * exist and where they start.
 */
#include "editor/core/semes/seme_layout.h"

#include "common/rounding.h"
#include "drawing/clicks_text.h"
#include "drawing/vtg_reader.h"

#include <algorithm>

namespace editor {
namespace {

bool isOutside(const drawing::UnClic& click) {
    // A click counts as outside when either coordinate is -1.
    return click.x == -1 || click.y == -1;
}

// Where tile (row, column) starts, in screen pixels.
drawing::PointF tileOrigin(const Seme& seme, const SemeFrame& frame, double zoom, int row, int column) {
    // Steps are in model units and scaled by zoom. Example: stepX 40, zoom 0.5, left 10,
    // staggered, row 1, column 2 gives x = 20*2 + 10 + 10 = 60.
    const double stepX = seme.stepX * zoom;
    double x = stepX * column + frame.left;
    if (seme.staggered == 1 && row % 2 == 1) {
        x += stepX / 2;
    }
    return {x, seme.stepY * zoom * row + frame.top};
}

} // namespace

SemeFrame SemeFrameOf(drawing::PointF corner1, drawing::PointF corner3, drawing::PointF corner6) {
    // Width comes from corners 3 and 1 on x, height from corners 6 and 1 on y, and all four values
    // round half to even.
    return {common::RoundHalfEven(corner1.x), common::RoundHalfEven(corner1.y),
            common::RoundHalfEven(corner3.x - corner1.x), common::RoundHalfEven(corner6.y - corner1.y)};
}

SemeGrid SemeGridOf(double stepX, double stepY, const SemeFrame& frame) {
    // Non-positive steps give an empty grid, which also keeps the divisions below from dividing by
    // zero or going negative.
    if (stepX <= 0 || stepY <= 0) {
        return {};
    }
    // Each count is how many steps fit, with half a step of slack. Example: stepX 40 and width 100
    // give (20+100)/40 = 3 columns, while width 80 gives 2.5, which rounds half-even to 2.
    return {common::RoundHalfEven((stepX / 2 + frame.width) / stepX),
            common::RoundHalfEven((stepY / 2 + frame.height) / stepY)};
}

bool SemeTileSkipped(bool staggered, int row, int column, double stepX, int frameWidth) {
    // Only odd rows of a staggered seme lose tiles. With stepX 40 and frame width 100, column 2
    // reaches 80+20 = 100 and stays, while column 3 reaches 140 and is skipped.
    return staggered && row % 2 == 1 && stepX * column + stepX / 2 > frameWidth;
}

std::optional<drawing::Calq> ReadSemeMotif(std::string_view motif, const drawing::ViewTransform& view) {
    // The motif text must be wrapped in < and >; "<>" alone is accepted with empty inner text.
    if (motif.size() < 2 || motif.front() != '<' || motif.back() != '>') {
        return std::nullopt;
    }
    drawing::ReadOptions raw;
    raw.raw = true;
    // The inner text is parsed with raw read options, and a parse failure gives nullopt.
    std::optional<drawing::Calq> layer = drawing::ReadLayerText(motif.substr(1, motif.size() - 2), raw);
    if (layer) {
        for (drawing::Segm& path : layer->paths) {
            // Screen points are recomputed for the current view, because tiling shifts screen
            // points and derives model points from them.
            drawing::RefreshScreenPoints(path, view);
        }
    }
    return layer;
}

drawing::CalqClics TileClicks(const drawing::CalqClics& motifClicks, const drawing::RectValues& motifFrame,
                              const Seme& seme, const SemeFrame& frame, double zoom) {
    // Clicks are first made relative to the motif frame's top-left corner; clicks with both
    // coordinates at -1 are left as they are.
    drawing::CalqClics moved = motifClicks;
    for (drawing::UnClic& click : moved) {
        if (click.x != -1 || click.y != -1) {
            click.x -= motifFrame.left;
            click.y -= motifFrame.top;
        }
    }
    const SemeGrid grid = SemeGridOf(seme.stepX * zoom, seme.stepY * zoom, frame);
    // The output starts with one copy of the relative motif clicks, followed by one block of the
    // same size per grid tile, which the reserve accounts for.
    drawing::CalqClics out = moved;
    out.reserve(moved.size() *
                (1 + static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns)));
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            if (SemeTileSkipped(seme.staggered == 1, j, i, seme.stepX * zoom, frame.width)) {
                // A skipped tile still takes a block of default clicks, so each later tile's block
                // stays at the same position.
                out.insert(out.end(), moved.size(), drawing::UnClic{});
                continue;
            }
            const drawing::PointF at = tileOrigin(seme, frame, zoom, j, i);
            for (drawing::UnClic click : moved) {
                if (click.x != -1) {
                    // Tile origins include frame.left and frame.top, so subtracting them places
                    // each click relative to the frame. Clicks with an x of -1 stay unmoved.
                    click.x += at.x - frame.left;
                    click.y += at.y - frame.top;
                }
                out.push_back(std::move(click));
            }
        }
    }
    return out;
}

drawing::CalqClics FilterSemeClicks(const drawing::CalqClics& clicks) {
    // Keeps the first click whatever it is, then drops later clicks at (0,0) with scope 0 and kind
    // 0. Among outside clicks of scope 0, and separately of scope 2, only the first is kept, with
    // the first click counting.
    drawing::CalqClics kept;
    if (clicks.empty()) {
        return kept;
    }
    kept.push_back(clicks.front());
    bool outsideScope0 = isOutside(clicks.front()) && clicks.front().scope == 0;
    bool outsideScope2 = isOutside(clicks.front()) && clicks.front().scope == 2;
    for (std::size_t k = 1; k < clicks.size(); ++k) {
        const drawing::UnClic& click = clicks[k];
        if (click.x == 0 && click.y == 0 && click.scope == 0 && click.kind == 0) {
            continue;
        }
        if (isOutside(click)) {
            // Outside clicks of any other scope are kept every time; the flag chosen here is only
            // read for scopes 0 and 2.
            bool& seen = click.scope == 0 ? outsideScope0 : outsideScope2;
            if (click.scope == 0 || click.scope == 2) {
                if (seen) {
                    continue;
                }
                seen = true;
            }
        }
        kept.push_back(click);
    }
    return kept;
}

std::vector<drawing::PointI> SemeTileOrigins(const Seme& seme, const SemeFrame& frame, double zoom) {
    // Origins follow row-major order with skipped tiles left out, each rounded half to even to
    // whole pixels.
    std::vector<drawing::PointI> origins;
    const SemeGrid grid = SemeGridOf(seme.stepX * zoom, seme.stepY * zoom, frame);
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            if (!SemeTileSkipped(seme.staggered == 1, j, i, seme.stepX * zoom, frame.width)) {
                const drawing::PointF at = tileOrigin(seme, frame, zoom, j, i);
                origins.push_back({common::RoundHalfEven(at.x), common::RoundHalfEven(at.y)});
            }
        }
    }
    return origins;
}

bool LayOutMotifInto(const drawing::Calq& motif, const Seme& seme, const SemeFrame& frame,
                     const drawing::ViewTransform& view, char decimalSeparator, SemeLayout& out) {
    // Steps below kLeastSemeStep or a non-positive zoom refuse the layout and leave out as it was.
    if (seme.stepX < kLeastSemeStep || seme.stepY < kLeastSemeStep || view.zoom <= 0) {
        return false;
    }
    const double z = view.zoom;
    const SemeGrid grid = SemeGridOf(seme.stepX * z, seme.stepY * z, frame);
    const std::size_t n = motif.paths.size();
    // Taking the max with 0 keeps a negative count from wrapping when converted to size_t.
    const std::size_t tiles = static_cast<std::size_t>(std::max(grid.rows, 0)) *
                              static_cast<std::size_t>(std::max(grid.columns, 0));
    const drawing::CalqClics motifClicks = drawing::HoldsClicksText(motif.s[drawing::kClicksText])
                                               ? drawing::ReadClicksText(motif.s[drawing::kClicksText])
                                               : drawing::CalqClics{};
    std::size_t motifPoints = 0;
    for (const drawing::Segm& path : motif.paths) {
        motifPoints += path.screenPoints.size();
    }
    // The limits are checked before out is touched, so a refused layout leaves out unchanged. The
    // tile count, the tiled paths and clicks plus the extra slot, and the tiled points must all
    // fit.
    if (tiles > kMostSemePaths || (n + motifClicks.size()) * tiles + 1 > kMostSemePaths ||
        motifPoints * tiles > kMostSemePoints) {
        return false;
    }
    // The result layer takes the motif's layer fields and named texts; its clicks text is replaced
    // at the end.
    drawing::Calq& layer = out.layer;
    layer.stateMark = motif.stateMark;
    layer.runtimeText = motif.runtimeText;
    layer.runtimeInt = motif.runtimeInt;
    layer.thickness = motif.thickness;
    layer.selColour = motif.selColour;
    layer.background = motif.background;
    layer.ownColour = motif.ownColour;
    layer.reserved = motif.reserved;
    layer.s = motif.s;
    // Slots are laid out tile by tile, n per grid tile with skipped tiles included, plus one extra
    // slot left empty. Tile k of the row-major grid owns slots k*n to k*n+n-1.
    layer.paths.resize(n * tiles + 1);
    out.tiles = 0;
    std::size_t slot = 0;
    // Clears the slots from at up to until. out may hold paths from an earlier layout and resize
    // keeps existing elements, so skipped and trailing slots must be emptied explicitly.
    const auto leaveEmpty = [&layer](std::size_t until, std::size_t& at) {
        for (; at < until; ++at) {
            drawing::Segm& path = layer.paths[at];
            path.name.clear();
            path.text.clear();
            path.style = drawing::Pol{};
            path.m = path.closed = path.totalLength = 0;
            path.segmentLengths.clear();
            path.screenPoints.clear();
            path.modelPoints.clear();
        }
    };
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            const std::size_t tileEnd = slot + n;
            if (SemeTileSkipped(seme.staggered == 1, j, i, seme.stepX * z, frame.width)) {
                leaveEmpty(tileEnd, slot);
                continue;
            }
            // out.tiles counts only placed tiles, while the slot count includes skipped ones.
            ++out.tiles;
            const drawing::PointF at = tileOrigin(seme, frame, z, j, i);
            // The origin is rounded once per tile, so every point of the tile moves by the same
            // whole-pixel offset.
            const int dx = common::RoundHalfEven(at.x), dy = common::RoundHalfEven(at.y);
            for (const drawing::Segm& source : motif.paths) {
                drawing::Segm& path = layer.paths[slot++];
                path.name = source.name;
                path.text = source.text;
                path.style = source.style;
                path.m = source.m;
                path.closed = source.closed;
                path.totalLength = source.totalLength;
                path.segmentLengths = source.segmentLengths;
                path.screenPoints.resize(source.screenPoints.size());
                // Model points are sized from the screen points and each is derived from its
                // shifted screen point through the view.
                path.modelPoints.resize(source.screenPoints.size());
                for (std::size_t p = 0; p < source.screenPoints.size(); ++p) {
                    const drawing::PointI s{source.screenPoints[p].x + dx, source.screenPoints[p].y + dy};
                    path.screenPoints[p] = s;
                    path.modelPoints[p] = view.toModel(s);
                }
            }
        }
    }
    // Clears the extra final slot and any slots left after the last tile.
    leaveEmpty(layer.paths.size(), slot);
    out.extent = {};
    bool anyPoint = false;
    // low and high start at the first motif point, then widen to the bounding box of all motif
    // screen points.
    drawing::PointI low{}, high{};
    for (const drawing::Segm& path : motif.paths) {
        for (const drawing::PointI p : path.screenPoints) {
            low = anyPoint ? drawing::PointI{std::min(low.x, p.x), std::min(low.y, p.y)} : p;
            high = anyPoint ? drawing::PointI{std::max(high.x, p.x), std::max(high.y, p.y)} : p;
            anyPoint = true;
        }
    }
    const std::vector<drawing::PointI> origins = SemeTileOrigins(seme, frame, z);
    if (anyPoint && !origins.empty()) {
        drawing::PointI first = origins.front(), last = origins.front();
        for (const drawing::PointI o : origins) {
            first = {std::min(first.x, o.x), std::min(first.y, o.y)};
            last = {std::max(last.x, o.x), std::max(last.y, o.y)};
        }
        // The extent spans the motif box placed at the smallest and the largest tile origins,
        // converted to model units and rounded. Example: motif box (-5,2)-(15,20) with origins
        // (10,10)-(90,70) gives screen corners (5,12) and (105,90) before conversion.
        const int left = common::RoundHalfEven(view.toModelX(low.x + first.x));
        const int top = common::RoundHalfEven(view.toModelY(low.y + first.y));
        const int right = common::RoundHalfEven(view.toModelX(high.x + last.x));
        const int bottom = common::RoundHalfEven(view.toModelY(high.y + last.y));
        // The extent is stored as width, height, left, top. It stays empty when the motif has no
        // point or no tile is placed.
        out.extent = {right - left, bottom - top, left, top};
    }
    out.clicks = FilterSemeClicks(
        TileClicks(motifClicks, drawing::ParseRectString(motif.s[drawing::kPointFrame]), seme, frame, z));
    // When no clicks are left, the text is kEmptyClicksText rather than an empty string.
    out.clicksText = out.clicks.empty() ? std::string(drawing::kEmptyClicksText)
                                        : drawing::WriteClicksText(out.clicks, decimalSeparator);
    layer.s[drawing::kClicksText] = out.clicksText;
    return true;
}

std::optional<SemeLayout> LayOutMotif(const drawing::Calq& motif, const Seme& seme, const SemeFrame& frame,
                                      const drawing::ViewTransform& view, char decimalSeparator) {
    SemeLayout out;
    // Wraps the in-place layout into a fresh SemeLayout; a refused layout gives nullopt.
    if (!LayOutMotifInto(motif, seme, frame, view, decimalSeparator, out)) {
        return std::nullopt;
    }
    return out;
}

std::optional<SemeLayout> LayOutSeme(const Seme& seme, const SemeFrame& frame,
                                     const drawing::ViewTransform& view, char decimalSeparator) {
    // A motif that is not bracketed or does not parse gives nullopt before any layout is tried.
    const std::optional<drawing::Calq> motif = ReadSemeMotif(seme.motif, view);
    if (!motif) {
        return std::nullopt;
    }
    return LayOutMotif(*motif, seme, frame, view, decimalSeparator);
}

} // namespace editor
