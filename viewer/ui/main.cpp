// tramel-visuel [FOLDER]: the drawing viewer. The open and save folders start
// at FOLDER, or at the current folder.
#include "viewer/ui/viewer_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tramel-visuel"));
    const QStringList args = QApplication::arguments();
    QString folder = QDir::currentPath();
    if (args.size() > 1 && QFileInfo(args.at(1)).isDir()) {
        folder = QDir(args.at(1)).absolutePath();
    }
    viewer::ViewerWindow window(folder);
    window.show();
    if (args.size() > 1 && QFileInfo(args.at(1)).isDir()) {
        // Started on a folder: its drawings are listed at once.
        window.FICH_OuvrirTrace(true);
    }
    return app.exec();
}
