/*
 * copy turns the current layer, with its settings and clicks, into text; paste reads that text
 * back as a one-layer document, rebuilds the settings and clicks from it, and inserts the result
 * as a new record above the current layer.
 */
#include "editor/core/layers/layer_clipboard.h"

#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "editor/core/layers/layer_names.h"
#include "editor/core/layers/layer_records.h"

namespace editor {

void LayerClipboard::copy(const drawing::DrawingDocument& document) {
    const int current = document.currentLayer();
    // Nothing is copied unless the settings and click records line up with the layers; the
    // previous text then stays.
    if (current < 0 || !RecordsParallel(document)) {
        return;
    }
    text_ = drawing::WriteLayerText(document.doc.layers[current], document.settings[current],
                                    document.clicks[current], false, '.');
}

LayerResult LayerClipboard::paste(drawing::DrawingDocument& document) const {
    // paste is const and leaves the text in place, so each further paste inserts another layer.
    if (!text_ || !RecordsParallel(document)) {
        return LayerResult::Nothing();
    }
    // The points are held where the drawing holds them: the layer offset is
    // kept but not applied; screen points through the target window's zoom.
    drawing::ReadOptions options;
    options.applyLayerOffsets = false;
    options.view = document.view;
    drawing::ReadResult read = drawing::ReadDocumentText("8" + *text_ + "#", options);
    // A text that yields anything other than exactly one layer gives Nothing, and the document
    // stays as it was.
    if (read.doc.layers.size() != 1) {
        return LayerResult::Nothing();
    }
    LayerRecord record;
    record.layer = std::move(read.doc.layers.front());
    // The settings come from the layer's own settings text, not from the drawing's records.
    record.settings = drawing::SplitSt20(record.layer.s[drawing::kSettingsText]);
    const std::string& s3 = record.layer.s[drawing::kClicksText];
    // Clicks are read only when that text holds a click text; otherwise the record keeps its
    // default clicks.
    if (drawing::HoldsClicksText(s3)) {
        record.clicks = drawing::ReadClicksText(s3);
    }
    // Made unique against the target drawing, so pasting back into the source drawing also gets a
    // new name.
    record.settings[drawing::kName] = UniqueLayerName(document, record.settings[drawing::kName]);
    const int index = document.currentLayer() + 1; // 0 in a drawing without layers
    InsertRecord(document, index, std::move(record));
    // The pasted layer becomes current, so a second paste lands just above it.
    document.setCurrentLayer(index);
    return LayerResult::Done(kOpDuplicate);
}

} // namespace editor
