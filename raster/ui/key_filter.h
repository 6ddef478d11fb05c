#pragma once
// Character filters of the edit fields: a typed character the field refuses
// is replaced by another ("0") before the field sees it.

#include <QObject>

#include <functional>

class QLineEdit;

namespace raster {

class CharacterFilter : public QObject {
    Q_OBJECT
public:
    // `filter` maps a typed character to the one entered; `zeroWhenEmpty`
    // puts "0" into an empty field before the key.
    CharacterFilter(QLineEdit* field, std::function<char(char)> filter, bool zeroWhenEmpty = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    std::function<char(char)> filter_;
    bool zeroWhenEmpty_;
};

} // namespace raster
