#pragma once
// The print page (on_Pimpr): output size, margins, centring, full page,
// orientation and the ratio of printer dots per screen pixel.

#include "raster/core/print_layout.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace raster {

class OutputSizeFields;

class PrintPage : public QWidget {
    Q_OBJECT
public:
    explicit PrintPage(QWidget* parent = nullptr);

    // The picture size fields and both outputs take the picture's size.
    void setPicture(QSize picture);

    // What reading the fields gave: the settings, or why nothing is printed.
    enum class Reading { Ok, FieldNotWhole, RatioNotWhole };
    Reading read(PrintSettings& settings, QString* badRatio = nullptr) const;
    bool landscape() const;

    OutputSizeFields& sizes() const { return *sizes_; }
    QLineEdit* margin(int i) const { return margins_[i]; } // top, left, bottom, right
    QLineEdit* ratioField() const { return edCM_; }
    QCheckBox* centreAcross() const { return ckCenH_; }
    QCheckBox* centreDown() const { return ckCenV_; }
    QCheckBox* fullPage() const { return ckImprPP_; }
    QRadioButton* landscapeButton() const { return landscape_; }

signals:
    void printRequested();
    void cancelRequested();

private:
    OutputSizeFields* sizes_ = nullptr;
    QLineEdit* margins_[4] = {};
    QCheckBox* ckCenH_ = nullptr;
    QCheckBox* ckCenV_ = nullptr;
    QCheckBox* ckImprPP_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QLineEdit* edCM_ = nullptr;
};

} // namespace raster
