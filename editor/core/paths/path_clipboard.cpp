/*
 * Turns the selection into standalone paths, writes them as the text of a one-layer drawing for
 * the clipboard, reads such text back, and carries out copy, cut and paste on a layer's paths.
 * Copy and cut share SelectionPieces, and cut changes nothing when the copy finds nothing. Paste
 * accepts only text that the drawing reader reads completely as an edition "8" drawing with
 * exactly one layer.
 */
#include "editor/core/paths/path_clipboard.h"

#include "drawing/layer_settings.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "editor/core/paths/anchor_edits.h"
#include "editor/core/paths/path_basics.h"
#include "editor/core/paths/point_commands.h"

#include <algorithm>

namespace editor::paths {

namespace {

constexpr const char* kNothingSelected = "Aucun tracé ni point n'est sélectionné.";

// The runs of consecutive selected anchors of one path, as (first, last) anchor numbers.
std::vector<std::pair<int, int>> runs(const drawing::Segm& path, int index, const AnchorSet& anchors) {
    std::vector<std::pair<int, int>> out;
    const int count = AnchorCount(path);
    const auto selected = [&](int k) {
        const int entry = AnchorEntry(k);
        const int twin = ClosedTwinEntry(path, entry);
        // On a closed path the first and last anchors are one point, so selecting either one
        // counts for both: with N = 12, a selected entry 10 also marks anchor 0 (entry 1).
        return anchors.count({index, entry}) > 0 || (twin >= 0 && anchors.count({index, twin}) > 0);
    };
    for (int k = 0; k < count;) {
        if (!selected(k)) {
            ++k;
            continue;
        }
        int end = k;
        while (end + 1 < count && selected(end + 1)) {
            ++end;
        }
        out.push_back({k, end});
        k = end + 1;
    }
    return out;
}

} // namespace

std::vector<drawing::Segm> SelectionPieces(const drawing::Tracet& paths, const std::set<int>& selectedPaths,
                                           const AnchorSet& selectedAnchors) {
    std::vector<drawing::Segm> pieces;
    // Selected paths take precedence, and the anchor selection is ignored whenever any path is
    // selected. Indices outside the layer, and paths of fewer than three entries (no anchor), are
    // skipped.
    if (!selectedPaths.empty()) {
        for (const int p : selectedPaths) {
            if (ValidPath(paths, p) && paths[p].n() >= 3) {
                pieces.push_back(paths[p]);
            }
        }
        return pieces;
    }
    for (int p = 0; p < static_cast<int>(paths.size()); ++p) {
        const drawing::Segm& path = paths[p];
        for (const auto& [first, last] : runs(path, p, selectedAnchors)) {
            // A run covering every anchor copies the whole path with all its fields. A shorter run
            // goes through SubPath, which gives the piece no text or style, so these two are
            // copied over by hand.
            if (first == 0 && last == AnchorCount(path) - 1) {
                pieces.push_back(path);
                continue;
            }
            drawing::Segm piece = SubPath(path, first, last);
            piece.text = path.text;
            piece.style = path.style;
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

std::string PathsClipboardText(const std::vector<drawing::Segm>& paths) {
    drawing::FicCQS doc;
    drawing::Calq layer;
    // Every layer string from index 1 onward is set to "0" before the image placement and settings
    // slots get their own values.
    for (size_t i = 1; i < layer.s.size(); ++i) {
        layer.s[i] = "0";
    }
    layer.s[drawing::kImagePlacement] = "0!0!0!0";
    layer.paths = paths;
    RenumberPathNames(layer.paths);
    const drawing::St20 settings = drawing::NewLayerSettings(0);
    layer.s[drawing::kSettingsText] = drawing::JoinSt20(settings);
    doc.layers.push_back(std::move(layer));
    return drawing::WriteDocumentText(doc, {settings}, {drawing::CalqClics{}}, true, '.');
}

std::optional<std::vector<drawing::Segm>> ReadPathsClipboardText(std::string_view text) {
    // Text longer than the drawing reader's line limit is refused before any parsing.
    if (text.size() > drawing::kMostDrawingLineBytes) {
        return std::nullopt;
    }
    drawing::ReadOptions options;
    options.raw = true;
    drawing::ReadResult read = drawing::ReadDocumentText(text, options);
    if (!read.complete || read.edition != "8" || read.doc.layers.size() != 1) {
        return std::nullopt;
    }
    return std::move(read.doc.layers[0].paths);
}

EditResult CopySelection(const drawing::Tracet& paths, const std::set<int>& selectedPaths,
                         const AnchorSet& selectedAnchors, std::string& clipboard) {
    const std::vector<drawing::Segm> pieces = SelectionPieces(paths, selectedPaths, selectedAnchors);
    if (pieces.empty()) {
        return EditResult::Failed(kNothingSelected);
    }
    clipboard = PathsClipboardText(pieces);
    return EditResult::Done(op::kCopy);
}

EditResult CutSelection(drawing::Tracet& paths, const std::set<int>& selectedPaths,
                        const AnchorSet& selectedAnchors, const drawing::ViewTransform& view,
                        std::string& clipboard) {
    if (!CopySelection(paths, selectedPaths, selectedAnchors, clipboard).ok()) {
        return EditResult::Failed(kNothingSelected);
    }
    if (!selectedPaths.empty()) {
        // Erasing from the highest index down keeps the lower indices that remain to be erased
        // pointing at the same paths.
        for (auto it = selectedPaths.rbegin(); it != selectedPaths.rend(); ++it) {
            if (ValidPath(paths, *it)) {
                paths.erase(paths.begin() + *it);
            }
        }
        RenumberPathNames(paths);
    } else {
        DeleteSelectedPoints(paths, selectedAnchors, view);
    }
    return EditResult::Done(op::kCut);
}

EditResult PastePaths(drawing::Tracet& paths, std::string_view clipboard, const drawing::ViewTransform& view,
                      std::set<int>* pasted) {
    auto read = ReadPathsClipboardText(clipboard);
    if (!read || read->empty()) {
        return EditResult::Failed("Le presse-papiers ne contient pas de tracés.");
    }
    for (drawing::Segm& path : *read) {
        RefreshScreen(path, view);
        if (pasted) {
            // Each path's index is the layer size just before its push, so three paths pasted onto
            // a five-path layer get 5, 6 and 7, later named "Tr 6" to "Tr 8".
            pasted->insert(static_cast<int>(paths.size()));
        }
        paths.push_back(std::move(path));
    }
    RenumberPathNames(paths);
    return EditResult::Done(op::kPaste);
}

} // namespace editor::paths
