#pragma once
// The drawing window (TFEV): one drawing document for its whole life, shown
// in the picture imDV from an off-screen image redrawn on demand. It owns the
// tool state machine of its drawing; the tools controller drives it from the
// picture's mouse signals and the key signals here. The files attach the
// save hook that the close question uses.

#include "drawing/drawing_document.h"
#include "editor/core/history/undo_history.h"
#include "editor/core/input/point_tools.h"
#include "editor/ui/controllers/mouse_mode.h"
#include "render/display_state.h"

#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>

namespace editor {

class DrawingImage;

class TFEV : public QWidget {
    Q_OBJECT
public:
    // `firstLayerName` in Windows-1252, the first layer made with `prefs`;
    // `lookup` gives the interface strings the close question is made of.
    TFEV(const std::string& firstLayerName, const drawing::LayerPreferences& prefs, double zoom,
         std::function<QString(int)> lookup, QWidget* parent = nullptr);

    drawing::DrawingDocument& document() { return document_; }
    const drawing::DrawingDocument& document() const { return document_; }
    render::DisplayState& display() { return display_; }
    const render::DisplayState& display() const { return display_; }
    // The tools of this drawing: base tool, hover, drags, modifier states.
    PointTools& tools() { return tools_; }
    const PointTools& tools() const { return tools_; }
    // imDV, the widget that receives the mouse.
    DrawingImage* image() const { return image_; }
    const QImage& picture() const { return picture_; }
    // The centre of the drawing area in drawing pixels: the point the zoom
    // turns about, the centre of the picture (of imDV before it is sized).
    drawing::PointF areaCentre() const;

    // The mode that takes the picture's mouse and the keys from the tools
    // while it runs; nullptr when none. The mode is a child of the window.
    MouseMode* mouseMode() const { return mouseMode_.data(); }
    void setMouseMode(MouseMode* mode);

    // The drawing's undo history, emptied when the window closes.
    UndoHistory& history() { return history_; }
    const UndoHistory& history() const { return history_; }

    const std::filesystem::path& filePath() const { return filePath_; }
    // The path is also the window's caption.
    void setFilePath(const std::filesystem::path& path);

    bool isModified() const { return modified_; }
    void setModified(bool modified);

    // The zoom factor (the zoom field's value / 100), about the image centre.
    double zoom() const { return document_.view.zoom; }
    void setZoom(double zoom);

    // Redraws the whole picture from the document and shows it, with the
    // selection rectangle the tools are dragging.
    void redraw();

    // Drawn into the refreshed picture at every redraw (the colouring mode's pictures).
    using PicturePass = std::function<void(TFEV& window, QImage& picture)>;
    void setColouringPass(PicturePass pass) { colouringPass_ = std::move(pass); }

    // Saving asked by the close question. Returns true when the drawing was
    // saved and the window may close; false keeps it open (a save that
    // needs the user's choice of a name closes the window itself once done).
    using SaveHook = std::function<bool(TFEV& window)>;
    void setSaveHook(SaveHook hook) { saveHook_ = std::move(hook); }

    // A key the main window passes on (the window's own keys arrive the same way).
    void forwardKey(QKeyEvent* event);

signals:
    void keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);
    void modifiedChanged(bool modified);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // True when the window may close: asks to save a new or modified drawing.
    bool mayClose();
    void pictureResized(QSize size);

    drawing::DrawingDocument document_;
    render::DisplayState display_;
    UndoHistory history_;
    PointTools tools_{document_, display_};
    QImage picture_;
    PicturePass colouringPass_;
    DrawingImage* image_ = nullptr;
    std::filesystem::path filePath_;
    bool modified_ = false;
    std::function<QString(int)> lookup_;
    SaveHook saveHook_;
    QPointer<MouseMode> mouseMode_;
};

} // namespace editor
