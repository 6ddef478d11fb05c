/*
 * Converts a drawing window's document to and from its text form. CurrentDrawingText copies the
 * document, sets each layer's offset string to "0" and puts the current layer's number in document
 * string [0] before handing the copy to the writer. Both RestoreCurrentDrawingText and
 * TakeDrawingText go through take: it reads the text, and when the text becomes the window's own
 * drawing it first clears the window's layers, settings and clicks, then passes the read result to
 * the document. Restoring then reads the recorded layer number back.
 */
#include "editor/core/files/window_text.h"

#include "common/number_text.h"
#include "drawing/vtg_writer.h"

#include <filesystem>
#include <system_error>

namespace editor {
namespace {

// A background counts as present only when the name is non-empty and names a regular file; a
// filesystem error is swallowed and reads as absent.
bool BackgroundExists(const std::string& file) {
    std::error_code ignored;
    return !file.empty() && std::filesystem::is_regular_file(std::filesystem::path(file), ignored);
}

// Returns the current layer the text records (document string [0]).
std::string take(drawing::DrawingDocument& document, std::string_view text, drawing::TakeMode mode,
                 drawing::PointF placement, const drawing::LayerPreferences& prefs) {
    drawing::ReadOptions options;
    options.placement = placement;
    options.view = document.view;
    drawing::ReadResult read = drawing::ReadDocumentText(text, options);
    // The recorded layer is copied out before the read result is moved into the document below.
    std::string recordedLayer = read.doc.strings[0];
    if (mode == drawing::TakeMode::OwnDrawing) {
        // The window's starting layer gives way to the drawing's layers.
        document.doc.layers.clear();
        document.settings.clear();
        document.clicks.clear();
        // With the layers gone, the current layer is reset to -1 before the read layers arrive.
        document.setCurrentLayer(-1);
    }
    document.take(std::move(read), mode, prefs, BackgroundExists);
    return recordedLayer;
}

} // namespace

std::string CurrentDrawingText(const drawing::DrawingDocument& document) {
    drawing::FicCQS copy = document.doc;
    // The points already hold their layer's offset.
    for (drawing::Calq& layer : copy.layers) {
        layer.s[drawing::kLayerOffset].assign(1, '0');
    }
    copy.strings[0] = std::to_string(document.currentLayer());
    return drawing::WriteDocumentText(copy, document.settings, document.clicks, false, '.');
}

void RestoreCurrentDrawingText(drawing::DrawingDocument& document, std::string_view text,
                               const drawing::LayerPreferences& prefs) {
    const auto recorded =
        common::ParseInt32(take(document, text, drawing::TakeMode::OwnDrawing, {0, 0}, prefs));
    // A number that fails to parse or lies outside 0 to layerCount − 1 leaves the current layer as
    // take left it.
    if (recorded && *recorded >= 0 && *recorded < document.layerCount()) {
        document.setCurrentLayer(*recorded);
    }
}

void TakeDrawingText(drawing::DrawingDocument& document, std::string_view text, drawing::TakeMode mode,
                     drawing::PointF centre, const drawing::LayerPreferences& prefs) {
    (void)take(document, text, mode, centre, prefs);
}

} // namespace editor
