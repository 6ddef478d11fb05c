#pragma once
// The two colour panels: the floating chooser pn_ChxCol (48 slots, the
// colour field, the current colour's controls, the colour picture, "Fermer"
// and "Annuler") and the zone-colouring page opZONA2 (21 slots, the current
// colour, "Transparence", "Opacité", the options and the page's commands).
// They only lay out their controls; the colour controller gives them life.

#include "editor/ui/panels/colour_widgets.h"

#include <QWidget>

#include <vector>

class QAction;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace editor {

class ColourChooser : public QWidget {
    Q_OBJECT
public:
    explicit ColourChooser(QWidget* parent);

    std::vector<ColourSlot*> swatches;
    ColourFieldView* field;
    ColourControls* controls;
    ColourPicture* picture;
    QPushButton* defaultPalette;
    QPushButton* personalPalette;
    QPushButton* savePalette;
    QPushButton* close;
    QPushButton* cancel;

signals:
    // The window's own close box acts as "Fermer".
    void closeAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
};

class ColouringPage : public QWidget {
    Q_OBJECT
public:
    // `actions`: the page's commands shown as buttons (pipette, removal,
    // saving the palette, "Initialiser", "Annuler", "Refaire", "Revenir au dessin").
    ColouringPage(QWidget* parent, const std::vector<QAction*>& actions);

    std::vector<ColourSlot*> swatches;
    ColourControls* controls;
    ColourPicture* picture;
    QPushButton* transparent; // imZT
    QPushButton* opaque;      // imZO
    QPushButton* chooser;     // Image1: the chooser for the colouring colour
    QCheckBox* checkerboard;  // "damier"
    QPushButton* defaultPalette;
    QPushButton* personalPalette;
    QCheckBox* allOpaque;           // tsxc_ckTSZ
    QCheckBox* sameColour;          // tsxc_ckZMC
    QCheckBox* greyedOthers;        // tsxc_ckMOM
    QCheckBox* hideOthers;          // tsxc_ckMNS
    QCheckBox* showClicks;          // tsxc_ckVisuC
    QRadioButton* currentLayerOnly; // rg10: "Calq. sél."
    QRadioButton* allLayers;        // rg10: "Ts calques"
};

} // namespace editor
