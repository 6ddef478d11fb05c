#pragma once
// The capture settings page (on_Pprepa) of the right-hand panel.

#include "raster/core/screen_capture.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace raster {

class CapturePage : public QWidget {
    Q_OBJECT
public:
    explicit CapturePage(QWidget* parent = nullptr);

    QPushButton* folderButton() const { return bt200_; }
    QLineEdit* nameField() const { return edNameFch_; }
    QComboBox* widthList() const { return ckc_; }
    QLineEdit* startField() const { return edrg_; }
    QCheckBox* autoRecord() const { return ckEnrAutom_; }
    void showFolder(const QString& folder);
    // The settings read from the page (folders filled in by the caller).
    CaptureSettings settings() const;

signals:
    void folderRequested();
    // The start number field changed: n is its value (1 when not a number).
    void startNumberChanged(int n);

private:
    QPushButton* bt200_ = nullptr;
    QLabel* folder_ = nullptr;
    QLineEdit* edNameFch_ = nullptr;
    QComboBox* ckc_ = nullptr;
    QLineEdit* edrg_ = nullptr;
    QCheckBox* ckEnrAutom_ = nullptr;
};

// A picture of the whole primary screen.
QImage GrabPrimaryScreen();

} // namespace raster
