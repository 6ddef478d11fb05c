/*
 * Builds one fixed-size row of the layers panel and turns what the user does in it into signals
 * that carry the row's layer_ number. fill copies a LayerRow into the child widgets. This widget's
 * eventFilter catches clicks on the label, on the two association icons and on the colour square,
 * and Escape in the name editor. The check boxes, the thickness field and the spin buttons are
 * wired by connections instead. A rename runs from startRename, on a double click or a direct
 * call, to finishRename, and renaming_ stops it from finishing twice.
 */
#include "editor/ui/panels/layer_row.h"

#include "editor/core/layers/layer_flags.h"
#include "editor/ui/spin_buttons.h"

#include "common/key_filters.h"
#include "common/widgets/field_key_filter.h"
#include "common/widgets/lang_translate.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace editor {
namespace {

// Hints of the row's controls.
constexpr int kVisibleHint = 457;
constexpr int kTextsHint = 146;
constexpr int kPathsHint = 47;
constexpr int kColourLinesHint = 456;

constexpr int kIconWidth = 20;

// Gives a new child its object name and geometry in the row's own coordinates and returns it, so a
// control is made and placed in one expression.
template <typename W> W* placed(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The association icons: two linked rings for a member of the current
// layer's group, one open ring for a layer outside it.
QPixmap groupIcon(bool linked) {
    QPixmap icon(kIconWidth, kRowHeight);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // Both icons fill a transparent kIconWidth by kRowHeight pixmap and use a 2-pixel pen: dark
    // blue when linked, grey otherwise.
    painter.setPen(QPen(linked ? QColor(0, 0, 160) : QColor(150, 150, 150), 2));
    if (linked) {
        painter.drawEllipse(QRectF(3, 5, 8, 8));
        painter.drawEllipse(QRectF(9, 11, 8, 8));
    } else {
        painter.drawEllipse(QRectF(6, 8, 8, 8));
    }
    return icon;
}

} // namespace

QColor ColourOf(std::int32_t value) {
    // Bits 0–7 become red, 8–15 green and 16–23 blue, and the top byte is ignored; for example
    // 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t ValueOf(const QColor& colour) {
    // This is the inverse of ColourOf: red 0x99, green 0x66 and blue 0x33 give 0x00336699, with
    // the top byte left at zero.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

void PaintShape(QWidget* shape, std::int32_t value) {
    // The Window colour set here only shows because auto-fill is switched on just below; without
    // it the parent's background shows through.
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, ColourOf(value));
    shape->setPalette(palette);
    shape->setAutoFillBackground(true);
}

LayerRowWidget::LayerRowWidget(QWidget* parent) : QFrame(parent) {
    setFixedSize(kRowWidth, kRowHeight);
    PaintShape(this, kRowBackground);

    // Made first, so as the earliest child it stacks under every later control; fill gives it the
    // current-row or other-row colour.
    background_ = placed(new QLabel(this), "im", 0, 0, kRowWidth, kRowHeight);
    background_->setAutoFillBackground(true);
    // Both icons share the same spot; fill raises the one that applies and hides the other.
    aloneIcon_ = placed(new QLabel(this), "ip", 0, 0, kIconWidth, kRowHeight);
    aloneIcon_->setPixmap(groupIcon(false));
    groupIcon_ = placed(new QLabel(this), "ia", 0, 0, kIconWidth, kRowHeight);
    groupIcon_->setPixmap(groupIcon(true));
    visible_ = box("tsxh_cvisu", kVisibleHint, 22, 2);
    label_ = placed(new QLabel(this), "lb", 38, 4, 150, 15);
    // The editor overlaps the label and stays hidden until startRename; its bold red text sets it
    // apart from the label.
    editor_ = placed(new QLineEdit(this), "ed", 36, 2, 140, 20);
    QFont bold = editor_->font();
    bold.setBold(true);
    editor_->setFont(bold);
    QPalette red = editor_->palette();
    red.setColor(QPalette::Text, Qt::red);
    editor_->setPalette(red);
    editor_->hide();
    texts_ = box("tsxh_ctext", kTextsHint, 177, 3);
    paths_ = box("tsxh_ctrac", kPathsHint, 193, 3);
    colourLines_ = box("tsxh_ccoul", kColourLinesHint, 210, 3);
    thickness_ = placed(new QLineEdit(this), "ev", 225, 0, 26, kRowHeight);
    // With at most three characters and the key filter below, typed thickness values stay short
    // whole-number texts.
    thickness_->setMaxLength(3);
    new common::FieldKeyFilter(thickness_, &common::DigitKeyFilter);
    spin_ = new SpinButtons(QStringLiteral("up"), this);
    spin_->upButton()->setFixedSize(14, 11);
    spin_->downButton()->setFixedSize(14, 11);
    spin_->setGeometry(251, 1, 14, 22);
    colour_ = placed(new QFrame(this), "sv", 265, 5, 14, 14);
    colour_->setFrameShape(QFrame::Box);
    colour_->setCursor(Qt::PointingHandCursor);

    // Clicks on these three labels and the colour frame are handled in eventFilter; the editor is
    // filtered as well, but only for Escape.
    for (QWidget* clickable : std::initializer_list<QWidget*>{label_, groupIcon_, aloneIcon_, colour_}) {
        clickable->installEventFilter(this);
    }
    editor_->installEventFilter(this);
    // Return, or the editor losing focus, applies the name; Escape goes through eventFilter and
    // discards it.
    connect(editor_, &QLineEdit::editingFinished, this, [this] { finishRename(true); });
    connect(visible_, &QCheckBox::clicked, this, [this](bool on) { emit visibleToggled(layer_, on); });
    connect(texts_, &QCheckBox::clicked, this, [this](bool on) { emit textsToggled(layer_, on); });
    connect(paths_, &QCheckBox::clicked, this, [this](bool on) { emit pathsToggled(layer_, on); });
    connect(colourLines_, &QCheckBox::clicked, this,
            [this](bool on) { emit colourLinesToggled(layer_, on); });
    connect(thickness_, &QLineEdit::editingFinished, this, &LayerRowWidget::thicknessEdited);
    connect(spin_, &SpinButtons::stepped, this, &LayerRowWidget::stepThickness);
}

QCheckBox* LayerRowWidget::box(const char* name, int tag, int left, int top) {
    auto* check = placed(new QCheckBox(this), name, left, top, 16, 18);
    // The tag property holds the hint number the caller passes in.
    check->setProperty("tag", tag);
    // The keys stay with the drawing window: a click does not take the focus.
    check->setFocusPolicy(Qt::NoFocus);
    return check;
}

void LayerRowWidget::fill(const LayerRow& row) {
    layer_ = row.layer;
    // A new fill drops any rename under way without emitting renamed; renaming_ is cleared before
    // the editor is hidden.
    renaming_ = false;
    editor_->hide();
    setObjectName(QString::fromStdString(row.name));
    setProperty("tag", row.layer);
    move(row.left, row.top);

    QPalette back = background_->palette();
    back.setColor(QPalette::Window, ColourOf(row.current ? kCurrentRowColour : kOtherRowColour));
    background_->setPalette(back);

    const QString name = common::LangQString(row.label);
    label_->setText(name);
    label_->setToolTip(name);
    QFont font = label_->font();
    font.setBold(row.current);
    font.setItalic(!row.current);
    label_->setFont(font);
    QPalette ink = label_->palette();
    ink.setColor(QPalette::WindowText, row.current ? Qt::blue : Qt::black);
    label_->setPalette(ink);

    visible_->setChecked(row.visible);
    texts_->setChecked(row.textsShown);
    paths_->setChecked(row.pathsShown);
    colourLines_->setChecked(row.ownColourLines);
    // shownThickness_ is the base for stepThickness and the value thicknessEdited compares against
    // and restores; it changes only here.
    shownThickness_ = row.thickness;
    thickness_->setText(QString::number(row.thickness));
    PaintShape(colour_, row.traceColour);
    // The icon in front tells whether the layer is in the current layer's
    // group; the one behind is not drawn through the transparent front one.
    QLabel* front = row.inGroup ? groupIcon_ : aloneIcon_;
    QLabel* behind = row.inGroup ? aloneIcon_ : groupIcon_;
    front->raise();
    front->show();
    behind->hide();
}

void LayerRowWidget::startRename() {
    renaming_ = true;
    editor_->setText(label_->text());
    editor_->show();
    editor_->raise();
    editor_->setFocus();
    editor_->selectAll();
}

void LayerRowWidget::finishRename(bool apply) {
    if (!renaming_) {
        return;
    }
    // Cleared before the hide, so an editingFinished set off by the editor losing focus returns at
    // the guard above instead of applying the name.
    renaming_ = false;
    editor_->hide();
    if (apply) {
        emit renamed(layer_, editor_->text());
    }
}

void LayerRowWidget::thicknessEdited() {
    bool ok = false;
    // Text that does not parse puts the last shown thickness back in the field; a parsed value
    // equal to it emits nothing.
    const int value = thickness_->text().toInt(&ok);
    if (!ok) {
        thickness_->setText(QString::number(shownThickness_));
        return;
    }
    if (value != shownThickness_) {
        emit thicknessChosen(layer_, value);
    }
}

void LayerRowWidget::stepThickness(bool up) {
    // Steps one from the shown value within kLeastThickness..kGreatestThickness: at 5, up gives 6,
    // while at the greatest value up clamps back to it and nothing is emitted. shownThickness_
    // moves only in fill, so two steps before the next fill emit the same value twice.
    const int value = std::clamp(shownThickness_ + (up ? 1 : -1), kLeastThickness, kGreatestThickness);
    if (value != shownThickness_) {
        emit thicknessChosen(layer_, value);
    }
}

bool LayerRowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        // Escape in the editor ends the rename without applying it and is consumed; every other
        // editor event goes on as usual.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            finishRename(false);
            return true;
        }
        return false;
    }
    // A double click arrives after the press of its first click, so chosen has already been
    // emitted when the rename starts.
    if (event->type() == QEvent::MouseButtonDblClick && watched == label_) {
        startRename();
        return true;
    }
    // Only left presses go on from here; other buttons and all other event types pass through
    // unhandled.
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return false;
    }
    if (watched == label_) {
        emit chosen(layer_);
    } else if (watched == groupIcon_) {
        // The linked icon asks to dissociate and the open one asks to associate, so each click
        // requests the opposite of what the row shows.
        emit dissociateClicked(layer_);
    } else if (watched == aloneIcon_) {
        emit associateClicked(layer_);
    } else if (watched == colour_) {
        emit colourClicked(layer_);
    } else {
        // Presses on any other watched object are not consumed.
        return false;
    }
    return true;
}

} // namespace editor
