/*
 * Runs the drawing window: it builds one drawing document and its point tools in the constructor,
 * then paints the document into an off-screen picture that the image widget shows. The picture
 * exists only once the image widget reports a non-empty size, so every redraw does nothing until
 * then. Each redraw re-centres the view, refreshes screen points, renders, applies the optional
 * colouring pass and then sets the selection overlay. Closing goes through the save question,
 * which relies on the lookup and the save hook set from outside.
 */
#include "editor/ui/tfev.h"

#include "editor/core/paths/path_tool_clicks.h"
#include "editor/ui/drawing_image.h"

#include "render/refresh.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

namespace editor {
namespace {

// Entry of the close question: "Enregistrer le fichier" + " " + name + " ?".
constexpr int kSaveQuestionEntry = 152;
// New drawings are named "En attente <n>.vtg" until saved under a name.
constexpr std::string_view kWaitingPrefix = "En attente";

} // namespace

TFEV::TFEV(const std::string& firstLayerName, const drawing::LayerPreferences& prefs, double zoom,
           std::function<QString(int)> lookup, QWidget* parent)
    : QWidget(parent), lookup_(std::move(lookup)) {
    setFocusPolicy(Qt::StrongFocus);
    // The path tools are installed after the document is built, so their clicks act on this
    // drawing.
    document_ = drawing::NewWindowDocument(prefs, firstLayerName, drawing::ViewTransform{zoom, 0, 0});
    // The path tools' clicks go to the path operations on this drawing.
    paths::InstallPathTools(tools_, document_, display_);
    image_ = new DrawingImage(picture_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image_);
    // Resizes of the image reallocate the picture and redraw it.
    connect(image_, &DrawingImage::resized, this, &TFEV::pictureResized);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void TFEV::setFilePath(const std::filesystem::path& path) {
    filePath_ = path;
    setWindowTitle(QString::fromStdString(path.string()));
}

drawing::PointF TFEV::areaCentre() const {
    // For a picture of 800×600, the centre is (400, 300).
    const QSize size = picture_.isNull() ? image_->size() : picture_.size();
    return {size.width() / 2.0, size.height() / 2.0};
}

void TFEV::setMouseMode(MouseMode* mode) {
    // Parenting the mode to the window makes the window own it, and the QPointer reads nullptr
    // once the mode is deleted.
    if (mode != nullptr) {
        mode->setParent(this);
    }
    mouseMode_ = mode;
}

void TFEV::setModified(bool modified) {
    // The signal fires only on a real change, so setting the same value twice emits once.
    if (modified_ != modified) {
        modified_ = modified;
        emit modifiedChanged(modified);
    }
}

void TFEV::setZoom(double zoom) {
    document_.view.zoom = zoom;
    redraw();
}

void TFEV::pictureResized(QSize size) {
    // An empty size keeps the previous picture.
    if (size.isEmpty()) {
        return;
    }
    picture_ = QImage(size, QImage::Format_RGB32);
    redraw();
}

void TFEV::redraw() {
    if (picture_.isNull()) {
        return;
    }
    // The zoom turns about the centre of the picture.
    document_.view.cx = picture_.width() / 2.0;
    document_.view.cy = picture_.height() / 2.0;
    drawing::RefreshScreenPoints(document_.doc, document_.view);
    render::RenderRefresh(document_, display_, picture_);
    if (colouringPass_) {
        colouringPass_(*this, picture_);
    }
    // The selection rectangle in red, its corners on its edges, while one is dragged.
    DrawingImage::Overlay rectangle;
    // When nothing is being dragged, an empty overlay is still passed to the image. The width is
    // right minus left, so left 10 and right 50 give 40.
    if (const std::optional<ScreenRect> r = tools_.selectionRectangle()) {
        rectangle = [shown =
                         QRect(r->left, r->top, r->right - r->left, r->bottom - r->top)](QPainter& painter) {
            painter.setPen(QPen(Qt::red, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(shown);
        };
    }
    image_->setOverlay(this, std::move(rectangle));
}

void TFEV::forwardKey(QKeyEvent* event) {
    // Event types other than press and release are dropped.
    if (event->type() == QEvent::KeyPress) {
        emit keyPressed(event);
    } else if (event->type() == QEvent::KeyRelease) {
        emit keyReleased(event);
    }
}

void TFEV::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event);
}

void TFEV::keyReleaseEvent(QKeyEvent* event) {
    emit keyReleased(event);
}

bool TFEV::mayClose() {
    const std::string name = filePath_.filename().string();
    // An unmodified drawing named "En attente 2.vtg" still asks, because it has never been saved
    // under a name.
    if (!modified_ && !std::string_view(name).starts_with(kWaitingPrefix)) {
        return true;
    }
    const QString question =
        lookup_(kSaveQuestionEntry) + ' ' + QString::fromStdString(name) + QStringLiteral(" ?");
    QMessageBox box(QMessageBox::Question, lookup_(0), question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    switch (box.exec()) {
    case QMessageBox::Yes:
        // Without a save hook, Yes keeps the window open.
        return saveHook_ && saveHook_(*this);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TFEV::closeEvent(QCloseEvent* event) {
    if (mayClose()) {
        // The history is emptied only when the close is accepted.
        history_.Clear();
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace editor
