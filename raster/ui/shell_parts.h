#pragma once
// The pieces of the main window's layout that the feature controllers work
// with: the actions built from the command table, the document area, the
// centre panels, the right-hand panel and its pages, and the status bar.

#include "raster/core/action_table.h"

#include <array>
#include <map>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMdiArea;
class QStackedWidget;
class QToolBar;
class QWidget;

namespace raster {

class AboutPage;
class CapturePage;
class ColourPanel;
class CropPage;
class CuttingPage;
class FilePanel;
class Gallery;
class OptionsBar;
class PrintPage;

// Pages of the right-hand panel and of the centre panels.
enum class RightPage { Empty, Files, Colours, Capture, About, Crop, Print };
enum class CentrePage { Gallery, Help, Cutting, Crop };

inline constexpr int kStatusPanels = 7;

struct ShellParts {
    std::array<QAction*, kActionCount> actions{};
    QActionGroup* toolGroup = nullptr;
    QToolBar* toolbar = nullptr;
    QComboBox* selectionChange = nullptr; // the toolbar's list of grow, shrink and fringe
    QMdiArea* mdi = nullptr;
    QStackedWidget* centre = nullptr; // the documents or the centre panels
    QStackedWidget* pcPANN = nullptr; // the centre panels, in the order of CentrePage
    QWidget* pnGest = nullptr;        // the right-hand panel
    QStackedWidget* pgGESTIONL = nullptr;
    std::map<RightPage, QWidget*> rightPages;
    OptionsBar* optionsBar = nullptr;
    Gallery* gallery = nullptr;
    QWidget* helpPage = nullptr;
    CuttingPage* cuttingPage = nullptr;
    FilePanel* filePanel = nullptr;
    ColourPanel* colourPanel = nullptr;
    AboutPage* aboutPage = nullptr;
    PrintPage* printPage = nullptr;
    CropPage* cropPage = nullptr;
    CapturePage* capturePage = nullptr;
    std::array<QLabel*, kStatusPanels> status{};
};

} // namespace raster
