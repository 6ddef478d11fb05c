#pragma once
// Cropping ("Détourage"): the crop controls of the right-hand panel (FREC)
// and the preview of the centre panel (tshFREC) with its four guide lines.
// The positions, sizes and the rebuilt picture come from raster::CropState.

#include "raster/core/crop.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;

namespace raster {

// The picture fitted into the crop panel with the four lime edge lines.
class CropPreviewView : public QWidget {
    Q_OBJECT
public:
    explicit CropPreviewView(QWidget* parent = nullptr);
    void setPicture(const QImage& picture, const CropState* state, const CropPreview& preview);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    const CropState* state_ = nullptr;
    CropPreview preview_;
};

class CropPage : public QWidget {
    Q_OBJECT
public:
    CropPage(CropPreviewView* view, QWidget* parent = nullptr);

    // Starts on a picture: positions at 0, the preview fitted into the view.
    void start(const QImage& picture);
    void clear();
    const std::optional<CropState>& state() const { return state_; }
    // One click of a nudge button: the position moves by the step (sign +1 or -1).
    void nudge(CropEdge edge, int sign);
    // "Définir".
    void automatic();
    QComboBox* stepList() const { return cbMAN_; }
    QComboBox* marginList() const { return cbRAM_; }
    QLineEdit* newWidthField() const { return edTEL_; }
    QLineEdit* newHeightField() const { return edTEH_; }

signals:
    void validateRequested();
    void cancelRequested();

private:
    void showState();

    CropPreviewView* view_;
    QImage picture_;
    std::optional<CropState> state_;
    CropPreview preview_;
    QComboBox* cbMAN_ = nullptr;
    QComboBox* cbRAM_ = nullptr;
    QLineEdit* edTAL_ = nullptr;
    QLineEdit* edTAH_ = nullptr;
    QLineEdit* edTEL_ = nullptr;
    QLineEdit* edTEH_ = nullptr;
};

} // namespace raster
