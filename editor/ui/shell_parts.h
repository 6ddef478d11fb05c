#pragma once
// The controls and actions of the main window that feature controllers work
// with, as the window builds them.

#include "editor/core/commands/action_table.h"

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QStackedWidget;
class QToolBar;
class QWidget;

namespace editor {

class SpinButtons;

// The pages of the side panel's page control pcGE.
enum class SidePage { opCALK, opGEST, opPREF, opCLEF, opRACC, opIMPR, Count };
// The pages of the inner page control pcG2 (on opCALK).
enum class LayerPage { opMEF2, opLIST2, opTRSF2, opALE2, opZONA2, opTEXT2, Count };
// The pages of the help pane pcPANN.
enum class HelpPage { tshAFFI, tshAIDE, tshEXOS, Count };
// The commands of the window menu "Fe&nêtre".
enum class WindowCommand { Cascade, TileHorizontal, TileVertical, MinimiseAll, Arrange, Count };

// The status bar pn_BEtat.
struct StatusControls {
    QWidget* bar = nullptr;                           // pn_BEtat
    QLabel* pointer = nullptr;                        // lbxy, "0 - 0"
    QCheckBox* background = nullptr;                  // tsxc_arp "Arrière-plan"
    QCheckBox* attached = nullptr;                    // tsxc_fixe "attaché"
    QCheckBox* showBackgroundWhileDragging = nullptr; // tsxh_glissfd
    QCheckBox* showSemeWhileSizing = nullptr;         // tsxh_glisssm
    QLineEdit* zoom = nullptr;                        // tsxh_edZoom, its value in percent
    SpinButtons* zoomSpin = nullptr;                  // steps of 1, 20 to 500
    SpinButtons* zoomTens = nullptr;                  // updZ010
    SpinButtons* zoomHundreds = nullptr;              // updZ100
    QCheckBox* keepZoom = nullptr;                    // tsxc_ckBLZ "par défaut"
    QWidget* layerBackground = nullptr;               // tsxh_CoFd
    QCheckBox* glide = nullptr;                       // tsxc_ckGli "Glissement"
    QLabel* memory = nullptr;                         // tsxc_lb16
    // The trace colours (current, associated, other layers) and thicknesses.
    std::array<QWidget*, 3> traceColours{};  // tsxh_CSel, tsxh_CAss, tsxh_CAut
    std::array<QLineEdit*, 3> thicknesses{}; // up_EpCSel, up_EpCAss, up_EpCAut
};

struct ShellParts {
    std::vector<QAction*> actions; // indexed by ActionId
    std::array<QAction*, static_cast<int>(WindowCommand::Count)> windowCommands{};
    QMenu* recentFiles = nullptr;             // "Derniers fichiers ouverts" in "Fichier"
    QMenu* windowMenu = nullptr;              // x_FN
    QToolBar* mainToolbar = nullptr;          // toolBP
    QToolBar* secondaryToolbar = nullptr;     // toolBB
    QToolBar* commandsToolbar = nullptr;      // toolBC
    QWidget* sidePanel = nullptr;             // pn_ONGL
    QWidget* bannerPanel = nullptr;           // PUBpn, above the side panel's toolbars
    QLabel* banner = nullptr;                 // PUBlb
    QStackedWidget* sidePages = nullptr;      // pcGE
    QStackedWidget* layerPages = nullptr;     // pcG2
    QStackedWidget* alignSemePages = nullptr; // pcALSM: om_AL, om_SM
    QStackedWidget* helpPane = nullptr;       // pcPANN
    std::array<QWidget*, static_cast<int>(SidePage::Count)> sidePage{};
    std::array<QWidget*, static_cast<int>(LayerPage::Count)> layerPage{};
    std::array<QWidget*, static_cast<int>(HelpPage::Count)> helpPage{};
    QMdiArea* mdi = nullptr;
    StatusControls status;
};

} // namespace editor
