#pragma once
// What the window tests share: a main window on a temporary base folder, and
// answering the message box the code under test is about to show.

#include "editor/ui/tfev.h"
#include "editor/ui/tfp.h"

#include "common/testing/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <memory>

namespace editor::testing {

struct Session {
    common::TempFolder base{"tramel-window"};
    std::unique_ptr<TFP> window;
};

inline StartOptions optionsFor(const Session& s, bool contactServers = false) {
    StartOptions options;
    options.base = s.base.path();
    options.contactServers = contactServers;
    return options;
}

inline void show(Session& s, StartOptions options) {
    s.window = std::make_unique<TFP>(std::move(options));
    s.window->resize(1400, 900);
    s.window->show();
}

inline std::unique_ptr<Session> start(bool contactServers = false) {
    auto s = std::make_unique<Session>();
    show(*s, optionsFor(*s, contactServers));
    return s;
}

// Answers the next message box with `answer`, noting its text.
inline void answerNextBox(QMessageBox::StandardButton answer, QString* text) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            poll->deleteLater();
            box->button(answer)->click();
        }
    });
    poll->start(10);
}

inline QMdiSubWindow* subWindowOf(TFEV* drawing) {
    return qobject_cast<QMdiSubWindow*>(drawing->parentWidget());
}

} // namespace editor::testing
