#pragma once
// The parameters panel pnPARA: the interface language, the blur coefficient
// and "Appliquer".

#include <QWidget>

class QComboBox;
class QPushButton;

namespace viewer {

class ParametersPanel : public QWidget {
    Q_OBJECT
public:
    explicit ParametersPanel(QWidget* parent = nullptr);

    QComboBox* cbLG;
    QComboBox* cbPreFlou;
    QPushButton* btvaLA;
};

} // namespace viewer
