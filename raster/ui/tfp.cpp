#include "raster/ui/tfp.h"

#include "raster/core/tool_tags.h"
#include "raster/ui/about_page.h"
#include "raster/ui/capture_page.h"
#include "raster/ui/colour_panel.h"
#include "raster/ui/crop_page.h"
#include "raster/ui/file_panel.h"
#include "raster/ui/gallery.h"
#include "raster/ui/options_bar.h"
#include "raster/ui/print_page.h"
#include "raster/ui/tfd.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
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

#include <utility>

namespace raster {
namespace {

struct ToolCommand {
    const char* name;
    const char* caption;
    int tag;
    const char* icon; // the picture's name in the resources
};

constexpr ToolCommand kSelectionTools[] = {
    {"actSE150", "Rectangle de sélection", kToolRectangle, "select-rectangle"},
    {"actSE151", "Ellipse de sélection", kToolEllipse, "select-ellipse"},
    {"actSE152", "Polygone de sélection", kToolPolygon, "select-polygon"},
    {"actSE153", "Crayon de sélection", kToolFreehand, "select-freehand"},
    {"actSE155", "Baguette de sélection", kToolWand, "select-wand"},
};
constexpr ToolCommand kDrawingTools[] = {
    {"actDE700", "Dessiner avec le crayon", kToolPencil, "pencil"},
    {"actDE701", "Dessiner avec le trait", kToolLine, "line"},
    {"actDE702", "Gommer", kToolEraser, "eraser"},
    {"actDE600", "Pot de peinture", kToolPaintPot, "paint-pot"},
    {"actDE500", "Sélection couleur", kToolPicker, "picker"},
};
constexpr ToolCommand kFilterTools[] = {
    {"actFL604", "Luminosité", kToolBrightness, "brightness"},
    {"actFL605", "Contraste", kToolContrast, "contrast"},
    {"actFL602", "Négatif", kToolNegative, "negative"},
    {"actFL603", "Griser l'image", kToolGrey, "grey"},
};
constexpr ToolCommand kCropTool = {"actSE350", "Détourage", kToolCrop, "crop"};

// The pictures of the commands' toolbar: with captions beside them the
// commands would not all fit in the smallest window's width.
constexpr std::pair<const char*, const char*> kToolbarPictures[] = {
    {"actFI01", "new"},     {"actFI02", "open"},  {"actFI04", "save"},     {"actFI05", "save-as"},
    {"actFI10", "print"},   {"actED01", "erase"}, {"actAF02", "zoom-out"}, {"actAF01", "zoom-in"},
    {"actED04", "undo"},    {"actED05", "redo"},  {"actSE01", "deselect"}, {"actSE02", "invert-selection"},
    {"actCA04", "cutting"}, {"actAD01", "help"},
};

constexpr int kRightPanelWidth = 300;

} // namespace

TFP::TFP(StartOptions options, QWidget* parent)
    : QMainWindow(parent), interaction_(options.interaction), folders_(FoldersUnder(options.base)) {
    setObjectName("TFP");
    setWindowTitle("PINCELLO");
    setMinimumSize(1170, 730);
    buildActions();
    buildPanels();
    buildSelectionCommands();
    addCommand("actCA04", "Découpage");
    connect(actions_["actCA04"], &QAction::triggered, this, &TFP::actCA04decoupe);
    buildCapture();
    buildMenus();
    buildToolbar();
    buildToolBox();
    addFamiliarShortcuts();
    buildStatusBar();
    qApp->installEventFilter(this); // modifier keys reach the main window first
    startUp(options);
}

TFP::~TFP() {
    dropStartUpDownloads();
    qApp->removeEventFilter(this);
}

QAction* TFP::addCommand(const char* name, const QString& caption, int tag) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setProperty("tag", tag);
    actions_[name] = action;
    return action;
}

QAction* TFP::action(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void TFP::buildActions() {
    const auto command = [this](const char* name, const QString& caption, auto handler) {
        QAction* a = addCommand(name, caption);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    command("actFI01", "Nouveau", &TFP::actFI01nouveau);
    command("actFI02", "Ouvrir", &TFP::actFI02ouvrir);
    command("actFI03", "Fermer", &TFP::actFI03fermer)->setShortcut(Qt::Key_F4);
    command("actFI04", "Enregistrer (bmp, jpg, gif)", [this] { actFI04enregistrer(); });
    command("actFI05", "Enregistrer sous... (bmp, jpg, gif)", &TFP::actFI05enregistrersous)
        ->setShortcut(Qt::Key_F3);
    command("actFI10", "Imprimer", &TFP::actFI10imprimer);
    command("actFI06", "Quitter", &TFP::close);
    command("actED04", "Annuler", &TFP::actED04annuler);
    command("actED05", "Refaire", &TFP::actED05refaire);
    command("actAF01", "Zoom plus", &TFP::actAF01zoomplus);
    command("actAF02", "Zoom moins", &TFP::actAF02zoommoins);
    command("actAF03", "Panneau des options", &TFP::actAF03panneau);
    command("actAD01", "Afficher / Masquer l'aide", &TFP::actAD01aide);
    command("actAD02", "À propos", &TFP::actAD02apropos);

    // Commands of the selection, capture, cutting and cropping modes: in the
    // menus, disabled until those modes are built.
    const std::pair<const char*, const char*> pending[] = {};
    for (const auto& [name, caption] : pending) {
        addCommand(name, caption)->setEnabled(false);
        pendingCommands_.insert(name);
    }

    // The tool commands: one group, one button down at a time, one handler.
    toolGroup_ = new QActionGroup(this);
    toolGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto tool = [this](const ToolCommand& t, bool ready) {
        QAction* a = addCommand(t.name, t.caption, t.tag);
        a->setIcon(QIcon(QString(":/raster/icons/%1.svg").arg(t.icon)));
        a->setToolTip(t.caption);
        a->setCheckable(true);
        toolGroup_->addAction(a);
        connect(a, &QAction::triggered, this, [this, tag = t.tag] { actSEensemble(tag); });
        if (!ready) {
            a->setEnabled(false);
            pendingCommands_.insert(t.name);
        }
    };
    for (const ToolCommand& t : kSelectionTools) {
        tool(t, true);
    }
    for (const ToolCommand& t : kDrawingTools) {
        tool(t, true);
    }
    for (const ToolCommand& t : kFilterTools) {
        tool(t, true);
    }
    tool(kCropTool, true);
}

void TFP::buildMenus() {
    const auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (name == nullptr) {
                menu->addSeparator();
            } else {
                menu->addAction(actions_.at(name));
            }
        }
    };
    QMenu* file = menuBar()->addMenu("&Fichier");
    add(file, {"actFI01", "actFI02", "actFI03", nullptr, "actFI04", "actFI05", nullptr, "actFI10", nullptr,
               "actFI06"});
    // Ctrl+B is the shortcut of the menu entry.
    actions_["actFI04"]->setShortcut(QKeySequence("Ctrl+B"));
    QMenu* edit = menuBar()->addMenu("&Edition");
    add(edit, {"actED04", "actED05", nullptr, "actED01"});
    QMenu* selection = menuBar()->addMenu("Sélection");
    add(selection, {"actSE01", "actSE02", "actSE03", nullptr, "actSE350", nullptr});
    QMenu* modify = selection->addMenu("Modifier la sélection");
    add(modify, {"actSE195", "actSE196", "actSE197"});
    selection->addSeparator();
    add(selection, {"actSE150", "actSE151", "actSE152", "actSE153", "actSE155"});
    QMenu* drawing = menuBar()->addMenu("Dessin");
    add(drawing, {"actDE500", "actDE600", nullptr, "actDE700", "actDE701", "actDE702"});
    QMenu* capture = menuBar()->addMenu("Capture");
    add(capture, {"actCA01", "actCA02", "actCA03", nullptr, "actCA04"});
    QMenu* filters = menuBar()->addMenu("Filtres");
    add(filters, {"actFL602", "actFL603", nullptr, "actFL604", "actFL605"});
    QMenu* view = menuBar()->addMenu("Affichage");
    add(view, {"actAF01", "actAF02", nullptr, "actAF03"});

    QMenu* windows = menuBar()->addMenu("Fe&nêtre");
    windows->setObjectName("menuFenetre");
    connect(windows, &QMenu::aboutToShow, this, [this, windows] {
        windows->clear();
        windows->addAction("&Cascade", mdi_, &QMdiArea::cascadeSubWindows);
        windows->addAction("Mosaïque &horizontale", this, [this] { arrangeWindows(Qt::Horizontal); });
        windows->addAction("Mosaïque &verticale", this, [this] { arrangeWindows(Qt::Vertical); });
        windows->addAction("&Tout réduire", this, [this] {
            for (QMdiSubWindow* w : mdi_->subWindowList()) {
                w->showMinimized();
            }
        });
        windows->addAction("Tout ré&organiser", this, [this] {
            for (QMdiSubWindow* w : mdi_->subWindowList()) {
                if (w->isMinimized()) {
                    w->showMinimized();
                }
            }
        });
        const QList<QMdiSubWindow*> list = mdi_->subWindowList();
        if (!list.isEmpty()) {
            windows->addSeparator();
        }
        for (int i = 0; i < list.size(); ++i) {
            QMdiSubWindow* w = list[i];
            QAction* entry = windows->addAction(QString("&%1 %2").arg(i + 1).arg(w->windowTitle()), this,
                                                [this, w] { mdi_->setActiveSubWindow(w); });
            entry->setCheckable(true);
            entry->setChecked(w == mdi_->activeSubWindow());
        }
    });
    QMenu* help = menuBar()->addMenu("&Aide");
    add(help, {"actAD01", "actAD02"});
}

void TFP::buildToolbar() {
    QToolBar* bar = toolbar_ = addToolBar("toolB");
    bar->setObjectName("toolB");
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    for (const auto& [name, icon] : kToolbarPictures) {
        QAction* a = actions_.at(name);
        a->setIcon(QIcon(QString(":/raster/icons/%1.svg").arg(icon)));
        a->setToolTip(a->text()); // the whole caption, "..." included
    }
    const auto add = [this, bar](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            bar->addAction(actions_.at(name));
        }
        bar->addSeparator();
    };
    add({"actFI01", "actFI02", "actFI04", "actFI05", "actFI10"});
    add({"actED01"});
    add({"actAF02", "actAF01"});
    add({"actED04", "actED05"});
    bar->addAction(actions_.at("actSE01"));
    bar->addAction(actions_.at("actSE02"));
    auto* cbSel = new QComboBox(bar);
    cbSel->setObjectName("cbSel");
    cbSel->addItems({"Dilater", "Contracter", "Frange"});
    connect(cbSel, &QComboBox::activated, this, [this](int index) { actSEmodifier(195 + index); });
    bar->addWidget(cbSel);
    bar->addSeparator();
    add({"actCA04"});
    bar->addAction(actions_.at("actAD01"));
}

void TFP::buildToolBox() {
    // A column on the left, as in other picture editors: the fifteen tools
    // stay in view at the smallest window size, where a row of them beside
    // the other commands would spill into the toolbar's overflow menu.
    QToolBar* box = toolBox_ = new QToolBar("Outils", this);
    box->setObjectName("toolBox");
    box->setMovable(false);
    box->setFloatable(false);
    box->setOrientation(Qt::Vertical);
    box->setIconSize(QSize(24, 24));
    addToolBar(Qt::LeftToolBarArea, box);
    const auto add = [this, box](const auto& tools) {
        for (const ToolCommand& t : tools) {
            box->addAction(actions_.at(t.name));
        }
        box->addSeparator();
    };
    add(kSelectionTools);
    add(kDrawingTools);
    add(kFilterTools);
    box->addAction(actions_.at(kCropTool.name));
}

void TFP::addFamiliarShortcuts() {
    const std::pair<const char*, QList<QKeySequence>> extra[] = {
        {"actFI02", {QKeySequence("Ctrl+O")}},
        {"actFI04", {QKeySequence("Ctrl+S")}},
        {"actFI10", {QKeySequence("Ctrl+P")}},
        {"actED04", {QKeySequence("Ctrl+Z")}},
        {"actED05", {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
        {"actAF01", {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}},
        {"actAF02", {QKeySequence("Ctrl+-")}},
    };
    for (const auto& [name, keys] : extra) {
        QAction* a = actions_.at(name);
        QList<QKeySequence> all = a->shortcuts();
        all.append(keys);
        a->setShortcuts(all);
    }
}

void TFP::buildPanels() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    optionsBar_ = new OptionsBar(central);
    connect(optionsBar_, &OptionsBar::createRequested, this, &TFP::FEvalidercreer);
    column->addWidget(optionsBar_);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    centre_ = new QStackedWidget(central);
    mdi_ = new QMdiArea(centre_);
    mdi_->setObjectName("clientArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->viewport()->installEventFilter(this); // double click on the empty area opens
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TFP::documentActivated);
    centre_->addWidget(mdi_);

    pcPANN_ = new QStackedWidget(centre_);
    pcPANN_->setObjectName("pcPANN");
    gallery_ = new Gallery(pcPANN_);
    pcPANN_->addWidget(gallery_);
    helpPage_ = new QWidget(pcPANN_);
    helpPage_->setObjectName("tshAIDE");
    new QVBoxLayout(helpPage_);
    helpPage_->layout()->setContentsMargins(0, 0, 0, 0);
    pcPANN_->addWidget(helpPage_);
    buildCuttingPage();
    cropView_ = new CropPreviewView(pcPANN_);
    pcPANN_->addWidget(cropView_);
    centre_->addWidget(pcPANN_);
    row->addWidget(centre_, 1);

    pnGest_ = new QWidget(central);
    pnGest_->setObjectName("pn_Gest");
    pnGest_->setFixedWidth(kRightPanelWidth);
    auto* panelLayout = new QVBoxLayout(pnGest_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    pgGESTIONL_ = new QStackedWidget(pnGest_);
    pgGESTIONL_->setObjectName("pgGESTIONL");
    panelLayout->addWidget(pgGESTIONL_);
    const auto emptyPage = [this](const char* name) {
        auto* page = new QWidget(pgGESTIONL_);
        page->setObjectName(name);
        return page;
    };
    filePanel_ = new FilePanel(pgGESTIONL_);
    colourPanel_ = new ColourPanel(colours_, pgGESTIONL_);
    aboutPage_ = new AboutPage(pgGESTIONL_);
    printPage_ = new PrintPage(pgGESTIONL_);
    cropPage_ = new CropPage(cropView_, pgGESTIONL_);
    capturePage_ = new CapturePage(pgGESTIONL_);
    rightPages_ = {{RightPage::Empty, emptyPage("on_Puni")},
                   {RightPage::Files, filePanel_},
                   {RightPage::Colours, colourPanel_},
                   {RightPage::Capture, capturePage_},
                   {RightPage::About, aboutPage_},
                   {RightPage::Crop, cropPage_},
                   {RightPage::Print, printPage_}};
    for (RightPage page : {RightPage::Empty, RightPage::Files, RightPage::Colours, RightPage::Capture,
                           RightPage::About, RightPage::Crop, RightPage::Print}) {
        pgGESTIONL_->addWidget(rightPages_.at(page));
    }
    row->addWidget(pnGest_);
    column->addLayout(row, 1);
    setCentralWidget(central);

    filePanel_->setFolder(QString::fromStdString(folders_.images.string()));
    connect(filePanel_, &FilePanel::filesChanged, this, &TFP::refreshGallery);
    connect(filePanel_, &FilePanel::fileChosen, gallery_, [this](int i) { gallery_->choose(i, true); });
    connect(filePanel_, &FilePanel::openRequested, this, &TFP::FEouvrir);
    connect(filePanel_, &FilePanel::saveRequested, this, &TFP::FEenregistrer);
    connect(filePanel_, &FilePanel::cancelRequested, this, &TFP::closePanels);
    connect(filePanel_, &FilePanel::inputError, this,
            [this] { interaction_.inform(this, "Erreur de saisie"); });
    connect(gallery_, &Gallery::fileClicked, filePanel_, &FilePanel::chooseFile);
    connect(gallery_, &Gallery::fileDoubleClicked, this, [this](int i) {
        filePanel_->chooseFile(i);
        if (filePanel_->mode() == FilePanel::Mode::Open) {
            FEouvrir();
        }
    });
    connect(gallery_, &Gallery::deleteRequested, this, &TFP::AFsuppimage);
    connect(gallery_, &Gallery::displayFailed, this,
            [this] { interaction_.inform(this, "Erreur affichage des image"); });
    connect(printPage_, &PrintPage::printRequested, this, &TFP::FEimprimerPARAM);
    connect(printPage_, &PrintPage::cancelRequested, this, &TFP::closePanels);
    connect(cropPage_, &CropPage::validateRequested, this, &TFP::FRECvalider);
    connect(cropPage_, &CropPage::cancelRequested, this, &TFP::closePanels);
    connect(aboutPage_, &AboutPage::closeRequested, this, [this] { showRightPage(RightPage::Empty); });
}

void TFP::buildStatusBar() {
    const int widths[] = {180, 150, 300, 50, 50, 60, 60};
    const char* texts[] = {"Mémoire utilisée :", "Fichier :", "Nom :", "", "", "L:", "H:"};
    QStatusBar* bar = statusBar();
    bar->setObjectName("stb");
    for (int i = 0; i < 7; ++i) {
        status_[i] = new QLabel(texts[i], bar);
        status_[i]->setFixedWidth(widths[i]);
        bar->addWidget(status_[i]);
    }
}

QString TFP::statusText(int panel) const {
    return panel >= 0 && panel < 7 ? status_[panel]->text() : QString();
}

void TFP::showRightPage(RightPage page) {
    pnGest_->setVisible(true);
    pgGESTIONL_->setCurrentWidget(rightPages_.at(page));
}

TFP::RightPage TFP::rightPage() const {
    for (const auto& [page, widget] : rightPages_) {
        if (widget == pgGESTIONL_->currentWidget()) {
            return page;
        }
    }
    return RightPage::Empty;
}

void TFP::showCentrePage(CentrePage page) {
    pcPANN_->setCurrentIndex(static_cast<int>(page));
    centre_->setCurrentWidget(pcPANN_);
}

void TFP::hideCentrePanels() {
    centre_->setCurrentWidget(mdi_);
    // Back on screen, the document being edited is the area's active window again.
    if (mdi_->activeSubWindow() == nullptr) {
        if (TFD* tfd = activeDocument()) {
            mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(tfd->parentWidget()));
        }
    }
}

bool TFP::centrePanelsShown() const {
    return centre_->currentWidget() == pcPANN_;
}

TFP::CentrePage TFP::centrePage() const {
    return static_cast<CentrePage>(pcPANN_->currentIndex());
}

void TFP::restrictCommands(const std::set<QString>& keep) {
    for (const auto& [name, action] : actions_) {
        action->setEnabled(name == "actFI06" || keep.count(name) > 0);
    }
}

void TFP::enableCommands() {
    for (const auto& [name, action] : actions_) {
        action->setEnabled(pendingCommands_.count(name) == 0);
    }
}

void TFP::closePanels() {
    cropPage_->clear();
    showRightPage(RightPage::Empty);
    hideCentrePanels();
    enableCommands();
    filePanel_->setMode(FilePanel::Mode::Open);
}

void TFP::refreshGallery() {
    if (centrePanelsShown() && centrePage() == CentrePage::Gallery) {
        gallery_->setFiles(filePanel_->files());
    }
}

void TFP::arrangeWindows(Qt::Orientation rows) {
    const QList<QMdiSubWindow*> list = mdi_->subWindowList();
    if (list.isEmpty()) {
        return;
    }
    const QSize area = mdi_->viewport()->size();
    const int n = int(list.size());
    for (int i = 0; i < n; ++i) {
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
