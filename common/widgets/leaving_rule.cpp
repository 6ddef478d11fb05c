/*
 * Attaches to a line edit a filter that rewrites its text through FieldTextOnLeaving when the edit
 * loses focus; the event itself always passes on.
 */
#include "common/widgets/leaving_rule.h"

#include <QEvent>
#include <QLineEdit>

namespace common {

namespace {

class LeavingRuleFilter : public QObject {
public:
    LeavingRuleFilter(QLineEdit* edit, FieldKind kind) : QObject(edit), kind_(kind) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            auto* edit = static_cast<QLineEdit*>(watched);
            const std::string text = FieldTextOnLeaving(kind_, edit->text().toStdString());
            // Comparing first avoids a needless setText and its textChanged signal when the rule
            // keeps the text unchanged.
            if (QString::fromStdString(text) != edit->text()) {
                edit->setText(QString::fromStdString(text));
            }
        }
        return false;
    }

private:
    FieldKind kind_;
};

} // namespace

void BindLeavingRule(QLineEdit* edit, FieldKind kind) {
    edit->installEventFilter(new LeavingRuleFilter(edit, kind));
}

} // namespace common
