/*
 * Builds the crop controls and the preview that draws the picture with four guide lines. CropPage
 * owns the CropState and the fitted CropPreview. start creates them from a picture. Each nudge or
 * automatic call changes the state, then showState writes the new size into the fields and passes
 * the picture, a pointer to the state and the preview box to CropPreviewView, which repaints from
 * them. The view does not own the state: it reads it through that pointer at every paint, and
 * clear hands it a null pointer.
 */
#include "raster/ui/panels/crop_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace raster {

CropPreviewView::CropPreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName("tshFREC");
}

// Only stores and schedules a repaint; the state is read later, in paintEvent, so the pointer must
// stay valid while it is set.
void CropPreviewView::setPicture(const QImage& picture, const CropState* state, const CropPreview& preview) {
    picture_ = picture;
    state_ = state;
    preview_ = preview;
    update();
}

void CropPreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // After clear, or before start, only the background is drawn.
    if (picture_.isNull() || state_ == nullptr) {
        return;
    }
    // The picture is scaled into the fitted preview rectangle, not drawn at its own size.
    painter.drawImage(QRect(preview_.left, preview_.top, preview_.width, preview_.height), picture_);
    painter.setPen(QPen(QColor(0, 255, 0), 1));
    // The edge positions are used as widget pixel coordinates, and each line spans the whole
    // widget.
    const int top = state_->line(CropEdge::Top);
    const int bottom = state_->line(CropEdge::Bottom);
    const int left = state_->line(CropEdge::Left);
    const int right = state_->line(CropEdge::Right);
    painter.drawLine(0, top, width(), top);
    painter.drawLine(0, bottom, width(), bottom);
    painter.drawLine(left, 0, left, height());
    painter.drawLine(right, 0, right, height());
}

CropPage::CropPage(CropPreviewView* view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName("FREC");
    auto* column = new QVBoxLayout(this);
    auto* nudges = new QGridLayout;
    nudges->setObjectName("TFB4");
    // Each edge gets a cell of a 3 x 3 grid, forming a cross: top at row 0 column 1, left and
    // right on row 1, bottom at row 2 column 1, with the centre cell left empty.
    const struct {
        CropEdge edge;
        const char* name;
        const char* caption;
        int row;
        int col;
    } edges[] = {{CropEdge::Top, "b4h", "Haut", 0, 1},
                 {CropEdge::Left, "b4g", "Gauche", 1, 0},
                 {CropEdge::Right, "b4d", "Droite", 1, 2},
                 {CropEdge::Bottom, "b4b", "Bas", 2, 1}};
    for (const auto& e : edges) {
        // The caption over its two buttons: side by side, the three cells of
        // a row do not fit the panel's width.
        auto* cell = new QWidget(this);
        auto* stack = new QVBoxLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        stack->addWidget(new QLabel(e.caption, cell), 0, Qt::AlignHCenter);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        stack->addLayout(row);
        // The "+" button comes before "-", and each object name is the edge name plus a sign
        // suffix.
        for (int sign : {1, -1}) {
            auto* button = new QPushButton(sign > 0 ? "+" : "-", cell);
            button->setObjectName(QString(e.name) + (sign > 0 ? "plus" : "moins"));
            button->setFixedWidth(28);
            // Edge and sign are captured by value, so each of the eight buttons nudges its own
            // edge in its own direction.
            connect(button, &QPushButton::clicked, this, [this, edge = e.edge, sign] { nudge(edge, sign); });
            row->addWidget(button);
        }
        nudges->addWidget(cell, e.row, e.col);
    }
    column->addLayout(nudges);

    // Adds a caption and combo box row to the column, preselecting the given item.
    const auto list = [this, column](const char* name, const char* caption, QStringList items,
                                     const char* chosen) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, this));
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->addItems(items);
        box->setCurrentText(chosen);
        row->addWidget(box);
        column->addLayout(row);
        return box;
    };
    // The step list: nudge multiplies the chosen step by the button's sign, so with "10" chosen
    // the "-" button moves an edge by -10.
    cbMAN_ = list("cbMAN", "Pas :", {"1", "5", "10", "20", "50", "100"}, "10");
    // The margin list's value is passed to autoCrop by automatic.
    cbRAM_ = list("cbRAM", "Marge :", {"10", "20", "30", "50", "100", "200"}, "20");
    auto* define = new QPushButton("Définir", this);
    define->setObjectName("btDefinir");
    connect(define, &QPushButton::clicked, this, &CropPage::automatic);
    column->addWidget(define);

    auto* sizes = new QGridLayout;
    // Read-only: edTAL_ and edTAH_ show the picture's size, while edTEL_ and edTEH_ show the size
    // after cropping, as written by showState.
    const auto field = [this](const char* name) {
        auto* f = new QLineEdit(this);
        f->setObjectName(name);
        f->setReadOnly(true);
        return f;
    };
    edTAL_ = field("edTAL");
    edTAH_ = field("edTAH");
    edTEL_ = field("edTEL");
    edTEH_ = field("edTEH");
    sizes->addWidget(new QLabel("Taille actuelle", this), 0, 0);
    sizes->addWidget(edTAL_, 0, 1);
    sizes->addWidget(edTAH_, 0, 2);
    sizes->addWidget(new QLabel("Après recadrage", this), 1, 0);
    sizes->addWidget(edTEL_, 1, 1);
    sizes->addWidget(edTEH_, 1, 2);
    column->addLayout(sizes);
    auto* validate = new QPushButton("Valider", this);
    validate->setObjectName("btValider");
    auto* cancel = new QPushButton("Annuler", this);
    cancel->setObjectName("btAnnuler");
    // The page only emits these; applying or dropping the crop is left to whoever connects them.
    connect(validate, &QPushButton::clicked, this, &CropPage::validateRequested);
    connect(cancel, &QPushButton::clicked, this, &CropPage::cancelRequested);
    column->addWidget(validate);
    column->addWidget(cancel);
    column->addStretch();
}

// The preview is fitted to the view's current size, so the view must already have its final size.
// emplace replaces any earlier state.
void CropPage::start(const QImage& picture) {
    picture_ = picture;
    preview_ = FitCropPreview(picture.size(), view_->size());
    state_.emplace(picture.size(), preview_);
    edTAL_->setText(QString::number(picture.width()));
    edTAH_->setText(QString::number(picture.height()));
    showState();
}

// The state goes first, then the view is given a null picture and state, so its next paint draws
// only the background.
void CropPage::clear() {
    state_.reset();
    picture_ = QImage();
    view_->setPicture({}, nullptr, {});
    for (QLineEdit* f : {edTAL_, edTAH_, edTEL_, edTEH_}) {
        f->clear();
    }
}

// Without a picture started, the buttons do nothing.
void CropPage::nudge(CropEdge edge, int sign) {
    if (!state_) {
        return;
    }
    state_->nudge(edge, sign * cbMAN_->currentText().toInt());
    showState();
}

void CropPage::automatic() {
    if (!state_) {
        return;
    }
    state_->autoCrop(picture_, cbRAM_->currentText().toInt());
    showState();
}

// Requires an engaged state_; it is called only from start and after the early returns in nudge
// and automatic.
void CropPage::showState() {
    edTEL_->setText(QString::number(state_->shownSize().width()));
    edTEH_->setText(QString::number(state_->shownSize().height()));
    view_->setPicture(picture_, &*state_, preview_);
}

} // namespace raster
