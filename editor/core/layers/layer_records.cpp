/*
 * Edits doc.layers, settings and clicks at the same index so they stay parallel. The association
 * lists are renumbered through layer_association functions, and the current index follows its
 * layer. Afterwards every layer's stored settings text is rewritten. Callers check RecordsParallel
 * first, since these functions index all three vectors without checking bounds.
 */
#include "editor/core/layers/layer_records.h"

#include "drawing/layer_settings.h"
#include "editor/core/layers/layer_association.h"

#include <utility>

namespace editor {

// Copies all three parts; the record is independent of the document.
LayerRecord TakeRecord(const drawing::DrawingDocument& document, int index) {
    return {document.doc.layers[index], document.settings[index], document.clicks[index]};
}

void InsertRecord(drawing::DrawingDocument& document, int index, LayerRecord record) {
    const int current = document.currentLayer();
    // Renumbering runs before the new settings join the vector, so only the existing lists shift;
    // the record's association is then set to its own index, a group of one.
    RenumberAfterInsert(document.settings, index);
    record.settings[drawing::kAssociation] = std::to_string(index);
    record.layer.s[drawing::kSettingsText] = drawing::JoinSt20(record.settings);
    document.doc.layers.insert(document.doc.layers.begin() + index, std::move(record.layer));
    document.settings.insert(document.settings.begin() + index, std::move(record.settings));
    document.clicks.insert(document.clicks.begin() + index, std::move(record.clicks));
    // Inserting at or below the current index pushes it up: current 1, insert at 1 gives current
    // 2. Inserting above leaves it unchanged.
    if (current >= index) {
        document.setCurrentLayer(current + 1);
    }
    StoreAllSettings(document);
}

void RemoveRecord(drawing::DrawingDocument& document, int index) {
    const int current = document.currentLayer();
    document.doc.layers.erase(document.doc.layers.begin() + index);
    document.settings.erase(document.settings.begin() + index);
    document.clicks.erase(document.clicks.begin() + index);
    RenumberAfterDelete(document.settings, index);
    // Removing layer 0 while it is current keeps index 0, which now names the former layer 1.
    if (current >= index) {
        document.setCurrentLayer(std::max(0, current - 1));
    }
    StoreAllSettings(document);
}

void SwapRecords(drawing::DrawingDocument& document, int a, int b) {
    const int current = document.currentLayer();
    std::swap(document.doc.layers[a], document.doc.layers[b]);
    std::swap(document.settings[a], document.settings[b]);
    std::swap(document.clicks[a], document.clicks[b]);
    RenumberAfterSwap(document.settings, a, b);
    // Whichever of the two swapped layers was current, the current index moves with it to its new
    // slot.
    if (current == a || current == b) {
        document.setCurrentLayer(current == a ? b : a);
    }
    StoreAllSettings(document);
}

void StoreSettings(drawing::DrawingDocument& document, int index) {
    document.doc.layers[index].s[drawing::kSettingsText] = drawing::JoinSt20(document.settings[index]);
}

void StoreAllSettings(drawing::DrawingDocument& document) {
    for (int i = 0; i < document.layerCount(); ++i) {
        StoreSettings(document, i);
    }
}

// Compares both parallel vectors with the layer count.
bool RecordsParallel(const drawing::DrawingDocument& document) {
    return document.settings.size() == document.doc.layers.size() &&
           document.clicks.size() == document.doc.layers.size();
}

} // namespace editor
