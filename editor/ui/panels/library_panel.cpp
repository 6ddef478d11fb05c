/*
 * Lays out the drawing library page from top to bottom: a title, three folder combo boxes, a
 * search field over a single-selection list, a scroll area of thumbnail cells in a grid kColumns
 * wide, two buttons and a wrapping state line. showThumbnailCells rebuilds the cells, and each
 * cell keeps the row index it was made with. Clicks on the cells come back through the panel's own
 * signals. setThumbnail then gives each row its picture, and markThumbnail outlines one cell and
 * scrolls to it.
 */
#include "editor/ui/panels/library_panel.h"

#include "editor/ui/named_widgets.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace editor {
namespace {

// Thumbnails are shown in cells of this edge, three to a row of the side
// panel beside the scroll bar.
constexpr int kCellEdge = 74;
constexpr int kColumns = 3;

// The page's title is the command's own name (entry 71, "Dossiers de
// dessins"); the folder lists have hints of their own: "Thème des dessins",
// "Série de dessins", "Dessins de la série".
constexpr int kTitleEntry = 71;
constexpr int kLevelHintEntries[] = {73, 74, 75};

} // namespace

LibraryThumbnail::LibraryThumbnail(int row, QWidget* parent) : QLabel(parent), row_(row) {
    setFixedSize(kCellEdge, kCellEdge);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    // A line width of 0 hides the box frame; markThumbnail sets it to 3 to outline the chosen
    // cell.
    setLineWidth(0);
}

void LibraryThumbnail::mousePressEvent(QMouseEvent* event) {
    // Only the left button counts, and the signal carries the row index fixed at construction, not
    // a mouse position.
    if (event->button() == Qt::LeftButton) {
        emit clicked(row_);
    }
}

void LibraryThumbnail::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(row_);
    }
}

LibraryPanel::LibraryPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnLIST2"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    auto* title = Named(new QLabel(QStringLiteral("Dossiers de dessins"), this), "tsxc_lbLIST2", kTitleEntry);
    column->addWidget(title);
    first_ = Named(new QComboBox(this), "tsxh_cbVQ", kLevelHintEntries[0]);
    second_ = Named(new QComboBox(this), "tsxh_cbVR", kLevelHintEntries[1]);
    third_ = Named(new QComboBox(this), "tsxh_cbVS", kLevelHintEntries[2]);
    for (QComboBox* level : {first_, second_, third_}) {
        level->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        column->addWidget(level);
    }
    search_ = Named(new QLineEdit(this), "edVNDX");
    search_->setClearButtonEnabled(true);
    column->addWidget(search_);
    list_ = Named(new QListWidget(this), "cbVNDX");
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(list_, 1);

    thumbnails_ = Named(new QScrollArea(this), "scbVTG");
    // Unlike the layers list, the grid widget is resized with the scroll area, so it follows its
    // width and grows with its layout.
    thumbnails_->setWidgetResizable(true);
    thumbnails_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_ = new QWidget(thumbnails_);
    gridLayout_ = new QGridLayout(grid_);
    gridLayout_->setContentsMargins(2, 2, 2, 2);
    gridLayout_->setSpacing(4);
    // Top-left alignment keeps a short grid packed in the corner instead of spread over the area.
    gridLayout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    thumbnails_->setWidget(grid_);
    column->addWidget(thumbnails_, 2);

    auto* buttons = new QHBoxLayout;
    open_ = Named(new QPushButton(this), "btVTGOuvrir");
    add_ = Named(new QPushButton(this), "btVTGAjouter");
    buttons->addWidget(open_);
    buttons->addWidget(add_);
    column->addLayout(buttons);
    state_ = Named(new QLabel(this), "lbVTGEtat");
    state_->setWordWrap(true);
    column->addWidget(state_);
}

void LibraryPanel::showThumbnailCells(const std::vector<QString>& names) {
    // Every cell is deleted and made again, so the cell indices, captions and connections all
    // match the new names.
    for (LibraryThumbnail* cell : cells_) {
        delete cell;
    }
    cells_.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* cell = new LibraryThumbnail(row, grid_);
        cell->setObjectName(QStringLiteral("vtg%1").arg(row));
        cell->setToolTip(names[i]);
        cell->setText(names[i]);
        cell->setWordWrap(true);
        connect(cell, &LibraryThumbnail::clicked, this, &LibraryPanel::thumbnailClicked);
        connect(cell, &LibraryThumbnail::doubleClicked, this, &LibraryPanel::thumbnailDoubleClicked);
        // For example, row 7 lands in grid row 7 / 3 = 2 and column 7 % 3 = 1.
        gridLayout_->addWidget(cell, row / kColumns, row % kColumns);
        cells_.push_back(cell);
    }
}

void LibraryPanel::setThumbnail(int row, const QImage& picture) {
    if (LibraryThumbnail* cell = thumbnail(row); cell != nullptr && !picture.isNull()) {
        // The picture must fit 68 pixels, 6 less than the cell edge: a 200 × 100 image is scaled
        // to 68 × 34 with its aspect kept, while a 40 × 30 one is shown as it is. Setting the
        // pixmap replaces the caption text, but the tooltip keeps the name. Rows without a cell
        // and null images are ignored.
        const int edge = kCellEdge - 6;
        cell->setPixmap(
            QPixmap::fromImage(picture.width() > edge || picture.height() > edge
                                   ? picture.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   : picture));
    }
}

LibraryThumbnail* LibraryPanel::thumbnail(int row) const {
    // Rows outside 0 to cells_.size() - 1, including -1, give nullptr.
    return row >= 0 && row < static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(row)]
                                                             : nullptr;
}

void LibraryPanel::markThumbnail(int row) {
    for (LibraryThumbnail* cell : cells_) {
        // Every other cell loses its outline, so a row without a cell, such as -1, clears every
        // outline and scrolls nowhere.
        cell->setLineWidth(cell->row() == row ? 3 : 0);
    }
    if (LibraryThumbnail* cell = thumbnail(row)) {
        thumbnails_->ensureWidgetVisible(cell);
    }
}

} // namespace editor
