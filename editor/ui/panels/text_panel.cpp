/*
 * Builds the text formatting page and the free-text page. TextPanel lays out, from top to bottom,
 * the font button and colour, a grid of numeric style fields with spin buttons, the fill pattern
 * row, the alignment buttons, the position choice, the shared-format box, the text field, and the
 * library and motto lists with their commands. The numeric fields are also recorded in fields, so
 * fieldOf can find one by its StyleControl. FreeTextsPanel holds three labelled text boxes and
 * emits left() whenever any of them loses focus.
 */
#include "editor/ui/panels/text_panel.h"

#include "editor/core/texts/text_patterns.h"
#include "editor/ui/named_widgets.h"
#include "editor/ui/spin_buttons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {
namespace {

using texts::StyleControl;

// Entries of the page's texts.
constexpr int kSameForAllEntry = 167;
constexpr int kPatternEntry = 171;
constexpr int kPatternHintEntry = 173;
constexpr int kMarginEntry = 174;
constexpr int kTextEntry = 175;
constexpr int kInclinationEntry = 176;
constexpr int kFixedAngleEntry = 177;
constexpr int kApproachEntry = 179;
constexpr int kSpacesEntry = 180;
constexpr int kLibraryEntry = 172;
constexpr int kMottosEntry = 170;
constexpr int kFieldHintEntry = 207;
constexpr int kPositionEntry = 265;
constexpr std::array<int, 3> kPositionEntries{266, 267, 268};
constexpr int kFontColourEntry = 304;
constexpr int kBorderColourEntry = 305;
constexpr int kTransparentEntry = 370;
constexpr std::array<int, 3> kFreeTextEntries{513, 514, 515};

QFrame* colourShape(QWidget* parent, const char* name, int tag) {
    auto* shape = Named(new QFrame(parent), name, tag);
    shape->setFrameShape(QFrame::Box);
    shape->setFixedSize(18, 18);
    // An 18 x 18 boxed shape that fills its background from its palette, so setting its Window
    // colour shows the chosen colour; the hand cursor marks it as clickable.
    shape->setAutoFillBackground(true);
    shape->setCursor(Qt::PointingHandCursor);
    return shape;
}

QListWidget* sortedList(QWidget* parent, const char* name) {
    auto* list = Named(new QListWidget(parent), name);
    // One item can be selected at a time, and the minimum height keeps a few items visible when
    // the column is crowded.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumHeight(70);
    return list;
}

} // namespace

TextPanel::TextPanel(QWidget* parent, const Actions& actions) : QWidget(parent) {
    setObjectName(QStringLiteral("pnMEF2"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);

    auto* fontRow = new QHBoxLayout;
    // The font button takes the spare width, leaving the colour shape at its fixed size.
    fontRow->addWidget(ActionButton(actions.font, this), 1);
    fontColour = colourShape(this, "tsxh_CoP", kFontColourEntry);
    fontRow->addWidget(fontColour);
    column->addLayout(fontRow);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    int row = 0;
    // A row of the grid: a caption (or a box), the field and its up-down buttons.
    const auto addField = [&](StyleControl control, QWidget* caption, const char* name, const char* spinName,
                              QCheckBox* box = nullptr) {
        auto* field = Named(new QLineEdit(this), name);
        field->setFixedWidth(56);
        auto* spin = new SpinButtons(QString::fromLatin1(spinName), this);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(spin, row, 2);
        // Each call appends a StyleField in grid order and returns the row it used, so the caller
        // can add more to that row. When the caption is a check box, the same widget is also
        // passed as box, so the record keeps that box.
        fields.push_back({control, field, spin, box});
        return row++;
    };
    // A caption with no entry defaults to an empty name and tag 0.
    const auto label = [this](const char* text, const char* name = "", int tag = 0) {
        return Named(new QLabel(QString::fromUtf8(text), this), name, tag);
    };
    const auto box = [this](const char* text, const char* name, int tag) {
        return Named(new QCheckBox(QString::fromUtf8(text), this), name, tag);
    };

    addField(StyleControl::Size, label("Taille"), "edTail", "updP");
    addField(StyleControl::Weight, label("Gras"), "edGra", "updG");
    const int borderRow = addField(StyleControl::BorderThickness, label("Bordure"), "edBord", "updE");
    borderColour = colourShape(this, "tsxh_CoB", kBorderColourEntry);
    // The border row gets its colour shape in a fourth column, using the row index that addField
    // returned.
    grid->addWidget(borderColour, borderRow, 3);
    addField(StyleControl::Inclination, label("angle / courbe", "tsxc_lbIncl", kInclinationEntry), "edIncl",
             "updI");
    QCheckBox* fixed = box("angle fixe", "tsxc_ckFix", kFixedAngleEntry);
    addField(StyleControl::FixedAngle, fixed, "edFixe", "updF", fixed);
    addField(StyleControl::Approach, label("approche", "tsxc_lbEspa", kApproachEntry), "edEspa", "updC");
    QCheckBox* margin = box("marge gauche", "tsxc_ckMag", kMarginEntry);
    addField(StyleControl::LeftMargin, margin, "edMarg", "updM", margin);
    QCheckBox* spaces = box("espaces", "tsxc_ckEsp", kSpacesEntry);
    addField(StyleControl::Spaces, spaces, "edEsps", "updS", spaces);
    addField(StyleControl::Width, label("L"), "edWPo", "updW");
    column->addLayout(grid);

    auto* patternRow = new QHBoxLayout;
    pattern = box("motif", "tsxc_ckMoi", kPatternEntry);
    patterns = Hinted(new QComboBox(this), "cbMotif", kPatternHintEntry);
    patterns->setToolTip(QStringLiteral("Motif de remplissage des lettres"));
    patterns->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    patterns->setMinimumContentsLength(8);
    for (int i = 0; i < texts::PatternCount(); ++i) {
        const std::string_view name = texts::PatternName(i);
        // Item i shows the picture and name of pattern i, so the combo index is the pattern
        // number.
        patterns->addItem(QIcon(QPixmap::fromImage(texts::PatternPicture(i))),
                          QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    transparent = box("transp.", "tsxc_ckTsp", kTransparentEntry);
    patternRow->addWidget(pattern);
    patternRow->addWidget(patterns, 1);
    patternRow->addWidget(transparent);
    column->addLayout(patternRow);

    for (QAction* align : actions.alignments) {
        column->addWidget(ActionButton(align, this));
    }

    position =
        Named(new QGroupBox(QStringLiteral("Position sur la courbe"), this), "tsxc_rgPos", kPositionEntry);
    auto* positionRow = new QHBoxLayout(position);
    const std::array<const char*, 3> positionNames{"tsxc_rgPos0", "tsxc_rgPos1", "tsxc_rgPos2"};
    const std::array<const char*, 3> positionTexts{"haute", "centrée", "basse"};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // The three radio buttons share the group box as their parent, so Qt makes them exclusive
        // among themselves.
        positions[i] = Named(new QRadioButton(QString::fromUtf8(positionTexts[i]), position),
                             positionNames[i], kPositionEntries[i]);
        positionRow->addWidget(positions[i]);
    }
    column->addWidget(position);

    sameForAll = box("mises en forme identiques tous tracés", "tsxc_ckmf", kSameForAllEntry);
    column->addWidget(sameForAll);

    column->addWidget(label("Texte :", "tsxc_lbTexte", kTextEntry));
    text = Hinted(new QPlainTextEdit(this), "edTexte", kFieldHintEntry);
    text->setToolTip(QStringLiteral("Texte écrit le long du tracé sélectionné"));
    text->setFixedHeight(54);
    // There is no horizontal scroll bar; long lines wrap at the widget's width under the default
    // wrap mode.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(text);

    column->addWidget(label("Textes de la bibliothèque :", "tsxc_lbMT", kLibraryEntry));
    library = sortedList(this, "cb_MT");
    column->addWidget(library, 1);
    for (QAction* command : {actions.add, actions.remove, actions.useText}) {
        column->addWidget(ActionButton(command, this));
    }

    column->addWidget(label("Devises :", "tsxc_lbDE", kMottosEntry));
    mottos = sortedList(this, "cb_DE");
    // Both lists get stretch 1, so they share the spare height.
    column->addWidget(mottos, 1);
    column->addWidget(ActionButton(actions.useMotto, this));
}

const StyleField* TextPanel::fieldOf(StyleControl control) const {
    // Returns the first match in the order the grid was built, or nullptr when no field was added
    // for that control.
    for (const StyleField& f : fields) {
        if (f.control == control) {
            return &f;
        }
    }
    return nullptr;
}

FreeTextsPanel::FreeTextsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnTEXT2"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const std::array<const char*, 3> labelNames{"tsxc_lbtx1", "tsxc_lbtx2", "tsxc_lbtx3"};
    const std::array<const char*, 3> memoNames{"memtx1", "memtx2", "memtx3"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Captions count from 1, so index 0 shows "Texte 1 :".
        column->addWidget(Named(new QLabel(QStringLiteral("Texte %1 :").arg(i + 1), this), labelNames[i],
                                kFreeTextEntries[i]));
        texts[i] = Named(new QPlainTextEdit(this), memoNames[i]);
        texts[i]->setFixedHeight(70);
        // The panel filters each memo's events so it can see focus leaving it.
        texts[i]->installEventFilter(this);
        column->addWidget(texts[i]);
    }
    column->addStretch(1);
}

bool FreeTextsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Every focus loss emits left(), including a move from one memo to another of the three.
        // The event is still passed on, not consumed.
        emit left();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace editor
