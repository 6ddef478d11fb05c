/*
 * Shows modal boxes titled TRAMEL over the main window; each blocks in exec() until it is
 * answered.
 */
#include "editor/ui/message_box.h"

#include "editor/ui/editor_context.h"

#include <QMainWindow>
#include <QMessageBox>

namespace editor {
namespace {

const QString kTitle = QStringLiteral("TRAMEL");

} // namespace

void Inform(const EditorContext& context, const std::string& text) {
    QMessageBox box(QMessageBox::Information, kTitle, QString::fromStdString(text), QMessageBox::Ok,
                    context.window());
    box.exec();
}

bool AskYesNo(const EditorContext& context, const std::string& text) {
    QMessageBox box(QMessageBox::Question, kTitle, QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, context.window());
    // Any result but Yes, including closing the box, counts as No.
    return box.exec() == QMessageBox::Yes;
}

} // namespace editor
