#pragma once
// The controls of the image export (the export section under the file panel)
// and of the print page opIMPR: sizes, percentages, frame and, for the
// print, margins, centring, full page, orientation and the resolution ratio.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace editor {

// The size fields both pages share.
struct SizeControls {
    QLineEdit* tl = nullptr; // rendered width (read-only)
    QLineEdit* th = nullptr;
    QLineEdit* sl = nullptr; // output width
    QLineEdit* sh = nullptr;
    QComboBox* percentList = nullptr;
    QLineEdit* percent = nullptr;
    QSpinBox* frameWidth = nullptr;
    QPushButton* frameColour = nullptr;
    QPushButton* addFrame = nullptr; // "Ajouter"
};

class ExportSection : public QWidget {
    Q_OBJECT
public:
    explicit ExportSection(QWidget* parent);
    QComboBox* format = nullptr;    // tsxc_EnrFo
    QSlider* quality = nullptr;     // tkbJPG
    QLabel* qualityLabel = nullptr; // lbvJPG
    SizeControls sizes;
};

class PrintPage : public QWidget {
    Q_OBJECT
public:
    explicit PrintPage(QWidget* page);
    SizeControls sizes;
    QLineEdit* marginTop = nullptr; // edImpMH
    QLineEdit* marginLeft = nullptr;
    QLineEdit* marginBottom = nullptr;
    QLineEdit* marginRight = nullptr;
    QCheckBox* centreH = nullptr;
    QCheckBox* centreV = nullptr;
    QCheckBox* fullPage = nullptr;
    QRadioButton* portrait = nullptr;
    QRadioButton* landscape = nullptr;
    QLineEdit* ratio = nullptr; // edCM
    QPushButton* print = nullptr;
    QPushButton* back = nullptr; // "Annuler", then "Revenir au dessin"
};

} // namespace editor
