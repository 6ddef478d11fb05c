/*
 * Attaches event filters to line edits: one judges each printable key by a chosen rule and lets it
 * through, types a replacement or drops it, and the other rewrites the text by FieldTextOnLeaving
 * when the field loses focus. Each filter is made a child of its field, so it is deleted with the
 * field.
 */
#include "viewer/ui/field_rules.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace viewer {

namespace {

class KeyRuleFilter : public QObject {
public:
    KeyRuleFilter(QLineEdit* edit, KeyRule rule) : QObject(edit), rule_(rule) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Editing and moving keys (arrows, delete, shortcuts) carry no printable text.
        if (text.size() != 1 || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier)) {
            return false;
        }
        const char16_t u = text.at(0).unicode();
        // A character outside ASCII reaches the rule as 0x7F, so such a key is never let through
        // as typed; the rule can only replace it or drop it.
        const char c = u < 128 ? static_cast<char>(u) : '\x7F';
        char replaced = 0;
        switch (rule_) {
        case KeyRule::SizeField:
            replaced = SizeFieldKey(c);
            break;
        case KeyRule::PercentField:
            replaced = PercentFieldKey(c);
            break;
        case KeyRule::ImageName:
            replaced = ImageNameKey(c);
            break;
        }
        // An ASCII key the rule returns unchanged goes on to the field, which handles it normally.
        if (replaced == c && u < 128) {
            return false;
        }
        if (replaced != 0) {
            // The replacement is inserted at the cursor, and textEdited is emitted so anything
            // listening for typed edits reacts as if this key had been typed.
            static_cast<QLineEdit*>(watched)->insert(QString(QLatin1Char(replaced)));
            emit static_cast<QLineEdit*>(watched)->textEdited(static_cast<QLineEdit*>(watched)->text());
        }
        // Either way the original key is consumed; a rule that returns 0 drops it.
        return true;
    }

private:
    KeyRule rule_;
};

class LeavingRuleFilter : public QObject {
public:
    LeavingRuleFilter(QLineEdit* edit, FieldKind kind) : QObject(edit), kind_(kind) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            auto* edit = static_cast<QLineEdit*>(watched);
            const std::string text = FieldTextOnLeaving(kind_, edit->text().toStdString());
            // The text is written back only when the rule changed it.
            if (QString::fromStdString(text) != edit->text()) {
                edit->setText(QString::fromStdString(text));
            }
        }
        // Returning false lets the field still handle its own focus loss.
        return false;
    }

private:
    FieldKind kind_;
};

} // namespace

void BindKeyRule(QLineEdit* edit, KeyRule rule) {
    edit->installEventFilter(new KeyRuleFilter(edit, rule));
}

void BindLeavingRule(QLineEdit* edit, FieldKind kind) {
    edit->installEventFilter(new LeavingRuleFilter(edit, kind));
}

} // namespace viewer
