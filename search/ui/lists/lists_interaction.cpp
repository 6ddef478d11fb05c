/*
 * Builds the default ListsInteraction, whose functions open Qt's standard modal boxes captioned
 * kCaption and the print dialog; each call blocks until the user answers.
 */
#include "search/ui/lists/lists_interaction.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace search::ui {
namespace {

const QString kCaption = QStringLiteral("S_QUAERO");

} // namespace

ListsInteraction ListsInteraction::Platform() {
    ListsInteraction i;
    i.ask = [](QWidget* parent, const QString& text) {
        // Only Yes gives true; No or closing the box gives false.
        return QMessageBox::question(parent, kCaption, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    i.inform = [](QWidget* parent, const QString& text) { QMessageBox::information(parent, kCaption, text); };
    i.warn = [](QWidget* parent, const QString& text) { QMessageBox::warning(parent, kCaption, text); };
    i.choosePrinter = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        // The dialog writes the chosen settings into `printer` itself; a cancelled dialog gives
        // false.
        return dialog.exec() == QDialog::Accepted;
    };
    return i;
}

} // namespace search::ui
