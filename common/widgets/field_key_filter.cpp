#include "common/widgets/field_key_filter.h"

#include "common/cp1252.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace common {
namespace {

// The one character a key types, or nothing for keys that carry no printable
// character (editing, moving) and for Ctrl shortcuts. A character typed with
// Alt is filtered like any other: the field would take it as typed.
std::optional<QChar> typedCharacter(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.size() != 1 || !text.at(0).isPrint() || (key.modifiers() & Qt::ControlModifier)) {
        return std::nullopt;
    }
    return text.at(0);
}

} // namespace

FieldKeyFilter::FieldKeyFilter(QLineEdit* field, Rule rule, WhenEmpty whenEmpty)
    : QObject(field), field_(field), rule_(rule), whenEmpty_(whenEmpty) {
    field->installEventFilter(this);
}

bool FieldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress || field_->isReadOnly()) {
        return false;
    }
    const std::optional<QChar> typed = typedCharacter(*static_cast<QKeyEvent*>(event));
    if (!typed) {
        return false;
    }
    if (whenEmpty_ == WhenEmpty::Zero && field_->text().isEmpty()) {
        field_->insert(QStringLiteral("0"));
    }
    const std::optional<unsigned char> byte = UnicodeToCp1252(typed->unicode());
    const char entered = rule_(static_cast<char>(byte.value_or('?')));
    if (byte && entered == static_cast<char>(*byte)) {
        return false; // kept: the field types it itself
    }
    if (entered != 0) {
        // insert() reports the edit (textEdited) as typing would.
        field_->insert(QString(QChar(Cp1252ToUnicode(static_cast<unsigned char>(entered)))));
    }
    return true;
}

} // namespace common
