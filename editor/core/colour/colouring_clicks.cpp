/*
 * Turns presses on the colouring page into clicks and keeps the clicks of each layer. It removes
 * clicks under the pointer, clears clicks with "Initialiser" and lists the layers the mode can
 * colour. ClickHistory holds snapshots of the whole click set for the page's undo and redo.
 */
#include "editor/core/colour/colouring_clicks.h"

#include "common/rounding.h"
#include "drawing/layer_settings.h"
#include "render/colouring.h"

#include <algorithm>
#include <cmath>

namespace editor {

int ModeCursor(ColouringMode mode) {
    switch (mode) {
    case ColouringMode::Transparent:
        return 83;
    case ColouringMode::Opaque:
    case ColouringMode::Colour:
        return 84;
    case ColouringMode::Remove:
        return 85;
    case ColouringMode::Pipette:
        break;
    }
    return 54;
}

drawing::UnClic MakeColouringClick(ColouringMode mode, const ColouringOptions& options, std::int32_t colour,
                                   drawing::PointF offset, bool outside) {
    drawing::UnClic click;
    // Every mode other than Transparent and Opaque gives kind 3, including Remove and Pipette.
    click.kind = mode == ColouringMode::Transparent ? 0 : mode == ColouringMode::Opaque ? 1 : 3;
    click.scope = options.sameColour ? 2 : options.allOpaque ? 1 : 0;
    // Only kind 3 carries a colour; other kinds keep the default.
    if (click.kind == 3) {
        click.colour = colour;
    }
    if (outside) {
        click.x = -1;
        click.y = -1;
        click.params[0] = -1;
    } else {
        click.x = offset.x;
        click.y = offset.y;
    }
    return click;
}

drawing::UnClic MakeCheckerboardClick(const ColouringOptions& options, const Checkerboard& board,
                                      drawing::PointF offset, bool outside) {
    drawing::UnClic click = MakeColouringClick(ColouringMode::Colour, options, board.first, offset, outside);
    click.name = render::kCheckerboardName;
    // The cell side is kept at least 1 even when the board's cell is 0 or negative.
    click.params[1] = std::max(1, board.cell);
    click.texts[0] = std::to_string(board.second);
    return click;
}

int RemoveClicksNear(drawing::CalqClics& clicks, drawing::PointF offset) {
    const auto near = [&](const drawing::UnClic& c) {
        // Only the click's position is rounded, not the offset. With an offset x of 10.0, a click
        // at 8 is removed (dx = -2), but a click at 12 is kept (dx = 2).
        const double dx = common::RoundHalfEven(c.x) - offset.x;
        const double dy = common::RoundHalfEven(c.y) - offset.y;
        return dx >= -2 && dx < 2 && dy >= -2 && dy < 2;
    };
    const auto before = clicks.size();
    std::erase_if(clicks, near);
    return static_cast<int>(before - clicks.size());
}

void DropEmptyClicks(drawing::FichClics& clicks) {
    for (drawing::CalqClics& layer : clicks) {
        // A click equal to a default-built UnClic counts as empty.
        std::erase_if(layer, [](const drawing::UnClic& c) { return c == drawing::UnClic{}; });
    }
}

std::vector<int> ColourableLayers(const drawing::DrawingDocument& document) {
    std::vector<int> out;
    for (int i = 0; i < document.layerCount(); ++i) {
        const drawing::Calq& layer = document.doc.layers[i];
        if (layer.paths.empty()) {
            continue;
        }
        // Layers beyond the settings list count as texts not shown, so they are never skipped for
        // blank texts.
        const bool textsShown = i < static_cast<int>(document.settings.size()) &&
                                document.settings[i][drawing::kTextsShown] == "1";
        const bool allBlank = std::all_of(layer.paths.begin(), layer.paths.end(), [](const drawing::Segm& p) {
            return p.text.find_first_not_of(' ') == std::string::npos;
        });
        if (textsShown && allBlank) {
            continue;
        }
        out.push_back(i);
    }
    return out;
}

// Any new change drops the redo list, as in a linear undo.
void ClickHistory::record(const drawing::FichClics& before) {
    undo_.push_back(before);
    redo_.clear();
}

bool ClickHistory::undo(drawing::FichClics& clicks) {
    if (undo_.empty()) {
        return false;
    }
    // The current state goes on the other stack so that the step can be taken back.
    redo_.push_back(clicks);
    clicks = std::move(undo_.back());
    undo_.pop_back();
    return true;
}

bool ClickHistory::redo(drawing::FichClics& clicks) {
    if (redo_.empty()) {
        return false;
    }
    undo_.push_back(clicks);
    clicks = std::move(redo_.back());
    redo_.pop_back();
    return true;
}

void ClickHistory::clear() {
    undo_.clear();
    redo_.clear();
}

// Starting drops all history and keeps a snapshot for changedSinceStart.
void ClickHistory::start(const drawing::FichClics& clicks) {
    clear();
    start_ = clicks;
}

bool ClickHistory::changedSinceStart(const drawing::FichClics& clicks) const {
    return clicks != start_;
}

bool InitialiseClicks(drawing::DrawingDocument& document, bool allLayers) {
    bool removed = false;
    const int current = document.currentLayer();
    for (int i = 0; i < static_cast<int>(document.clicks.size()); ++i) {
        // Layers that are already empty do not count as removed, so the result is false when
        // nothing had clicks.
        if ((allLayers || i == current) && !document.clicks[i].empty()) {
            document.clicks[i].clear();
            removed = true;
        }
    }
    return removed;
}

} // namespace editor
