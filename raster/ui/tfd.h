#pragma once
// A document window (TFD): one image in a scroll box inside the main
// window's client area. It owns its document for its whole life.

#include "raster/core/raster_document.h"

#include <QWidget>

#include <functional>
#include <memory>

class QScrollArea;

namespace raster {

class ImageControl;

class TFD : public QWidget {
    Q_OBJECT
public:
    TFD(std::unique_ptr<RasterDocument> document, QWidget* parent = nullptr);
    ~TFD() override;

    RasterDocument& document() { return *document_; }
    const RasterDocument& document() const { return *document_; }
    ImageControl* imageControl() const { return control_; }

    // Asked before the window closes; false keeps it open.
    void setCloseGuard(std::function<bool(TFD&)> guard) { closeGuard_ = std::move(guard); }

    // Shows the image again after its pixels changed.
    void refresh();
    // Applies the document's zoom level: control size and scroll range, back
    // to the top-left corner.
    void applyZoom();
    // The size of the image after a change of size (undo of a crop).
    void imageResized();

signals:
    void closed(TFD* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<RasterDocument> document_;
    QScrollArea* scroll_ = nullptr;
    ImageControl* control_ = nullptr;
    std::function<bool(TFD&)> closeGuard_;
};

} // namespace raster
