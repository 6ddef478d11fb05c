#pragma once
// The layers panel and the layer commands: the rows of the active drawing's
// layers, the layer options, the commands of the "Calques" and "Position
// calques" menus with the program-wide layer clipboard, the background colour
// of the layers and the status bar's trace display controls. Each handler
// calls the headless layer command on the active drawing and acts on its
// LayerResult.

#include "editor/core/colour/chooser_session.h"
#include "editor/core/layers/layer_clipboard.h"
#include "editor/core/layers/layer_result.h"
#include "editor/core/layers/trace_display.h"
#include "editor/ui/controllers/controller.h"

#include <array>
#include <cstdint>
#include <functional>

namespace editor {

class LayerRowWidget;
class LayersPanel;

class LayersController : public Controller {
    Q_OBJECT
public:
    explicit LayersController(EditorContext& context);

    // The colour chooser the colour shapes open, on a chooser target and the
    // shape's colour: every change of the colour goes to `apply` at once, and
    // the chooser records the undo step when it closes. The program's
    // floating chooser (EditorContext::chooseColour); tests put a stub here.
    using ColourChooser = EditorContext::ColourChooserOpener;
    void setColourChooser(ColourChooser chooser) { chooseColour_ = std::move(chooser); }

    LayersPanel* panel() const { return panel_; }
    const LayerClipboard& clipboard() const { return clipboard_; }

private:
    // Runs `command` on the active drawing's document and acts on its result.
    void run(const std::function<LayerResult(drawing::DrawingDocument&)>& command);
    void finish(TFEV& drawing, const LayerResult& result, int currentBefore, int countBefore);
    // Opens the chooser on `target` and `initial`; each change runs `command`
    // with the colour on `drawing` (while it stays open) without an undo step.
    void chooseFor(TFEV& drawing, ChooserTarget target, std::int32_t initial,
                   std::function<LayerResult(drawing::DrawingDocument&, std::int32_t colour)> command);

    void connectRow(LayerRowWidget* row);
    void connectOptions();
    void connectCommands();
    void connectStatusBar();

    // Makes `layer` current (a click on its name).
    void chooseLayer(int layer);
    void rename(int layer, const QString& text);
    void chooseTraceColour(int layer, ChooserTarget target);
    void chooseBackgroundColour();

    // The two layer options, with the restricted state they bring.
    void setLayerOptions(LayerOptions options);

    // The status bar's trace display controls, written into every layer.
    TraceDisplay traceDisplayOfControls() const;
    void traceDisplayEdited();
    void chooseTraceDisplayColour(int control);

    // The rows and status-bar controls of `drawing` (none: no rows).
    void showDrawing(TFEV* drawing);
    void showRows(TFEV* drawing);
    void showStatus(TFEV* drawing);

    bool eventFilter(QObject* watched, QEvent* event) override;

    LayersPanel* panel_ = nullptr;
    LayerClipboard clipboard_;
    ColourChooser chooseColour_;
    std::array<std::int32_t, 3> traceColours_{}; // current layer, associated, other layers
};

} // namespace editor
