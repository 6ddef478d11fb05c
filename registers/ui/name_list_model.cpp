/*
 * Exposes a NamesView as a flat list model: rows are read from the view on demand, and each name
 * is converted from Windows-1252 to UTF-8 for display. The model keeps only a pointer to the view,
 * so its owner calls refresh, a full model reset, whenever the view's names change.
 */
#include "registers/ui/name_list_model.h"

#include "common/cp1252.h"

namespace registers {

void NameListModel::setView(const NamesView* view) {
    beginResetModel();
    view_ = view;
    endResetModel();
}

void NameListModel::refresh() {
    beginResetModel();
    endResetModel();
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children, and with no view there are no rows.
    if (parent.isValid() || view_ == nullptr) {
        return 0;
    }
    return static_cast<int>(view_->nameCount());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    // Null views, out-of-range rows and any role other than display give an empty QVariant.
    if (view_ == nullptr || !index.isValid() || static_cast<std::size_t>(index.row()) >= view_->nameCount() ||
        role != Qt::DisplayRole) {
        return {};
    }
    return QString::fromStdString(
        common::Cp1252ToUtf8(view_->nameAt(static_cast<std::size_t>(index.row())).name));
}

} // namespace registers
