// pincello [--base DIR]: the raster capture and retouch editor. Its folders
// (tempi/, images/) live under DIR, else under $XDG_DATA_HOME/pincello
// (~/.local/share/pincello).
#include "common/base_folder.h"
#include "common/widgets/qt_translations.h"
#include "raster/core/raster_folders.h"
#include "raster/ui/tfp.h"

#include <QApplication>
#include <QMessageBox>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("PINCELLO - Retouche d'image");
    // PINCELLO speaks French: so do Qt's own buttons and dialogs.
    common::InstallQtTranslations("fr");
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const common::StartArguments parsed = common::ParseStartArguments(arguments);
    if (!parsed.error.empty() || !parsed.operands.empty()) {
        QMessageBox::warning(nullptr, "PINCELLO",
                             parsed.error.empty() ? QString("Utilisation : pincello [--base DOSSIER]")
                                                  : QString::fromStdString(parsed.error));
        return 2;
    }
    raster::StartOptions options;
    options.base = raster::RasterBaseFolder(parsed.base);
    raster::TFP window(options);
    window.showAtStart();
    return app.exec();
}
