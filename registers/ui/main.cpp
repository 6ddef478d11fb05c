// KORVANDEL, the browser of the register collection.
#include "registers/ui/korvandel_window.h"

#include "common/base_folder.h"
#include "common/widgets/qt_translations.h"

#include <QApplication>
#include <QMessageBox>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Qt needs this attribute set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Korvandel");
    common::InstallQtTranslations("fr");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const common::StartArguments parsed = common::ParseStartArguments(arguments);
    // A parse error shows its own text, and leftover operands show the usage line; both exit with
    // 2, while exit code 1 is kept for a data folder that cannot be made.
    if (!parsed.error.empty() || !parsed.operands.empty()) {
        QMessageBox::warning(nullptr, "KORVANDEL",
                             parsed.error.empty() ? QString("Utilisation : korvandel [--base DOSSIER]")
                                                  : QString::fromStdString(parsed.error));
        return 2;
    }
    registers::KorvandelWindow window(
        common::BaseFolderFromEnvironment(parsed.base, registers::kKorvandelProgram));
    // A null result means the start-up goes on; the window shows itself after the index loads,
    // inside app.exec.
    if (const auto failure = window.startUp()) {
        QMessageBox::critical(nullptr, "KORVANDEL", *failure);
        return 1;
    }
    return app.exec();
}
