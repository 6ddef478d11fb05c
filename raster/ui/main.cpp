// PINCELLO, the raster capture and retouch editor.
#include "raster/ui/tfp.h"

#include <QApplication>
#include <QDir>

#include <unistd.h>

int main(int argc, char** argv) {
    // The help browser's sandbox cannot run as root (tests, CI).
    if (::geteuid() == 0) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("PINCELLO - Retouche d'image");
    raster::StartOptions options;
    options.base = QDir::currentPath().toStdString();
    raster::TFP window(options);
    window.showMaximized();
    return app.exec();
}
