// tramel-visuel [FOLDER | DRAWING]: the drawing viewer. The open and save
// folders start at FOLDER (its drawings listed at once), at the folder of
// DRAWING (which is opened), or at the current folder.
// The window starts in the language of the last run and installs Qt's own
// texts (message box buttons, dialogs) in that language.
#include "viewer/ui/viewer_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tramel-visuel"));
    const QStringList args = QApplication::arguments();
    const QFileInfo given(args.size() > 1 ? args.at(1) : QString());
    QString folder = QDir::currentPath();
    if (given.isDir()) {
        folder = given.absoluteFilePath();
    } else if (given.isFile()) {
        folder = given.absolutePath();
    }
    viewer::ViewerWindow window(folder);
    window.show();
    if (given.isDir()) {
        window.FICH_OuvrirTrace(true);
    } else if (given.isFile()) {
        window.openFromFolder(given.fileName());
    }
    return app.exec();
}
