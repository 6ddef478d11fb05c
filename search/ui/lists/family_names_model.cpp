/*
 * Presents the current page of a FamilyListModel as the rows of a Qt list model, reading the
 * page's family numbers from the list on every request and converting each family's name in
 * db_.names from Windows-1252. No copy of the page is kept, so the view's row count only follows a
 * page change after refresh.
 */
#include "search/ui/lists/family_names_model.h"

#include "search/ui/lists/lists_text.h"

namespace search::ui {

FamilyNamesModel::FamilyNamesModel(const ArmorialDb& db, const FamilyListModel& list, QObject* parent)
    : QAbstractListModel(parent), db_(db), list_(list) {}

void FamilyNamesModel::refresh() {
    // An empty reset: the data is read live, and the reset only tells the views to ask again.
    beginResetModel();
    endResetModel();
}

int FamilyNamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.pageFamilies().size());
}

QVariant FamilyNamesModel::data(const QModelIndex& index, int role) const {
    const auto& families = list_.pageFamilies();
    // A row past the page's end, as after a shorter page before refresh, gives an empty value.
    if (role != Qt::DisplayRole || !index.isValid() ||
        static_cast<std::size_t>(index.row()) >= families.size()) {
        return {};
    }
    return FromCp1252(db_.names[families[static_cast<std::size_t>(index.row())]]);
}

} // namespace search::ui
