#pragma once
// The controls of the preferences page opPREF: the colour shapes and their
// "Par défaut" buttons, the lists, the check boxes, the frame widths, the
// five folders with their "activer" boxes and buttons, "Valider" and
// "Annuler". The page only holds them; the preferences controller fills and
// reads them.

#include "editor/core/preferences/preferences.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace editor {

class SpinButtons;

// A colour shape that reports a left click.
class PreferenceShape : public QFrame {
    Q_OBJECT
public:
    PreferenceShape(const char* name, QWidget* parent);
    void setColour(std::int32_t colour);
    std::int32_t colour() const { return colour_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::int32_t colour_ = 0;
};

// A frame width: its field and spin buttons.
struct FrameWidthControls {
    QLineEdit* field = nullptr;  // tsxh_edce, tsxh_edci
    SpinButtons* spin = nullptr; // upCaen, upCaim
};

// One folder kind: "activer", the folder field and the button that chooses it.
struct FolderControls {
    QCheckBox* active = nullptr;   // tsxc_dv1 .. tsxc_dv5
    QLineEdit* folder = nullptr;   // eddov1 .. eddov5
    QPushButton* choose = nullptr; // tsxc_btV01 .. tsxc_btV05
};

class PreferencesPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesPage(QWidget* page);

    PreferenceShape* workArea = nullptr;      // shZonT
    PreferenceShape* previewLine = nullptr;   // shTApe
    PreferenceShape* currentLines = nullptr;  // shTsel
    PreferenceShape* otherLayers = nullptr;   // shTaut
    PreferenceShape* associated = nullptr;    // shTass
    PreferenceShape* gridMain = nullptr;      // tsxh_shG1
    PreferenceShape* gridSecondary = nullptr; // tsxh_shG2
    PreferenceShape* exportFrame = nullptr;   // tsxh_CoT6
    PreferenceShape* printFrame = nullptr;    // tsxh_CoT7
    // "Par défaut": work area, current lines, associated, other layers, preview line, grid.
    QPushButton* defaultWorkArea = nullptr;
    QPushButton* defaultCurrentLines = nullptr;
    QPushButton* defaultAssociated = nullptr;
    QPushButton* defaultOtherLayers = nullptr;
    QPushButton* defaultPreviewLine = nullptr;
    QPushButton* defaultGrid = nullptr;

    QComboBox* blur = nullptr;         // cbPreFlou
    QComboBox* recentFiles = nullptr;  // cbPreFich
    QComboBox* previewWidth = nullptr; // cbTAPv
    QComboBox* weld = nullptr;         // cbPrefSoud
    QComboBox* subdivisions = nullptr; // cbPrefSus
    QComboBox* gridSpacing = nullptr;  // cbPrefDqp

    QCheckBox* omitBackgroundInfo = nullptr; // tsxc_ckNED
    QCheckBox* mainToolbar = nullptr;        // tsxc_ckBOH
    QCheckBox* secondaryToolbars = nullptr;  // tsxc_ckBOV
    QCheckBox* secondaryGrid = nullptr;      // tsxc_ckQSE
    QCheckBox* oneBackground = nullptr;      // tsxc_ckimun

    FrameWidthControls exportWidth; // "Cadre d'enregistrement :"
    FrameWidthControls printWidth;  // "Cadre d'impression :"

    std::array<FolderControls, kFolderKinds> folders;

    QPushButton* validate = nullptr; // tsxc_btVAL
    QPushButton* cancel = nullptr;   // tsxc_btANN
};

} // namespace editor
