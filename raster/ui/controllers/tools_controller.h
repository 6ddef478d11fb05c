#pragma once
// The tools: the choice of tool from the tool group, its cursor, and the
// mouse gestures over a document's picture, handed to the selection tools
// or to the drawing tools of the raster core.

#include "raster/core/tool_controller.h"
#include "raster/ui/controllers/controller.h"

#include <QPoint>

namespace raster {

class CroppingController;
class FiltersController;
class SelectionController;

class ToolsController : public Controller {
    Q_OBJECT
public:
    ToolsController(RasterContext& context, SelectionController& selection, FiltersController& filters,
                    CroppingController& cropping);

    int activeTool() const { return activeTool_; }
    // The tool commands' one handler.
    void actSEensemble(int tag);

private:
    void documentCreated(TFD* document);
    void applyCursor(TFD* document);
    ToolSettings toolSettings() const;
    void mousePressed(TFD* document, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void mouseMoved(TFD* document, QPoint position, Qt::KeyboardModifiers keys);
    void mouseReleased(TFD* document, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers keys);
    void doubleClicked(TFD* document, QPoint position);
    // A change of the picture by a tool: shown, and the colour panel
    // follows the picker.
    void showToolChange(TFD* document, bool pickerFollows);

    SelectionController& selection_;
    FiltersController& filters_;
    CroppingController& cropping_;
    ToolController tools_;
    int activeTool_ = 0;
};

} // namespace raster
