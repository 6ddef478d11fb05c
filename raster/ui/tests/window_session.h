#pragma once
// The raster window tests' session: a main window on a fresh base folder,
// whose questions, messages, folder and print dialogs, Print Screen key and
// screen picture are answered by the test.

#include "raster/ui/tfp.h"

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace raster::testing {

struct WindowSession {
    QTemporaryDir base;
    QStringList messages;
    QList<QMessageBox::StandardButton> answers; // given in turn; `lastAnswer` when none is left
    QMessageBox::StandardButton lastAnswer = QMessageBox::Yes;
    QStringList questions;
    QString pdf;                // the print dialog prints to this PDF file; cancelled when empty
    QString folder;             // the folder dialog's answer
    bool keyDown = false;       // Print Screen
    bool modalMessages = false; // each message also shows a real modal box, closed at once
    std::unique_ptr<TFP> window;
};

struct WindowStart {
    bool contactServers = false;
    QByteArray serverSettings; // written as the base folder's serveur.ini first, when given
    QMessageBox::StandardButton lastAnswer = QMessageBox::Yes;
    bool show = true; // resized to 1400 x 900 and shown
};

// Null when the settings file cannot be written.
std::unique_ptr<WindowSession> StartWindow(const WindowStart& start = {});

// A picture file in the session's images folder: white with a black square.
QString WritePicture(const WindowSession& session, const QString& name, QSize size);

} // namespace raster::testing
