/*
 * Builds the widget trees of the floating colour chooser and of the zone-colouring page. Both get
 * numbered slots from one helper, a ColourControls and a ColourPicture, then their own buttons and
 * options. Each control is given an object name, and the check boxes also get a language table
 * entry as their tag. Apart from the chooser's close box, which becomes the closeAsked signal,
 * neither constructor wires any behaviour. Other code reaches the controls through the public
 * member pointers.
 */
#include "editor/ui/panels/colour_panels.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

namespace {

// Slots named prefix01, prefix02 … in rows of `columns`.
std::vector<ColourSlot*> makeSlots(QWidget* parent, QGridLayout* grid, const QString& prefix, int count,
                                   int columns) {
    std::vector<ColourSlot*> made;
    for (int k = 1; k <= count; ++k) {
        // Each slot keeps its 1-based number, which its picked and storeAsked signals report.
        auto* slot = new ColourSlot(k, parent);
        slot->setObjectName(prefix + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
        slot->setToolTip(
            QStringLiteral("Clic gauche : prendre cette couleur. Clic droit : y placer la couleur actuelle"));
        // Slot k lands at row (k-1)/columns, column (k-1)%columns: with 12 columns, slot 13 opens
        // the second row at column 0, so 48 slots fill 4 rows and the page's 21 slots in 7 columns
        // fill 3.
        grid->addWidget(slot, (k - 1) / columns, (k - 1) % columns);
        made.push_back(slot);
    }
    return made;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// A check box translated by its tag (its French text until the translation pass).
QCheckBox* option(QWidget* parent, const char* name, int tag, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    // The tag is the language table entry for the box's text; the French text given here is what
    // shows before any translation.
    box->setProperty("tag", tag);
    return box;
}

} // namespace

// Qt::Tool makes the chooser a separate floating tool window over its parent rather than a child
// laid out inside it.
ColourChooser::ColourChooser(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("pn_ChxCol");
    setWindowTitle(QStringLiteral("Couleurs"));
    auto* layout = new QVBoxLayout(this);
    auto* slotGrid = new QGridLayout;
    slotGrid->setSpacing(2);
    swatches = makeSlots(this, slotGrid, "c2m", 48, 12);
    layout->addLayout(slotGrid);
    auto* middle = new QHBoxLayout;
    field = new ColourFieldView(this);
    middle->addWidget(field);
    auto* right = new QVBoxLayout;
    // The suffix "2" keeps these controls' object names apart from the colouring page's, which
    // passes an empty suffix.
    controls = new ColourControls("2", this);
    right->addWidget(controls);
    picture = new ColourPicture(this);
    picture->setObjectName("imgCLS2");
    right->addWidget(picture);
    right->addStretch();
    middle->addLayout(right);
    layout->addLayout(middle);
    auto* buttons = new QHBoxLayout;
    defaultPalette = button(this, "btPaletteDefaut2", QStringLiteral("Palette par défaut"));
    personalPalette = button(this, "btPalettePerso2", QStringLiteral("Palette personnelle"));
    savePalette = button(this, "btPaletteEnreg2", QStringLiteral("Enregistrer la Palette"));
    close = button(this, "COLO_Palette2Fermer", QStringLiteral("Fermer"));
    cancel = button(this, "COLO_Palette2Annuler", QStringLiteral("Annuler"));
    // The buttons are laid out left to right in this order.
    for (QPushButton* b : {defaultPalette, personalPalette, savePalette, close, cancel}) {
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
}

void ColourChooser::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; whatever handles closeAsked decides what happens
    // to it.
    event->ignore();
    emit closeAsked();
}

ColouringPage::ColouringPage(QWidget* parent, const std::vector<QAction*>& actions) : QWidget(parent) {
    setObjectName("ColouringPage");
    auto* layout = new QVBoxLayout(this);
    auto* slotGrid = new QGridLayout;
    slotGrid->setSpacing(2);
    // Named "cm01" to "cm21", in rows of 7.
    swatches = makeSlots(this, slotGrid, "cm", 21, 7);
    layout->addLayout(slotGrid);
    controls = new ColourControls("", this);
    layout->addWidget(controls);
    picture = new ColourPicture(this);
    picture->setObjectName("imgCLS");
    layout->addWidget(picture);
    auto* modes = new QHBoxLayout;
    transparent = button(this, "imZT", QStringLiteral("Transparence"));
    opaque = button(this, "imZO", QStringLiteral("Opacité"));
    chooser = button(this, "Image1", QStringLiteral("Couleurs…"));
    for (QPushButton* b : {transparent, opaque, chooser}) {
        modes->addWidget(b);
    }
    layout->addLayout(modes);
    checkerboard = option(this, "tsxc_ckDamier", 441, QStringLiteral("damier"));
    layout->addWidget(checkerboard);
    auto* palettes = new QHBoxLayout;
    defaultPalette = button(this, "btPaletteDefaut", QStringLiteral("Palette par défaut"));
    personalPalette = button(this, "btPalettePerso", QStringLiteral("Palette personnelle"));
    palettes->addWidget(defaultPalette);
    palettes->addWidget(personalPalette);
    layout->addLayout(palettes);
    allOpaque = option(this, "tsxc_ckTSZ", 455, QStringLiteral("appliquer à toutes les zones opaques"));
    sameColour = option(this, "tsxc_ckZMC", 458,
                        QStringLiteral("appliquer à toutes les zones de même couleur ou type"));
    greyedOthers = option(this, "tsxc_ckMOM", 459, QStringLiteral("contours grisés / autres calques"));
    hideOthers = option(this, "tsxc_ckMNS", 460, QStringLiteral("masquer les calques non sélectionnés"));
    showClicks = option(this, "tsxc_ckVisuC", 461, QStringLiteral("visualiser la position des clics"));
    for (QCheckBox* box : {allOpaque, sameColour, greyedOthers, hideOthers, showClicks}) {
        layout->addWidget(box);
    }
    auto* scope = new QHBoxLayout;
    currentLayerOnly = new QRadioButton(QStringLiteral("Calq. sél."), this);
    currentLayerOnly->setObjectName("rg10_0");
    allLayers = new QRadioButton(QStringLiteral("Ts calques"), this);
    allLayers->setObjectName("rg10_1");
    // The two radio buttons share a parent, so Qt makes them mutually exclusive; the current layer
    // is the starting choice.
    currentLayerOnly->setChecked(true);
    scope->addWidget(currentLayerOnly);
    scope->addWidget(allLayers);
    layout->addLayout(scope);
    auto* commands = new QGridLayout;
    int n = 0;
    // Commands go two per row in the order given: the first at row 0, column 0, the second at row
    // 0, column 1, the third at row 1, column 0.
    for (QAction* action : actions) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(action);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        commands->addWidget(b, n / 2, n % 2);
        ++n;
    }
    layout->addLayout(commands);
    // The stretch keeps the controls packed at the top when the page is taller than they need.
    layout->addStretch();
}

} // namespace editor
