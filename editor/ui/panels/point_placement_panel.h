#pragma once
// The controls of the point alignment and placement page opALE2: its title,
// a button for each alignment and spacing command, the two position fields
// of the selected point and the "Appliquer" button of the placement.

#include <QWidget>

#include <optional>
#include <vector>

class QAction;
class QLineEdit;

namespace editor {

class PointPlacementPanel : public QWidget {
    Q_OBJECT
public:
    PointPlacementPanel(const std::vector<QAction*>& arrangeActions, QAction* apply, QWidget* parent);

    QLineEdit* xField() const { return x_; }
    QLineEdit* yField() const { return y_; }
    // Shows a position in the fields, rounded to two decimals; empty fields
    // when there is none.
    void showPosition(std::optional<double> x, std::optional<double> y);

private:
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
};

} // namespace editor
