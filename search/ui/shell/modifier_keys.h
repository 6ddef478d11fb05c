#pragma once
// Records the Ctrl and Shift keys as they are pressed and released anywhere
// in the program's windows: the detailed result file is written when both
// are held while its file is created.

#include <QObject>

namespace search::ui {

class ModifierKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool controlDown() const { return control_; }
    bool shiftDown() const { return shift_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool control_ = false;
    bool shift_ = false;
};

} // namespace search::ui
