// The main window's layout: the actions from the command table, the menus,
// the toolbar, the tool box, the panels and the status bar.
#include "raster/ui/tfp.h"

#include "raster/ui/panels/about_page.h"
#include "raster/ui/panels/capture_page.h"
#include "raster/ui/panels/colour_panel.h"
#include "raster/ui/panels/crop_page.h"
#include "raster/ui/panels/cutting_page.h"
#include "raster/ui/panels/file_panel.h"
#include "raster/ui/panels/gallery.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/panels/print_page.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <initializer_list>
#include <optional>

namespace raster {
namespace {

// Width in pixels of the right-hand panel, fixed in buildPanels so that the centre area takes all
// the width the window gains or loses.
constexpr int kRightPanelWidth = 300;

// The length is passed with the pointer, so the view need not end in a null character, and the
// bytes are read as UTF-8.
QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A list of actions; an empty entry is a separator.
using Entries = std::initializer_list<std::optional<ActionId>>;
// Marks a separator in an Entries list; every other entry names an action.
constexpr std::nullopt_t kSeparator = std::nullopt;

// Works on any target with addAction and addSeparator, here both menus and toolbars. Actions are
// looked up by IndexOf in parts.actions, so buildActions must have filled that array before any
// menu, toolbar or tool box is built.
template <typename Target> void addEntries(Target* target, const ShellParts& parts, Entries entries) {
    for (const std::optional<ActionId>& id : entries) {
        if (id) {
            target->addAction(parts.actions[IndexOf(*id)]);
        } else {
            target->addSeparator();
        }
    }
}

} // namespace

// Makes one QAction per ActionTable entry, owned by the window, and stores it at the slot IndexOf
// gives for its id. If two entries shared an id, the later one would replace the earlier in the
// array.
void TFP::buildActions(ShellParts& parts) {
    // The tool commands: one group, one button down at a time.
    parts.toolGroup = new QActionGroup(this);
    // With ExclusiveOptional, checking a tool unchecks the others, and clicking the checked tool
    // again unchecks it, so no tool need be down.
    parts.toolGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const ActionSpec& spec : ActionTable()) {
        auto* a = new QAction(textOf(spec.caption), this);
        a->setObjectName(textOf(spec.name));
        a->setProperty("tag", spec.tag);
        // Only entries that name an icon get a picture and a tooltip; the picture is loaded from
        // the resource path built from the icon name.
        if (!spec.icon.empty()) {
            a->setIcon(QIcon(QString(":/raster/icons/%1.svg").arg(textOf(spec.icon))));
            a->setToolTip(a->text()); // the whole caption, "..." included
        }
        // Only tool entries become checkable and join the exclusive group; the other commands stay
        // plain push actions.
        if (spec.kind == ActionKind::Tool) {
            a->setCheckable(true);
            parts.toolGroup->addAction(a);
        }
        QList<QKeySequence> keys;
        // Up to three key sequences, the table's shortcut first so that it is the primary one
        // shown in menus, then the two familiar keys. Empty ones are skipped, so an entry with
        // none gets an empty list and no shortcut.
        for (std::string_view key : {spec.shortcut, spec.familiarKeys[0], spec.familiarKeys[1]}) {
            if (!key.empty()) {
                keys << QKeySequence(textOf(key));
            }
        }
        a->setShortcuts(keys);
        parts.actions[IndexOf(spec.id)] = a;
    }
}

// The order of the menu calls below is the left-to-right order of the menu bar.
void TFP::buildMenus(const ShellParts& parts) {
    using enum ActionId;
    const auto menu = [this, &parts](const QString& title, Entries entries) {
        QMenu* m = menuBar()->addMenu(title);
        addEntries(m, parts, entries);
        return m;
    };
    menu("&Fichier",
         {actFI01, actFI02, actFI03, kSeparator, actFI04, actFI05, kSeparator, actFI10, kSeparator, actFI06});
    menu("&Edition", {actED04, actED05, kSeparator, actED01});
    // The selection menu is filled in three steps. The lambda adds the first entries, ending with
    // a separator. The submenu comes next. A separator and the remaining entries follow, so the
    // submenu sits between the two groups.
    QMenu* selection = menu("Sélection", {actSE01, actSE02, actSE03, kSeparator, actSE350, kSeparator});
    addEntries(selection->addMenu("Modifier la sélection"), parts, {actSE195, actSE196, actSE197});
    selection->addSeparator();
    addEntries(selection, parts, {actSE150, actSE151, actSE152, actSE153, actSE155});
    menu("Dessin", {actDE500, actDE600, kSeparator, actDE700, actDE701, actDE702});
    menu("Capture", {actCA01, actCA02, actCA03, kSeparator, actCA04});
    menu("Filtres", {actFL602, actFL603, kSeparator, actFL604, actFL605});
    menu("Affichage", {actAF01, actAF02, kSeparator, actAF03});

    // The window menu is emptied and rebuilt each time it is about to open, so its list matches
    // the sub-windows open at that moment.
    QMenu* windows = menuBar()->addMenu("Fe&nêtre");
    windows->setObjectName("menuFenetre");
    // The lambda captures the area pointer itself, so it does not rely on the parts reference
    // after buildMenus returns.
    QMdiArea* mdi = parts.mdi;
    connect(windows, &QMenu::aboutToShow, this, [this, windows, mdi] {
        windows->clear();
        windows->addAction("&Cascade", mdi, &QMdiArea::cascadeSubWindows);
        windows->addAction("Mosaïque &horizontale", this, [this] { arrangeWindows(Qt::Horizontal); });
        windows->addAction("Mosaïque &verticale", this, [this] { arrangeWindows(Qt::Vertical); });
        windows->addAction("&Tout réduire", this, [mdi] {
            for (QMdiSubWindow* w : mdi->subWindowList()) {
                w->showMinimized();
            }
        });
        // Only windows that are already minimized are shown minimized again; normal and maximized
        // windows are left alone.
        windows->addAction("Tout ré&organiser", this, [mdi] {
            for (QMdiSubWindow* w : mdi->subWindowList()) {
                if (w->isMinimized()) {
                    w->showMinimized();
                }
            }
        });
        // The separator is added only when there is at least one sub-window, so an empty area
        // gives just the five arrangement commands.
        const QList<QMdiSubWindow*> list = mdi->subWindowList();
        if (!list.isEmpty()) {
            windows->addSeparator();
        }
        for (int i = 0; i < list.size(); ++i) {
            QMdiSubWindow* w = list[i];
            // Each entry is numbered from 1 with an ampersand, making its first digit the
            // accelerator. For example, the third window titled "a.png" gives "&3 a.png". Only the
            // active window's entry is checked, and choosing an entry activates that window. The
            // captured window pointers come from the list taken when the menu opened.
            QAction* entry = windows->addAction(QString("&%1 %2").arg(i + 1).arg(w->windowTitle()), this,
                                                [mdi, w] { mdi->setActiveSubWindow(w); });
            entry->setCheckable(true);
            entry->setChecked(w == mdi->activeSubWindow());
        }
    });
    // Added last, so help sits at the right end of the menu bar.
    menu("&Aide", {actAD01, actAD02});
}

void TFP::buildToolbar(ShellParts& parts) {
    // Pictures only: with captions beside them the commands would not all
    // fit in the smallest window's width.
    using enum ActionId;
    QToolBar* bar = parts.toolbar = addToolBar("toolB");
    bar->setObjectName("toolB");
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    addEntries(bar, parts,
               {actFI01, actFI02, actFI04, actFI05, actFI10, kSeparator, actED01, kSeparator, actAF02,
                actAF01, kSeparator, actED04, actED05, kSeparator, actSE01, actSE02});
    // The combo's items are in the same order as the commands actSE195 to actSE197, and it is kept
    // in parts.selectionChange for reading later.
    auto* cbSel = parts.selectionChange = new QComboBox(bar);
    cbSel->setObjectName("cbSel");
    cbSel->addItems({"Dilater", "Contracter", "Frange"});
    bar->addWidget(cbSel);
    addEntries(bar, parts, {kSeparator, actCA04, kSeparator, actAD01});
}

// Builds a second, vertical toolbar docked on the left that cannot be moved or floated. It holds
// the same QAction objects as the menus, so a tool's checked state shows in both places.
void TFP::buildToolBox(const ShellParts& parts) {
    // A column on the left, as in other picture editors: the fifteen tools
    // stay in view at the smallest window size, where a row of them beside
    // the other commands would spill into the toolbar's overflow menu.
    auto* box = new QToolBar("Outils", this);
    box->setObjectName("toolBox");
    box->setMovable(false);
    box->setFloatable(false);
    box->setOrientation(Qt::Vertical);
    box->setIconSize(QSize(24, 24));
    addToolBar(Qt::LeftToolBarArea, box);
    // Each of the three tool groups is followed by a separator, and actSE350 comes after the last
    // separator, on its own.
    for (const auto tools : {SelectionToolActions(), DrawingToolActions(), FilterToolActions()}) {
        for (ActionId id : tools) {
            box->addAction(parts.actions[IndexOf(id)]);
        }
        box->addSeparator();
    }
    box->addAction(parts.actions[IndexOf(ActionId::actSE350)]);
}

// The central widget is a column: the options bar on top, then a row with the centre stack, which
// takes the spare width, and the fixed-width right panel.
void TFP::buildPanels(ShellParts& parts) {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    parts.optionsBar = new OptionsBar(central);
    column->addWidget(parts.optionsBar);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // The centre stack holds the document area at index 0 and the panel stack at index 1,
    // switching between the open documents and the full-size panels.
    QStackedWidget* centre = parts.centre = new QStackedWidget(central);
    QMdiArea* mdi = parts.mdi = new QMdiArea(centre);
    mdi->setObjectName("clientArea");
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    centre->addWidget(mdi);

    // The centre panels, in the order of CentrePage.
    QStackedWidget* pcPANN = parts.pcPANN = new QStackedWidget(centre);
    pcPANN->setObjectName("pcPANN");
    parts.gallery = new Gallery(pcPANN);
    pcPANN->addWidget(parts.gallery);
    parts.helpPage = new QWidget(pcPANN);
    parts.helpPage->setObjectName("tshAIDE");
    // The layout is created with the help page as its parent, so it installs itself on that page.
    // It is then reached through layout() to clear its margins.
    new QVBoxLayout(parts.helpPage);
    parts.helpPage->layout()->setContentsMargins(0, 0, 0, 0);
    pcPANN->addWidget(parts.helpPage);
    parts.cuttingPage = new CuttingPage(pcPANN);
    pcPANN->addWidget(parts.cuttingPage);
    // The crop preview is not kept in parts. It is handed to CropPage below, and that page drives
    // it.
    auto* cropView = new CropPreviewView(pcPANN);
    pcPANN->addWidget(cropView);
    centre->addWidget(pcPANN);
    row->addWidget(centre, 1);

    QWidget* pnGest = parts.pnGest = new QWidget(central);
    pnGest->setObjectName("pn_Gest");
    pnGest->setFixedWidth(kRightPanelWidth);
    auto* panelLayout = new QVBoxLayout(pnGest);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    QStackedWidget* pages = parts.pgGESTIONL = new QStackedWidget(pnGest);
    pages->setObjectName("pgGESTIONL");
    panelLayout->addWidget(pages);
    auto* emptyPage = new QWidget(pages);
    emptyPage->setObjectName("on_Puni");
    parts.filePanel = new FilePanel(pages);
    parts.colourPanel = new ColourPanel(colours_, pages);
    parts.aboutPage = new AboutPage(pages);
    parts.printPage = new PrintPage(pages);
    parts.cropPage = new CropPage(cropView, pages);
    parts.capturePage = new CapturePage(pages);
    // Maps each right-hand page to its widget; all seven are inserted here, so the at() lookups
    // below always find them.
    parts.rightPages = {{RightPage::Empty, emptyPage},           {RightPage::Files, parts.filePanel},
                        {RightPage::Colours, parts.colourPanel}, {RightPage::Capture, parts.capturePage},
                        {RightPage::About, parts.aboutPage},     {RightPage::Crop, parts.cropPage},
                        {RightPage::Print, parts.printPage}};
    // Pages are added in this fixed list, not in the map's own order, which gives stack indices
    // from Empty at 0 to Print at 6.
    for (RightPage page : {RightPage::Empty, RightPage::Files, RightPage::Colours, RightPage::Capture,
                           RightPage::About, RightPage::Crop, RightPage::Print}) {
        pages->addWidget(parts.rightPages.at(page));
    }
    row->addWidget(pnGest);
    // The stretch of 1 gives the row all the height left below the options bar.
    column->addLayout(row, 1);
    setCentralWidget(central);
}

// Each status label gets a fixed width and its starting text, and the labels are placed left to
// right in array order. Each label is kept in parts.status for later updates; for example, label 0
// is the memory label, 180 pixels wide.
void TFP::buildStatusBar(ShellParts& parts) {
    const int widths[kStatusPanels] = {180, 150, 300, 50, 50, 60, 60};
    const char* texts[kStatusPanels] = {"Mémoire utilisée :", "Fichier :", "Nom :", "", "", "L:", "H:"};
    QStatusBar* bar = statusBar();
    bar->setObjectName("stb");
    for (int i = 0; i < kStatusPanels; ++i) {
        parts.status[i] = new QLabel(texts[i], bar);
        parts.status[i]->setFixedWidth(widths[i]);
        bar->addWidget(parts.status[i]);
    }
}

// Tiles every sub-window across the viewport: full-width rows for Horizontal, full-height columns
// for Vertical. For example, a 800×600 viewport with 3 windows in rows gives each one 800×200, at
// y 0, 200 and 400. With integer division, 7 rows of 600 are 85 pixels each, leaving 5 pixels
// unused at the bottom.
void TFP::arrangeWindows(Qt::Orientation rows) {
    QMdiArea* mdi = parts().mdi;
    const QList<QMdiSubWindow*> list = mdi->subWindowList();
    // An empty list returns here, before n could be zero in the divisions below.
    if (list.isEmpty()) {
        return;
    }
    const QSize area = mdi->viewport()->size();
    const int n = int(list.size());
    for (int i = 0; i < n; ++i) {
        // Restores a minimized or maximized window first, so that the geometry set next takes
        // effect.
        list[i]->showNormal();
        if (rows == Qt::Horizontal) {
            const int h = area.height() / n;
            list[i]->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            list[i]->setGeometry(i * w, 0, w, area.height());
        }
    }
}

} // namespace raster
