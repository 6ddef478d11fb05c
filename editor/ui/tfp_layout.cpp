// The layout of the main window: main toolbar, side panel with its toolbars
// and page stacks, help pane, drawing area and status bar.
#include "editor/ui/named_widgets.h"
#include "editor/ui/tfp.h"

#include "editor/ui/spin_buttons.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace editor {
namespace {

// Width of the side panel in pixels, which never changes. The drawing area and the help pane share
// the rest of the window.
constexpr int kSidePanelWidth = 312;

QWidget* page(QStackedWidget* stack, const char* name) {
    auto* widget = Named(new QWidget(stack), name);
    // Every page gets a vertical layout, which buildSidePanel relies on when it calls
    // layout()->addWidget on a page. Pages are appended, so a page's index is its place in the
    // order of creation.
    new QVBoxLayout(widget);
    stack->addWidget(widget);
    return widget;
}

template <std::size_t N>
void addPages(QStackedWidget* stack, std::array<QWidget*, N>& pages,
              std::initializer_list<const char*> names) {
    // The names fill the array from index 0 in the order given. The list must hold no more than N
    // names, and the SidePage and LayerPage values index these arrays, so they must follow the
    // same order.
    std::size_t i = 0;
    for (const char* name : names) {
        pages[i++] = page(stack, name);
    }
}

QFrame* colourShape(QWidget* parent, const char* name, int tag) {
    // A framed 18 by 18 box that fills its own background, so setting its palette's background
    // colour shows that colour.
    auto* shape = Named(new QFrame(parent), name, tag);
    shape->setFrameShape(QFrame::Box);
    shape->setFixedSize(18, 18);
    shape->setAutoFillBackground(true);
    return shape;
}

QCheckBox* checkBox(QWidget* parent, const char* name, int tag, const char* caption) {
    // The caption is read as UTF-8 because some captions carry accents.
    return Named(new QCheckBox(QString::fromUtf8(caption), parent), name, tag);
}

} // namespace

void TFP::buildLayout(ShellParts& parts) {
    addToolBar(Qt::TopToolBarArea, parts.mainToolbar);
    auto* centre = new QWidget(this);
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The fixed-width side panel comes first, on the left; the splitter added below takes all the
    // remaining width.
    row->addWidget(buildSidePanel(parts));

    auto* split = new QSplitter(Qt::Horizontal, centre);
    parts.mdi = new QMdiArea(split);
    parts.mdi->setObjectName(QStringLiteral("mdiDessins"));
    parts.mdi->setBackground(QColor(160, 160, 160));
    parts.helpPane = Named(new QStackedWidget(split), "pcPANN");
    // The help pane's three pages follow the order of HelpPage-style indexing in helpPage, from 0.
    addPages(parts.helpPane, parts.helpPage, {"tshAFFI", "tshAIDE", "tshEXOS"});
    // The help pane starts hidden, so the drawing area alone fills the splitter.
    parts.helpPane->hide();
    split->addWidget(parts.mdi);
    split->addWidget(parts.helpPane);
    // Only the drawing area stretches, so when the window grows the extra width goes to the
    // drawings and not to the help pane.
    split->setStretchFactor(0, 1);
    row->addWidget(split, 1);
    setCentralWidget(centre);
    buildStatusBar(parts);
}

QWidget* TFP::buildSidePanel(ShellParts& parts) {
    auto* panel = Named(new QWidget(this), "pn_ONGL");
    panel->setFixedWidth(kSidePanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    // The two toolbars made in buildActions move into the panel, below the banner.
    parts.secondaryToolbar->setParent(panel);
    parts.commandsToolbar->setParent(panel);
    // The banner from the server: its text and height arrive after start-up.
    parts.bannerPanel = Named(new QWidget(panel), "PUBpn");
    parts.banner = Named(new QLabel(parts.bannerPanel), "PUBlb");
    parts.banner->setWordWrap(true);
    (new QVBoxLayout(parts.bannerPanel))->addWidget(parts.banner);
    // The banner gets thin side margins only, so the height the server sends is the label's own
    // height.
    parts.bannerPanel->layout()->setContentsMargins(2, 0, 2, 0);
    column->addWidget(parts.bannerPanel);
    column->addWidget(parts.secondaryToolbar);
    column->addWidget(parts.commandsToolbar);

    // Page controls whose tabs are hidden: stacks switched by code only.
    parts.sidePages = Named(new QStackedWidget(panel), "pcGE");
    addPages(parts.sidePages, parts.sidePage, {"opCALK", "opGEST", "opPREF", "opCLEF", "opRACC", "opIMPR"});
    // The layers page holds a further stack of six pages, and its transformations page a stack of
    // two.
    QWidget* layers = parts.sidePage[static_cast<int>(SidePage::opCALK)];
    parts.layerPages = Named(new QStackedWidget(layers), "pcG2");
    layers->layout()->addWidget(parts.layerPages);
    addPages(parts.layerPages, parts.layerPage,
             {"opMEF2", "opLIST2", "opTRSF2", "opALE2", "opZONA2", "opTEXT2"});
    QWidget* transformations = parts.layerPage[static_cast<int>(LayerPage::opTRSF2)];
    parts.alignSemePages = Named(new QStackedWidget(transformations), "pcALSM");
    transformations->layout()->addWidget(parts.alignSemePages);
    // Index 0 is the alignment page, which startUp brings to the front.
    page(parts.alignSemePages, "om_AL");
    page(parts.alignSemePages, "om_SM");
    // The page stack takes all the panel's height left under the banner and toolbars.
    column->addWidget(parts.sidePages, 1);
    parts.sidePanel = panel;
    return panel;
}

void TFP::buildStatusBar(ShellParts& parts) {
    StatusControls& s = parts.status;
    s.bar = Named(new QWidget(this), "pn_BEtat");
    auto* row = new QHBoxLayout(s.bar);
    row->setContentsMargins(2, 0, 2, 0);
    s.pointer = Hinted(new QLabel(QStringLiteral("0 - 0"), s.bar), "lbxy", 14);
    // The pointer label starts at "0 - 0" and is at least 90 pixels wide, so the row does not
    // shift as the numbers grow.
    s.pointer->setMinimumWidth(90);
    s.background = checkBox(s.bar, "tsxc_arp", 30, "Arrière-plan");
    s.attached = checkBox(s.bar, "tsxc_fixe", 144, "attaché");
    s.showBackgroundWhileDragging = checkBox(s.bar, "tsxh_glissfd", 511, "");
    s.showSemeWhileSizing = checkBox(s.bar, "tsxh_glisssm", 512, "");
    auto* zoomLabel = Named(new QLabel(QStringLiteral("Zoom :"), s.bar), "tsxc_lbZoom", 36);
    s.zoom = Named(new QLineEdit(QStringLiteral("100"), s.bar), "tsxh_edZoom", 10);
    s.zoom->setFixedWidth(40);
    // At most three characters, so up to 999 can be typed.
    s.zoom->setMaxLength(3);
    s.zoomSpin = new SpinButtons(QStringLiteral("updZoom"), s.bar);
    s.zoomTens = Hinted(new SpinButtons(QString(), s.bar), "updZ010", 11);
    s.zoomHundreds = Hinted(new SpinButtons(QString(), s.bar), "updZ100", 12);
    s.keepZoom = checkBox(s.bar, "tsxc_ckBLZ", 13, "par défaut");
    s.layerBackground = colourShape(s.bar, "tsxh_CoFd", 414);
    s.glide = checkBox(s.bar, "tsxc_ckGli", 16, "Glissement");
    s.traceColours = {colourShape(s.bar, "tsxh_CSel", 27), colourShape(s.bar, "tsxh_CAss", 33),
                      colourShape(s.bar, "tsxh_CAut", 34)};
    auto* thicknessLabel = Named(new QLabel(QStringLiteral("Épaisseurs :"), s.bar), "tsxc_lbEpais", 35);
    // Each thickness field is given its name and tag as a pair, in the same order as the trace
    // colour boxes.
    const std::array<std::pair<const char*, int>, 3> thicknessFields{
        {{"up_EpCSel", 17}, {"up_EpCAss", 18}, {"up_EpCAut", 26}}};
    for (std::size_t i = 0; i < thicknessFields.size(); ++i) {
        s.thicknesses[i] = Hinted(new QLineEdit(QStringLiteral("1"), s.bar), thicknessFields[i].first,
                                  thicknessFields[i].second);
        // Each thickness field starts at 1 and is 28 pixels wide.
        s.thicknesses[i]->setFixedWidth(28);
    }
    s.memory = Named(new QLabel(s.bar), "tsxc_lb16", 122);

    for (QWidget* control :
         std::initializer_list<QWidget*>{s.pointer, s.background, s.attached, s.showBackgroundWhileDragging,
                                         s.showSemeWhileSizing, zoomLabel, s.zoom, s.zoomSpin, s.zoomTens,
                                         s.zoomHundreds, s.keepZoom, s.layerBackground, s.glide}) {
        row->addWidget(control);
    }
    for (QWidget* shape : s.traceColours) {
        row->addWidget(shape);
    }
    row->addWidget(thicknessLabel);
    for (QLineEdit* field : s.thicknesses) {
        row->addWidget(field);
    }
    // The memory label takes whatever width is left at the end of the row.
    row->addWidget(s.memory, 1);
    // The whole row goes into the status bar as one stretched widget, so the order is set by the
    // row's own layout.
    statusBar()->addWidget(s.bar, 1);
    // Controls whose behaviour comes with the background image, the layer and
    // colour controls and the view's panning stay hidden until the controller
    // that gives them their behaviour shows them.
    for (QWidget* control :
         std::initializer_list<QWidget*>{s.background, s.attached, s.showBackgroundWhileDragging,
                                         s.showSemeWhileSizing, s.layerBackground, s.glide, thicknessLabel}) {
        control->hide();
    }
    for (QWidget* shape : s.traceColours) {
        shape->hide();
    }
    for (QLineEdit* field : s.thicknesses) {
        field->hide();
    }
}

} // namespace editor
