// S_QUAERO, the search program of the armorial collection.
#include "search/ui/shell/squaero_pages.h"
#include "search/ui/shell/squaero_window.h"

#include "common/base_folder.h"
#include "common/widgets/qt_translations.h"

#include <QApplication>
#include <QMessageBox>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Qt requires this attribute to be set before the QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("S_QUAERO_W");
    common::InstallQtTranslations("fr");
    // Skips argv[0], the program path.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const common::StartArguments parsed = common::ParseStartArguments(arguments);
    // Any parse error, or any leftover operand such as "s-quaero foo", shows the error or the
    // usage line and exits with status 2.
    if (!parsed.error.empty() || !parsed.operands.empty()) {
        QMessageBox::warning(nullptr, "S_QUAERO",
                             parsed.error.empty() ? QString("Utilisation : s-quaero [--base DOSSIER]")
                                                  : QString::fromStdString(parsed.error));
        return 2;
    }
    search::ui::SquaeroWindow window(
        common::BaseFolderFromEnvironment(parsed.base, search::ui::kProgramName));
    // The pages object must exist before startUp, so that its catalogue load and its
    // databaseLoaded connection are in place when loading begins.
    search::ui::SquaeroPages pages(window);
    // startUp returns a message only on failure; the program then exits with status 1.
    if (const auto failure = window.startUp()) {
        QMessageBox::critical(nullptr, "S_QUAERO", *failure);
        return 1;
    }
    return app.exec();
}
