#pragma once
// A pair of small up and down buttons beside a field (the zoom's spin
// buttons), without a field of their own.

#include <QWidget>

class QToolButton;

namespace editor {

class SpinButtons : public QWidget {
    Q_OBJECT
public:
    explicit SpinButtons(const QString& name, QWidget* parent = nullptr);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void stepped(bool up);

private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace editor
