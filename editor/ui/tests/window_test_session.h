#pragma once
// What the window tests share: a main window on a temporary base folder, and
// answering the message box the code under test is about to show.

#include "editor/ui/tfev.h"
#include "editor/ui/tfp.h"

#include "common/testing/temp_folder.h"
#include "common/widgets/lang_translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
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

// A new drawing through "Nouveau", once its window's picture has its size.
inline TFEV* NewDrawing(TFP& window) {
    window.action(ActionId::unFH01_nw)->trigger();
    TFEV* made = window.context().activeDrawing();
    if (!QTest::qWaitFor([made] { return !made->picture().isNull(); })) {
        qWarning("the drawing's picture was never sized");
    }
    return made;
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

// The label of an undo step, from the language table.
inline QString OperationLabel(const EditorContext& context, int operation) {
    return common::LangQString(context.lang().opNames.Find(operation).value_or("?"));
}

inline QStringList OperationLabels(const EditorContext& context, std::initializer_list<int> newestFirst) {
    QStringList texts;
    for (const int operation : newestFirst) {
        texts.append(OperationLabel(context, operation));
    }
    return texts;
}

// The "Annuler..." list of `window`, newest first, without its last
// `leftOut` entries (the drawing's first state, and its placeholder).
inline QStringList UndoListLabels(const QWidget& window, int leftOut = 1) {
    auto* list = window.findChild<QComboBox*>("tsxh_cbAnn");
    QStringList labels;
    for (int i = 0; i + leftOut < list->count(); ++i) {
        labels.append(list->itemText(i));
    }
    return labels;
}

inline QMdiSubWindow* subWindowOf(TFEV* drawing) {
    return qobject_cast<QMdiSubWindow*>(drawing->parentWidget());
}

} // namespace editor::testing
