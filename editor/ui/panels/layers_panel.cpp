/*
 * Builds the layers panel as a column: a grid of six option boxes in a reduced font, then a scroll
 * area whose fixed-size list widget holds the row widgets. showRows makes the number of row
 * widgets match a LayerRows and calls rowMade_ for each new widget so the caller can connect it.
 * It then refills every row and sizes the list so the scroll range fits it. rowOf finds a row by
 * its layer number.
 */
#include "editor/ui/panels/layers_panel.h"

#include "editor/ui/panels/layer_row.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace editor {
namespace {

QCheckBox* option(QWidget* parent, const char* name, int tag, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty("tag", tag);
    // Like the row's own boxes, the options never take the keyboard focus.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

LayersPanel::LayersPanel(QWidget* parent, std::function<void(LayerRowWidget*)> rowMade)
    : QWidget(parent), rowMade_(std::move(rowMade)) {
    setObjectName(QStringLiteral("pn_CALQ"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* options = new QWidget(this);
    options->setObjectName(QStringLiteral("pn_OptCQ"));
    auto* grid = new QGridLayout(options);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(2);
    // Six options in two columns within the side panel's width.
    QFont small = options->font();
    // The inherited point size is taken down to four fifths, and the option boxes pick it up as
    // their parent's font.
    small.setPointSizeF(small.pointSizeF() * 0.8);
    options->setFont(small);
    allLayers_ = option(options, "tsxc_ckCtss", 412, "op. sur tous les calques");
    associated_ = option(options, "tsxc_ckCass", 401, "op. sur calques associés");
    wholeCentring_ = option(options, "tsxc_ckCens", 443, "centrage de l'ensemble");
    intoCurrent_ = option(options, "tsxc_ckCsel", 405, "ajout / calque sélectionné");
    mergeOnNew_ = option(options, "tsxc_ckFusi", 434, "fusion sur nouveau calque");
    autoCentring_ = option(options, "tsxc_ckCaut", 464, "centrage automatique");
    grid->addWidget(allLayers_, 0, 0);
    grid->addWidget(associated_, 1, 0);
    grid->addWidget(mergeOnNew_, 2, 0);
    grid->addWidget(wholeCentring_, 0, 1);
    grid->addWidget(autoCentring_, 1, 1);
    grid->addWidget(intoCurrent_, 2, 1);
    column->addWidget(options);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("sbCALQ"));
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is not resized by the scroll area, so the scroll range comes from the size that
    // showRows gives list_.
    scroll_->setWidgetResizable(false);
    list_ = new QWidget(scroll_);
    list_->setObjectName(QStringLiteral("lsCALQ"));
    scroll_->setWidget(list_);
    column->addWidget(scroll_, 1);
}

void LayersPanel::showRows(const LayerRows& rows) {
    // Surplus widgets are removed from the back, and the kept ones are refilled below, so a kept
    // widget can come to show a different layer.
    while (rows_.size() > rows.rows.size()) {
        // A row may be the sender of the signal that led here: it goes later.
        LayerRowWidget* gone = rows_.back();
        rows_.pop_back();
        gone->hide();
        // With its name cleared, the widget no longer carries a layer's name while it waits for
        // deletion.
        gone->setObjectName(QString());
        gone->deleteLater();
    }
    while (rows_.size() < rows.rows.size()) {
        auto* row = new LayerRowWidget(list_);
        rows_.push_back(row);
        // rowMade_ may be empty; new rows are then left unconnected.
        if (rowMade_) {
            rowMade_(row);
        }
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->fill(rows.rows[i]);
        rows_[i]->show();
    }
    // The list is as tall as its rows; the scroll box's range follows it.
    const int count = static_cast<int>(rows.rows.size());
    // Three rows give a height of 3 × kRowHeight + 2, and no rows give a height of 0.
    list_->resize(kRowWidth + 2, count == 0 ? 0 : count * kRowHeight + 2);
    // Every call scrolls back to the top, even when the rows are unchanged.
    scroll_->verticalScrollBar()->setValue(0);
}

LayerRowWidget* LayersPanel::rowOf(int layer) const {
    // A linear search in display order: the first row showing the layer wins, and nullptr comes
    // back when no row shows it.
    for (LayerRowWidget* row : rows_) {
        if (row->layer() == layer) {
            return row;
        }
    }
    return nullptr;
}

} // namespace editor
