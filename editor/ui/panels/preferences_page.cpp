/*
 * Builds the preferences controls inside a scroll area that fills the page, all in one column.
 * From top to bottom come a grid of colour shapes with their "Par défaut" buttons, a grid of
 * number lists and the two frame widths, the on/off boxes, the folder group, and the Valider and
 * Annuler buttons. Each control is stored in a public member of PreferencesPage, where other code
 * fills and reads it; the page connects none of them itself. PreferenceShape keeps the colour it
 * was last given, paints itself with it and reports left clicks through clicked().
 */
#include "editor/ui/panels/preferences_page.h"

#include "editor/ui/named_widgets.h"
#include "editor/ui/panels/layer_row.h"
#include "editor/ui/spin_buttons.h"

#include "common/key_filters.h"
#include "common/widgets/field_key_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <span>

namespace editor {
namespace {

constexpr int kDefaultEntry = 243; // "Par défaut"

QLabel* label(QWidget* parent, const char* name, int tag) {
    // Captions wrap, so a long text makes its row taller instead of widening the grid.
    auto* text = Named(new QLabel(parent), name, tag);
    text->setWordWrap(true);
    return text;
}

QComboBox* list(QWidget* parent, const char* name, std::span<const int> items) {
    auto* box = Named(new QComboBox(parent), name);
    for (int item : items) {
        // Each item shows its number and also carries it as item data, so a reader can take
        // currentData() instead of parsing the text. An empty span gives an empty list.
        box->addItem(QString::number(item), item);
    }
    return box;
}

QPushButton* defaultButton(QWidget* parent, const char* name) {
    return Named(new QPushButton(parent), name, kDefaultEntry);
}

} // namespace

PreferenceShape::PreferenceShape(const char* name, QWidget* parent) : QFrame(parent) {
    setObjectName(QString::fromLatin1(name));
    setFrameShape(QFrame::Box);
    setFixedSize(36, 18);
    setCursor(Qt::PointingHandCursor);
    // The shape is painted with colour 0 at once, so it is never shown unpainted before a real
    // colour is set.
    setColour(0);
}

void PreferenceShape::setColour(std::int32_t colour) {
    // The value is stored as well as painted, because colour() returns the stored number and not
    // what the shape looks like.
    colour_ = colour;
    PaintShape(this, colour);
}

void PreferenceShape::mousePressEvent(QMouseEvent* event) {
    // Only the left button reports a click. Other buttons do nothing, and the press is not handed
    // on to QFrame.
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

PreferencesPage::PreferencesPage(QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("pnPREF"));
    // The page may arrive without a layout; in that case a margin-free one is made, so the
    // addWidget call below has a layout to add the panel to.
    if (page->layout() == nullptr) {
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
    }
    page->layout()->addWidget(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Resizable, so the content follows the scroll area's size and scroll bars appear only when
    // the controls need more room than the area has.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(4, 4, 4, 4);

    // Colours, each with its "Par défaut" button.
    auto* colours = new QGridLayout;
    int row = 0;
    // The lambda captures row by reference, so each call fills the next grid row and advances the
    // shared counter.
    const auto colourRow = [&](const char* labelName, int tag, PreferenceShape* shape, QPushButton* button) {
        colours->addWidget(label(content, labelName, tag), row, 0);
        colours->addWidget(shape, row, 1);
        // A null button leaves column 2 empty; the export and print frames use this.
        if (button != nullptr) {
            colours->addWidget(button, row, 2);
        }
        ++row;
    };
    workArea = new PreferenceShape("shZonT", content);
    defaultWorkArea = defaultButton(content, "tsxc_btDefZonT");
    colourRow("tsxc_lbZonT", 242, workArea, defaultWorkArea);
    currentLines = new PreferenceShape("shTsel", content);
    defaultCurrentLines = defaultButton(content, "tsxc_btDefTsel");
    colourRow("tsxc_lbTsel", 261, currentLines, defaultCurrentLines);
    otherLayers = new PreferenceShape("shTaut", content);
    defaultOtherLayers = defaultButton(content, "tsxc_btDefTaut");
    colourRow("tsxc_lbTaut", 404, otherLayers, defaultOtherLayers);
    associated = new PreferenceShape("shTass", content);
    defaultAssociated = defaultButton(content, "tsxc_btDefTass");
    colourRow("tsxc_lbTass", 438, associated, defaultAssociated);
    previewLine = new PreferenceShape("shTApe", content);
    defaultPreviewLine = defaultButton(content, "tsxc_btDefTApe");
    colourRow("tsxc_lbTApe", 271, previewLine, defaultPreviewLine);
    gridMain = new PreferenceShape("tsxh_shG1", content);
    gridSecondary = new PreferenceShape("tsxh_shG2", content);
    defaultGrid = defaultButton(content, "tsxc_btDefGrille");
    // The grid colours need two shapes in one cell, so this row is built by hand with an inner
    // horizontal layout and advances row itself.
    colours->addWidget(label(content, "tsxc_lbGrille", 269), row, 0);
    auto* gridShapes = new QHBoxLayout;
    gridShapes->addWidget(gridMain);
    gridShapes->addWidget(gridSecondary);
    colours->addLayout(gridShapes, row, 1);
    colours->addWidget(defaultGrid, row, 2);
    ++row;
    exportFrame = new PreferenceShape("tsxh_CoT6", content);
    // These two shapes also carry their entry number as "tag" on the shape itself, the same number
    // their caption uses.
    exportFrame->setProperty("tag", 245);
    colourRow("tsxc_lbCoT6", 245, exportFrame, nullptr);
    printFrame = new PreferenceShape("tsxh_CoT7", content);
    printFrame->setProperty("tag", 246);
    colourRow("tsxc_lbCoT7", 246, printFrame, nullptr);
    column->addLayout(colours);

    // Lists and frame widths.
    auto* numbers = new QGridLayout;
    // The counter is reused for the second grid, so it starts again at that grid's top.
    row = 0;
    const auto numberRow = [&](const char* labelName, int tag, QWidget* control) {
        numbers->addWidget(label(content, labelName, tag), row, 0);
        numbers->addWidget(control, row, 1);
        ++row;
    };
    previewWidth = list(content, "cbTAPv", LengthItems());
    numberRow("tsxc_lbTAPv", 270, previewWidth);
    weld = list(content, "cbPrefSoud", WeldItems());
    numberRow("tsxc_lbSoud", 123, weld);
    // The recent-files list takes the same item set as the preview width list.
    recentFiles = list(content, "cbPreFich", LengthItems());
    numberRow("tsxc_lbFich", 237, recentFiles);
    blur = list(content, "cbPreFlou", BlurItems());
    numberRow("tsxc_lbFlou", 468, blur);
    gridSpacing = list(content, "cbPrefDqp", GridItems());
    numberRow("tsxc_lbDqp", 337, gridSpacing);
    subdivisions = list(content, "cbPrefSus", SubdivisionItems());
    numberRow("tsxc_lbSus", 334, subdivisions);
    // Each width is a field plus its spin buttons, packed in a zero-margin box so the pair fills
    // the single control cell of its grid row. The lambda returns both pointers to store in the
    // member.
    const auto widthRow = [&](const char* labelName, int tag, const char* fieldName, const char* spinName) {
        FrameWidthControls c;
        c.field = Named(new QLineEdit(content), fieldName);
        // The field takes four characters at most, and every key goes through
        // common::DigitKeyFilter before the field sees it.
        c.field->setMaxLength(4);
        new common::FieldKeyFilter(c.field, &common::DigitKeyFilter);
        c.spin = new SpinButtons(QString::fromLatin1(spinName), content);
        auto* box = new QWidget(content);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(c.field);
        line->addWidget(c.spin);
        numberRow(labelName, tag, box);
        return c;
    };
    exportWidth = widthRow("tsxc_lbce", 462, "tsxh_edce", "upCaen");
    printWidth = widthRow("tsxc_lbci", 463, "tsxh_edci", "upCaim");
    column->addLayout(numbers);

    // On/off choices.
    const auto box = [&](const char* name, int tag) {
        // Boxes go straight into the column in the order of the calls, below the number grids.
        auto* check = Named(new QCheckBox(content), name, tag);
        column->addWidget(check);
        return check;
    };
    secondaryGrid = box("tsxc_ckQSE", 333);
    mainToolbar = box("tsxc_ckBOH", 240);
    secondaryToolbars = box("tsxc_ckBOV", 241);
    omitBackgroundInfo = box("tsxc_ckNED", 376);
    oneBackground = box("tsxc_ckimun", 471);

    // Folders: "activer" (its help-context number is the kind), the folder, the button.
    auto* folderGroup = Named(new QGroupBox(content), "tsxc_gbDossiers", 247);
    auto* folderGrid = new QGridLayout(folderGroup);
    const char* activeNames[] = {"tsxc_dv1", "tsxc_dv2", "tsxc_dv3", "tsxc_dv4", "tsxc_dv5"};
    const char* fieldNames[] = {"eddov1", "eddov2", "eddov3", "eddov4", "eddov5"};
    const char* buttonNames[] = {"tsxc_btV01", "tsxc_btV02", "tsxc_btV03", "tsxc_btV04", "tsxc_btV05"};
    const int buttonTags[] = {229, 230, 231, 232, 228};
    // The name and tag arrays each hold five entries, so kFolderKinds must not exceed five. Each
    // kind's index is also set as "helpContext" on its box and its button, so the kind can be read
    // back from either widget.
    for (std::size_t k = 0; k < kFolderKinds; ++k) {
        FolderControls& c = folders[k];
        const int r = static_cast<int>(k);
        c.active = Named(new QCheckBox(folderGroup), activeNames[k], 233);
        c.active->setProperty("helpContext", r);
        c.folder = Named(new QLineEdit(folderGroup), fieldNames[k]);
        // Read-only, so the folder text changes only through code, never by typing.
        c.folder->setReadOnly(true);
        // Each button's tag comes from buttonTags for its kind, and these tags do not follow the
        // kind order: the last kind takes 228.
        c.choose = Named(new QPushButton(folderGroup), buttonNames[k], buttonTags[k]);
        c.choose->setProperty("helpContext", r);
        folderGrid->addWidget(c.choose, r, 0);
        folderGrid->addWidget(c.active, r, 1);
        folderGrid->addWidget(c.folder, r, 2);
    }
    column->addWidget(folderGroup);

    auto* buttons = new QHBoxLayout;
    validate = Named(new QPushButton(content), "tsxc_btVAL", 196);
    cancel = Named(new QPushButton(content), "tsxc_btANN", 195);
    buttons->addWidget(validate);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    // The stretch keeps the controls packed at the top when the scroll area is taller than they
    // are.
    column->addStretch(1);
}

} // namespace editor
