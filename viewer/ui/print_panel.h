#pragma once
// The print panel pnIMPR: rendered and output sizes, percentage, margins,
// centring and full-page boxes, orientation, screen/printer ratio and the
// print button.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace viewer {

class PrintPanel : public QWidget {
    Q_OBJECT
public:
    explicit PrintPanel(QWidget* parent = nullptr);

    QLineEdit* edImpTL;
    QLineEdit* edImpTH;
    QLineEdit* edImpSL;
    QLineEdit* edImpSH;
    QComboBox* cbImpPC;
    QLineEdit* edImpPC;
    QLineEdit* edImpMH;
    QLineEdit* edImpMG;
    QLineEdit* edImpMB;
    QLineEdit* edImpMD;
    QCheckBox* ckCenH;
    QCheckBox* ckCenV;
    QCheckBox* ckPP;
    QGroupBox* rgOri;
    QRadioButton* portrait;
    QRadioButton* landscape;
    QLineEdit* edCM;
    QPushButton* btImp;
};

} // namespace viewer
