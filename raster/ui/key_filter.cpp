/*
 * Filters key presses on one line edit. A press that yields one printable character is replaced by
 * the filter's mapped character, inserted directly, and the field's own handling is skipped.
 */
#include "raster/ui/key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace raster {

// Giving the field as parent deletes the filter along with the field.
CharacterFilter::CharacterFilter(QLineEdit* field, std::function<char(char)> filter, bool zeroWhenEmpty)
    : QObject(field), field_(field), filter_(std::move(filter)), zeroWhenEmpty_(zeroWhenEmpty) {
    field->installEventFilter(this);
}

bool CharacterFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Control characters, multi-character text and Ctrl or Alt combinations pass through to the
    // field unchanged.
    if (text.size() != 1 || text[0].unicode() < 32 ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false; // editing and navigation keys, shortcuts
    }
    if (zeroWhenEmpty_ && field_->text().isEmpty()) {
        field_->insert("0");
    }
    const char16_t typed = text[0].unicode();
    // Characters outside ASCII never reach the filter and are entered as '0'.
    const char entered = typed < 128 ? filter_(static_cast<char>(typed)) : '0';
    field_->insert(QString(QChar(entered)));
    // Returning true consumes the key, so the field never inserts the typed character itself.
    return true;
}

} // namespace raster
