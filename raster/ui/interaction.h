#pragma once
// The questions, messages and print dialog of the main window, behind
// functions that tests replace.

#include <QMessageBox>

#include <functional>

class QPrinter;
class QWidget;

namespace raster {

struct Interaction {
    // A question; returns the button chosen.
    std::function<QMessageBox::StandardButton(QWidget*, const QString&, QMessageBox::StandardButtons)> ask;
    // An information box.
    std::function<void(QWidget*, const QString&)> inform;
    // The platform's print dialog on `printer`; false when cancelled.
    std::function<bool(QWidget*, QPrinter&)> choosePrinter;
    // The platform's folder dialog starting at `start`; empty when cancelled.
    std::function<QString(QWidget*, const QString& start)> chooseFolder;
    // Screen capture: whether Print Screen is down, and the screen picture.
    std::function<bool()> printScreenSeen;
    std::function<QImage()> grabScreen;

    // Message boxes captioned "PINCELLO" and the platform's print dialog.
    static Interaction Platform();
};

} // namespace raster
