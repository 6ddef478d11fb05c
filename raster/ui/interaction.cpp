#include "raster/ui/interaction.h"

#include <QPrintDialog>
#include <QPrinter>

namespace raster {

Interaction Interaction::Platform() {
    Interaction i;
    i.ask = [](QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons) {
        return QMessageBox::question(parent, "PINCELLO", text, buttons);
    };
    i.inform = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, "PINCELLO", text);
    };
    i.choosePrinter = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return i;
}

} // namespace raster
