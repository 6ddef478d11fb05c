// PINCELLO, the raster capture and retouch editor.
#include "common/widgets/qt_translations.h"
#include "raster/ui/tfp.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("PINCELLO - Retouche d'image");
    // PINCELLO speaks French: so do Qt's own buttons and dialogs.
    common::InstallQtTranslations("fr");
    raster::StartOptions options;
    options.base = QDir::currentPath().toStdString();
    raster::TFP window(options);
    window.showAtStart();
    return app.exec();
}
