/*
 * Builds the real implementations behind Interaction: Qt message boxes and dialogs captioned
 * "PINCELLO", the shared Print Screen key check and a grab of the primary screen.
 */
#include "raster/ui/interaction.h"

#include "raster/ui/panels/capture_page.h"

#include "common/widgets/print_screen_key.h"

#include <QFileDialog>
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
        // The dialog edits the caller's printer in place. Only Accepted counts, so a closed dialog
        // reports false.
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    i.chooseFolder = [](QWidget* parent, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, "PINCELLO", start);
    };
    // Plain functions convert directly to the std::function members.
    i.printScreenSeen = common::PrintScreenKeyDown;
    i.grabScreen = GrabPrimaryScreen;
    return i;
}

} // namespace raster
