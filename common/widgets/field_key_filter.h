#pragma once
// The key filter of the edit fields, shared by every window: each character
// typed into a field goes through a character rule (common/key_filters.h and
// the programs' own rules) before the field sees it.

#include <QObject>

class QEvent;
class QLineEdit;

namespace common {

class FieldKeyFilter : public QObject {
    Q_OBJECT
public:
    // Maps a typed character (Windows-1252) to the one entered; 0 drops the key.
    using Rule = char (*)(char);
    // What an empty field takes before the first typed character.
    enum class WhenEmpty { Nothing, Zero };

    // Filters the keys of `field`, which owns the filter. A character the rule
    // keeps is typed as usual; one it replaces enters the replacement, the
    // field reporting the edit as if typed; one it maps to 0 is dropped.
    // Editing and moving keys (backspace, delete, arrows) and Ctrl shortcuts
    // are not filtered. A character outside Windows-1252 reaches
    // the rule as "?".
    FieldKeyFilter(QLineEdit* field, Rule rule, WhenEmpty whenEmpty = WhenEmpty::Nothing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    Rule rule_;
    WhenEmpty whenEmpty_;
};

} // namespace common
