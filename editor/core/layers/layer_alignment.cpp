/*
 * Aligns or spaces the layers of the working set along one axis. AlignOrSpace checks the tag, the
 * layer options and the size of the set, turns the tag into a LayerEdge and hands over to
 * AlignLayers or SpaceLayers. Both compute one move per layer from LayerExtent and pass the moves
 * to moveLayers. moveLayers shifts the model points, lets FollowLayerMoves keep the clicks on
 * their zones, then refreshes each moved layer's screen points and s4 frame.
 */
#include "editor/core/layers/layer_alignment.h"

#include "common/rounding.h"
#include "editor/core/layers/layer_clicks.h"
#include "editor/core/layers/layer_geometry.h"
#include "editor/core/layers/layer_scope.h"

#include <algorithm>

namespace editor {
namespace {

// Top, VCentre and Bottom compare y values, so their moves go along y; the other three move along
// x.
bool vertical(LayerEdge edge) {
    return edge == LayerEdge::Top || edge == LayerEdge::VCentre || edge == LayerEdge::Bottom;
}

// The same kind of value on the other axis (the tie-break of spacing).
LayerEdge across(LayerEdge edge) {
    switch (edge) {
    case LayerEdge::Top:
        return LayerEdge::Left;
    case LayerEdge::VCentre:
        return LayerEdge::HCentre;
    case LayerEdge::Bottom:
        return LayerEdge::Right;
    case LayerEdge::Left:
        return LayerEdge::Top;
    case LayerEdge::HCentre:
        return LayerEdge::VCentre;
    case LayerEdge::Right:
        break;
    }
    return LayerEdge::Bottom;
}

// The compared value; centres halve the size exactly, or with div when `whole`.
double valueOf(const drawing::RectValues& r, LayerEdge edge, bool whole) {
    // With `whole`, a height of 7 gives 3 through common::Div; without it, 3.5, so an aligned
    // centre can fall between pixels.
    const auto half = [whole](int size) { return whole ? common::Div(size, 2) : size / 2.0; };
    switch (edge) {
    case LayerEdge::Top:
        return r.top;
    case LayerEdge::VCentre:
        return r.top + half(r.height);
    case LayerEdge::Bottom:
        return r.top + r.height;
    case LayerEdge::Left:
        return r.left;
    case LayerEdge::HCentre:
        return r.left + half(r.width);
    case LayerEdge::Right:
        break;
    }
    return r.left + r.width;
}

// Moves each layer by its entry of `moves` along the edge's axis, then the
// caches and the clicks follow.
void moveLayers(drawing::DrawingDocument& document, const std::vector<int>& layers,
                const std::vector<double>& amounts, LayerEdge edge) {
    // Read before any point moves, because FollowLayerMoves compares it with the origin after the
    // moves.
    const drawing::PointF originBefore = ClickOrigin(document);
    // One entry per layer of the drawing, so a layer not in `layers` keeps a zero move and its
    // clicks only make up for the origin's shift.
    std::vector<drawing::PointF> moves(static_cast<size_t>(document.layerCount()));
    for (size_t k = 0; k < layers.size(); ++k) {
        const drawing::PointF move =
            vertical(edge) ? drawing::PointF{0, amounts[k]} : drawing::PointF{amounts[k], 0};
        MoveLayerPoints(document.doc.layers[layers[k]], move.x, move.y);
        moves[static_cast<size_t>(layers[k])] = move;
    }
    FollowLayerMoves(document, moves, originBefore);
    for (const int layer : layers) {
        // Model points changed, so each moved layer's screen points and s4 frame are recomputed;
        // other layers keep theirs.
        RefreshLayerOutline(document, layer);
    }
}

} // namespace

void AlignLayers(drawing::DrawingDocument& document, const std::vector<int>& layers, LayerEdge edge) {
    const int current = document.currentLayer();
    if (current < 0) {
        return;
    }
    const double reference = valueOf(LayerExtent(document.doc.layers[current]), edge, false);
    std::vector<double> amounts;
    for (const int layer : layers) {
        // Example with Top: current top 100 and another layer's top 40 give that layer a move of
        // +60 on y; the current layer gets 0.
        amounts.push_back(
            layer == current ? 0 : reference - valueOf(LayerExtent(document.doc.layers[layer]), edge, false));
    }
    moveLayers(document, layers, amounts, edge);
}

void SpaceLayers(drawing::DrawingDocument& document, const std::vector<int>& layers, LayerEdge edge) {
    const int n = static_cast<int>(layers.size());
    // With fewer than three layers there is no layer between the first and the last to move.
    if (n < 3) {
        return;
    }
    struct Entry {
        int layer;
        double value;
        double other;
    };
    std::vector<Entry> entries;
    double least = 5000, greatest = -5000;
    for (const int layer : layers) {
        const drawing::RectValues extent = LayerExtent(document.doc.layers[layer]);
        const Entry e{layer, valueOf(extent, edge, true), valueOf(extent, across(edge), true)};
        least = std::min(least, e.value);
        greatest = std::max(greatest, e.value);
        entries.push_back(e);
    }
    // Example: values 0, 10 and 40 for three layers give a step of (40 - 0) / 2 = 20.
    const double step = (greatest - least) / (n - 1);
    // Equal values sort by the other axis, then keep their order in `layers` because the sort is
    // stable.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.value != b.value ? a.value < b.value : a.other < b.other;
    });
    // The first sorted value; the first and the last sorted layers never move.
    const double base = entries.front().value;
    std::vector<int> moved;
    std::vector<double> amounts;
    for (int p = 1; p < n - 1; ++p) {
        moved.push_back(entries[p].layer);
        // Continuing the example: the layer at 10 sits at position 1 and moves by 0 + 20 - 10 =
        // 10.
        amounts.push_back(base + p * step - entries[p].value);
    }
    moveLayers(document, moved, amounts, edge);
}

LayerResult AlignOrSpace(drawing::DrawingDocument& document, int tag, LayerOptions options) {
    if (tag < kFirstAlignTag || tag > kLastSpaceTag || document.currentLayer() < 0) {
        return LayerResult::Nothing();
    }
    // No option ticked: refused with kEntryTickLayerOption before any layer is gathered.
    if (!options.Any()) {
        return LayerResult::Refused(kEntryTickLayerOption);
    }
    const std::vector<int> layers = WorkingLayers(document, options);
    const bool spacing = tag >= kFirstSpaceTag;
    // Example: tag 424 spaces on edge 2, Bottom; tag 419 aligns on edge 3, Left.
    const auto edge = static_cast<LayerEdge>(tag - (spacing ? kFirstSpaceTag : kFirstAlignTag));
    if (spacing && layers.size() < 3) {
        return LayerResult::Refused(kEntryThreeAssociated);
    }
    if (!spacing && layers.size() < 2) {
        return LayerResult::Refused(kEntryTwoAssociated);
    }
    if (spacing) {
        SpaceLayers(document, layers, edge);
    } else {
        AlignLayers(document, layers, edge);
    }
    return LayerResult::Done(kOpMoveLayers);
}

} // namespace editor
