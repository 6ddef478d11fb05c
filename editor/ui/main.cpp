// tramel [--base DIR] [DRAWING.vtg]: the drawing editor. Its folders live
// under DIR, else under $XDG_DATA_HOME/tramel (~/.local/share/tramel).
#include "editor/ui/start_options.h"
#include "editor/ui/tfp.h"

#include "common/widgets/qt_translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tramel"));
    common::InstallQtTranslations("fr");
    const QStringList arguments = QApplication::arguments().mid(1);
    editor::StartOptions options = editor::ParseStartOptions(arguments);
    if (const auto interval = editor::RecoveryIntervalFromEnvironment()) {
        options.recoveryInterval = *interval;
    }
    editor::TFP window(std::move(options));
    window.showMaximized();
    return app.exec();
}
