#pragma once
// The document of one drawing window: the drawing, the parallel settings and
// clicks of its layers, and the view it is shown through. Layer creation,
// naming, taking in a read drawing and building the saved text live here.

#include "drawing/display_style.h"
#include "drawing/layer_settings.h"
#include "drawing/model.h"
#include "drawing/view_transform.h"
#include "drawing/vtg_reader.h"

#include <array>
#include <functional>
#include <string>

namespace drawing {

// What a new layer takes from the main window's preferences.
struct LayerPreferences {
    std::int32_t previewThickness = 1;
    std::int32_t selectedLineColour = 0;
    std::int32_t backgroundColour = 16777215;
    std::int32_t previewLineColour = 0;
    // Colours and widths of the status bar, for the display style of a first layer.
    DisplayStylePreferences style{8421504, 255};
    int currentWidth = 1;
    int otherWidth = 1;
    int associatedWidth = 1;
};

enum class TakeMode {
    OwnDrawing, // the file is opened as the window's drawing: its document strings are taken over
    Addition,   // the file is added to the drawing
};

enum class SaveStatus {
    Ok,
    NoPathInFirstLayer, // message 183
};

struct SaveOptions {
    std::array<std::string, 3> freeTexts;
    bool omitBackgroundInfo = false;
    // Recomputes each coloured layer's rendered frame (settings [9]) and the
    // union of them all ([10]); set when saving from the menu or on closing.
    std::function<RectValues(const Calq& layer, int index)> colouringFrame;
    char decimalSeparator = '.';
};

struct SaveText {
    SaveStatus status = SaveStatus::Ok;
    std::string text;
};

class DrawingDocument {
public:
    FicCQS doc;
    Arst20 settings;   // parallel to doc.layers
    FichClics clicks;  // parallel to doc.layers
    ViewTransform view;

    // The current layer's index (document string [0]), -1 when there is none.
    int currentLayer() const;
    void setCurrentLayer(int index);
    int layerCount() const { return static_cast<int>(doc.layers.size()); }

    // Appends a new layer and makes it current; returns its index.
    int addLayer(const LayerPreferences& prefs);

    // Sets a layer's name, made unique among the other layers.
    void renameLayer(int index, const std::string& name);

    // Takes in a read drawing (see the reading rules of the window):
    // vanished background images are cleared, a single layer read into an
    // empty current layer replaces its header, otherwise the layers are
    // appended with renumbered association lists and unique names.
    void take(ReadResult read, TakeMode mode, const LayerPreferences& prefs,
              const std::function<bool(const std::string&)>& fileExists);

    // The text the window saves: computed on a deep copy, with the drawing's
    // frame, the shift of its points and the layer offsets.
    SaveText saveText(const SaveOptions& options) const;

private:
    std::set<std::string> namesExcept(int index) const;
};

// True when the drawing has a layer and its first layer holds a path: the
// condition for saving it (message 183 otherwise).
bool HasPathInFirstLayer(const FicCQS& doc);

// A window's starting document: one layer named `firstLayerName`.
DrawingDocument NewWindowDocument(const LayerPreferences& prefs, const std::string& firstLayerName,
                                  const ViewTransform& view);

} // namespace drawing
