/*
 * Provides the tile cutting page: a canvas with rulers and guides, under a toolbar and lists.
 * CuttingCanvas draws the fitted preview inside a panel offset 15 pixels by the rulers. Vertical
 * and horizontal lines are pulled out of the rulers, moved by grabbing them within the grab
 * distance, and dropped back on a ruler to delete them. In rectangle mode the mouse draws
 * rectangles instead. tiles() hands the lines or rectangles to the core functions to get the cut.
 * CuttingPage builds the commands, which mostly only emit signals, and forwards its lists' changes
 * to the canvas as grids, grab distance and line colour.
 */
#include "raster/ui/panels/cutting_page.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace raster {

CuttingCanvas::CuttingCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("decoupeCanvas");
    // Without tracking, move events arrive only while a button is held, so mouseMoveEvent works
    // only during a drag.
    setMouseTracking(false);
}

// The panel is the widget less the two rulers, clamped to 0 when the widget is narrower than a
// ruler.
QSize CuttingCanvas::panelSize() const {
    return {std::max(0, width() - kRuler), std::max(0, height() - kRuler)};
}

void CuttingCanvas::setPicture(const QImage& picture) {
    picture_ = picture;
    refit();
}

// Only the preview box changes on refit; existing lines and rectangles keep their panel
// coordinates.
void CuttingCanvas::refit() {
    preview_ = picture_.isNull() ? PreviewBox{} : FitPreview(picture_.size(), panelSize());
    update();
}

void CuttingCanvas::resizeEvent(QResizeEvent*) {
    refit();
}

void CuttingCanvas::setRectangleMode(bool on) {
    rectangleMode_ = on;
    update();
}

void CuttingCanvas::setLineColour(QColor colour) {
    colour_ = colour;
    update();
}

void CuttingCanvas::clearLines() {
    vertical_.clear();
    horizontal_.clear();
    update();
}

void CuttingCanvas::clearRectangles() {
    rectangles_.clear();
    update();
}

// Both lists are cleared first, so drawing a grid discards any lines or rectangles placed by hand.
// The lines are spread over the preview's span, not the whole panel.
void CuttingCanvas::drawGrid(int columns, int rows) {
    clearLines();
    clearRectangles();
    vertical_ = GridLines(columns, preview_.left, preview_.width);
    horizontal_ = GridLines(rows, preview_.top, preview_.height);
    update();
}

// With no picture there is nothing to cut. Rectangle mode also needs the picture size, while line
// mode works from the lines and the preview box alone.
std::vector<QRect> CuttingCanvas::tiles() const {
    if (picture_.isNull()) {
        return {};
    }
    return rectangleMode_ ? RectangleModeTiles(rectangles_, preview_, picture_.size())
                          : LineModeTiles(vertical_, horizontal_, preview_);
}

void CuttingCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().dark());
    // Rulers: ticks every 10 pixels, longer every 50; another shade in rectangle mode.
    const QColor ruler = rectangleMode_ ? QColor(255, 240, 200) : QColor(230, 230, 230);
    painter.fillRect(0, 0, width(), kRuler, ruler);
    painter.fillRect(0, 0, kRuler, height(), ruler);
    painter.setPen(Qt::black);
    // Long ticks are the full 15 pixels and short ones are 5, so i = 50 gets a long tick and i =
    // 60 a short one. The same offsets serve both rulers.
    for (int i = 0; i < std::max(width(), height()); i += 10) {
        const int tick = i % 50 == 0 ? kRuler : kRuler / 3;
        painter.drawLine(kRuler + i, kRuler - tick, kRuler + i, kRuler);
        painter.drawLine(kRuler - tick, kRuler + i, kRuler, kRuler + i);
    }
    // From here on, drawing is in panel coordinates. The clip keeps the preview and guides off the
    // rulers.
    painter.translate(kRuler, kRuler);
    painter.setClipRect(QRect(QPoint(0, 0), panelSize()));
    if (picture_.isNull()) {
        painter.fillRect(QRect(QPoint(0, 0), panelSize()), Qt::white);
    } else {
        painter.drawImage(QRect(preview_.left, preview_.top, preview_.width, preview_.height), picture_);
    }
    const QSize panel = panelSize();
    if (rectangleMode_) {
        painter.setPen(QPen(colour_, 2));
        painter.setBrush(Qt::NoBrush);
        for (const QRect& r : rectangles_) {
            // Rectangles dragged up or to the left have a negative size; normalizing lets them
            // still draw.
            painter.drawRect(r.normalized());
        }
    } else {
        for (int left : vertical_) {
            // A line is stored by its left or top edge and filled kGuideThickness pixels thick
            // from there.
            painter.fillRect(left, 0, kGuideThickness, panel.height(), colour_);
        }
        for (int top : horizontal_) {
            painter.fillRect(0, top, panel.width(), kGuideThickness, colour_);
        }
    }
}

void CuttingCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint widget = event->position().toPoint();
    const QPoint p = widget - QPoint(kRuler, kRuler);
    // Cleared first, so that a press that hits nothing makes the following moves do nothing.
    drag_ = Drag::None;
    if (rectangleMode_) {
        // In rectangle mode, presses on the rulers are ignored.
        if (widget.x() < kRuler || widget.y() < kRuler) {
            return;
        }
        // Without Shift, a new rectangle replaces all earlier ones; with Shift, it is added.
        if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
            rectangles_.clear();
        }
        // The rectangle starts with zero size at the press point, and each move resizes it from
        // there.
        rectangles_.emplace_back(p, QSize(0, 0));
        dragIndex_ = rectangles_.size() - 1;
        drag_ = Drag::Rectangle;
        update();
        return;
    }
    // A press on the left ruler creates a vertical line at a negative x (-15 to -1), which the
    // drag then pulls into the panel. The corner square where both rulers meet does nothing.
    if (widget.x() < kRuler && widget.y() >= kRuler) {
        vertical_.push_back(p.x());
        dragIndex_ = vertical_.size() - 1;
        drag_ = Drag::Vertical;
    } else if (widget.y() < kRuler && widget.x() >= kRuler) {
        horizontal_.push_back(p.y());
        dragIndex_ = horizontal_.size() - 1;
        drag_ = Drag::Horizontal;
    } else if (widget.x() >= kRuler && widget.y() >= kRuler) {
        // The most recent line within the grab distance is taken first.
        for (std::size_t i = vertical_.size(); i-- > 0;) {
            // With the default grab distance of 12, a line at x 100 is taken by a press at x 110
            // but not at x 113. Vertical lines are searched before horizontal ones.
            if (std::abs(p.x() - vertical_[i]) <= grab_) {
                drag_ = Drag::Vertical;
                dragIndex_ = i;
                return;
            }
        }
        for (std::size_t i = horizontal_.size(); i-- > 0;) {
            if (std::abs(p.y() - horizontal_[i]) <= grab_) {
                drag_ = Drag::Horizontal;
                dragIndex_ = i;
                return;
            }
        }
    }
    update();
}

void CuttingCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint() - QPoint(kRuler, kRuler);
    switch (drag_) {
    case Drag::Vertical:
        vertical_[dragIndex_] = p.x();
        break;
    case Drag::Horizontal:
        horizontal_[dragIndex_] = p.y();
        break;
    case Drag::Rectangle: {
        QRect& r = rectangles_[dragIndex_];
        // The size runs from the fixed top-left corner to the pointer and may go negative;
        // paintEvent normalizes it.
        r.setSize(QSize(p.x() - r.x(), p.y() - r.y()));
        break;
    }
    case Drag::None:
        return;
    }
    update();
}

void CuttingCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Applies the release position as a final move before the drag ends.
    mouseMoveEvent(event);
    const QPoint widget = event->position().toPoint();
    if (drag_ != Drag::Rectangle && (widget.x() < kRuler || widget.y() < kRuler)) {
        // Released over a ruler: the lines outside the panel go.
        const QSize panel = panelSize();
        // Every line outside the panel goes, not only the dragged one. In a 400-pixel-wide panel,
        // vertical lines at -3 or 400 are removed.
        std::erase_if(vertical_, [&](int left) { return left < 0 || left >= panel.width(); });
        std::erase_if(horizontal_, [&](int top) { return top < 0 || top >= panel.height(); });
    }
    drag_ = Drag::None;
    update();
}

CuttingPage::CuttingPage(QWidget* parent) : QWidget(parent) {
    setObjectName("tshDECO");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setObjectName("tbDECO");
    // Creates an action whose text and tooltip are the hint and connects it to one of this page's
    // signals. It returns the action so that a shortcut can be set on it.
    const auto add = [this, bar](const char* name, const QString& hint, auto signal) {
        QAction* a = bar->addAction(hint);
        a->setObjectName(name);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, signal);
        return a;
    };
    add("acUAA07", "Fermer", &CuttingPage::closeRequested);
    add("acUAA01", "Sélectionner un dossier", &CuttingPage::chooseFolderRequested);
    ckdoss_ = new QCheckBox("utiliser dossier", bar);
    ckdoss_->setObjectName("ckdoss");
    bar->addWidget(ckdoss_);
    add("acUAA02", "Charger une image", &CuttingPage::loadRequested);
    // F2 and F4 belong to the main window's "Capture d'écran" and "Fermer":
    // the cutting page's two keys are F5 and F6, so that no key means two things.
    add("acUAA04", "Découper et charger le dessin suivant", &CuttingPage::cutAndNextRequested)
        ->setShortcut(Qt::Key_F5);
    add("acUAA05", "Découper et arrêter", &CuttingPage::cutAndStopRequested);
    add("acUAA06", "Découper", &CuttingPage::cutRequested);
    QAction* rectangles = bar->addAction("Sélection par rectangle");
    rectangles->setObjectName("acUAA08");
    rectangles->setCheckable(true);
    canvas_ = new CuttingCanvas(this);
    // The rectangle toggle goes straight to the canvas; the page keeps no copy of the mode.
    connect(rectangles, &QAction::toggled, canvas_, &CuttingCanvas::setRectangleMode);
    QAction* noLines = bar->addAction("Supprimer les repères Traits");
    noLines->setObjectName("acUAA09");
    connect(noLines, &QAction::triggered, canvas_, &CuttingCanvas::clearLines);
    QAction* noRectangles = bar->addAction("Supprimer les repères Rectangles");
    noRectangles->setObjectName("acUAA10");
    connect(noRectangles, &QAction::triggered, canvas_, &CuttingCanvas::clearRectangles);
    add("acUAA11", "Image précédente", &CuttingPage::previousRequested);
    add("acUAA12", "Passer l'image", &CuttingPage::skipRequested)->setShortcut(Qt::Key_F6);

    auto* lists = new QHBoxLayout;
    const auto list = [this, lists](const char* name, const char* caption, QStringList items,
                                    const char* chosen) {
        lists->addWidget(new QLabel(caption, this));
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(items);
        box->setCurrentText(chosen);
        lists->addWidget(box);
        return box;
    };
    QStringList numbers;
    for (int i = 1; i <= 25; ++i) {
        numbers << QString::number(i);
    }
    // The defaults are set before the connects below, so no grid is drawn here. The precision
    // default of 12 matches the canvas's initial grab distance.
    cbcw_ = list("cbcw", "col.:", numbers, "4");
    cbch_ = list("cbch", "lig.:", numbers, "4");
    precision_ = list("cb_precision", "précision :", numbers, "12");
    // The padding pattern chosen here is turned into a width by numberWidth.
    ckcZ_ = list("ckcZ", "numéros :", {"01", "001", "0001", "00001", "000001"}, "0001");
    lists->addWidget(new QLabel("début :", this));
    edrgZ_ = new QLineEdit("1", this);
    edrgZ_->setObjectName("edrgZ");
    edrgZ_->setMaximumWidth(60);
    lists->addWidget(edrgZ_);
    shCoul_ = new QToolButton(this);
    shCoul_->setObjectName("shCoul");
    shCoul_->setStyleSheet("background: #00ffff");
    // The dialog always opens on cyan, not on the current colour. Cancelling returns an invalid
    // colour and changes nothing.
    connect(shCoul_, &QToolButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(QColor(0, 255, 255), this);
        if (chosen.isValid()) {
            canvas_->setLineColour(chosen);
            shCoul_->setStyleSheet("background: " + chosen.name());
        }
    });
    lists->addWidget(shCoul_);
    lists->addStretch();
    // Either list change redraws the whole grid, which also clears lines and rectangles placed by
    // hand.
    const auto grid = [this] {
        canvas_->drawGrid(cbcw_->currentText().toInt(), cbch_->currentText().toInt());
    };
    connect(cbcw_, &QComboBox::currentTextChanged, this, grid);
    connect(cbch_, &QComboBox::currentTextChanged, this, grid);
    connect(precision_, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { canvas_->setGrabDistance(text.toInt()); });

    auto* top = new QWidget(this);
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->addWidget(bar);
    topColumn->addLayout(lists);
    column->addWidget(top);
    column->addWidget(canvas_, 1);
    // The page starts without a folder: the folder commands are off and "Découper" is on.
    setFolderCommands(false);
}

QAction* CuttingPage::command(const char* name) const {
    // The action is found by object name among the children; an unknown name gives null, which the
    // callers here do not check.
    return findChild<QAction*>(name);
}

int CuttingPage::numberWidth() const {
    return TileNumberWidth(ckcZ_->currentText().toStdString());
}

// The field is rewritten only when its text differs from the parsed number's decimal form, so an
// entry that already matches is left untouched.
int CuttingPage::readStartNumber() {
    const int n = TileStartNumber(edrgZ_->text().toStdString());
    if (edrgZ_->text() != QString::number(n)) {
        edrgZ_->setText(QString::number(n));
    }
    return n;
}

void CuttingPage::resetGrid() {
    // The blockers keep both lists from each triggering the grid slot, so the grid is drawn once,
    // here, with 4 x 4.
    const QSignalBlocker c(cbcw_);
    const QSignalBlocker r(cbch_);
    cbcw_->setCurrentText("4");
    cbch_->setCurrentText("4");
    canvas_->drawGrid(4, 4);
}

void CuttingPage::setFolderCommands(bool enabled) {
    for (const char* name : {"acUAA02", "acUAA04", "acUAA05", "acUAA11", "acUAA12"}) {
        command(name)->setEnabled(enabled);
    }
    ckdoss_->setEnabled(enabled);
    // The checkbox follows the enabled state: it is checked when a folder is chosen and unchecked
    // otherwise.
    ckdoss_->setChecked(enabled);
    command("acUAA06")->setEnabled(!enabled);
}

} // namespace raster
