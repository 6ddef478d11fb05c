#pragma once
// The names of a family list's page as a list model: the view asks only for
// the rows it shows, so a page of 5000 names is shown at once.

#include "search/engine/family_list_model.h"

#include <QAbstractListModel>

namespace search::ui {

class FamilyNamesModel : public QAbstractListModel {
    Q_OBJECT
public:
    FamilyNamesModel(const ArmorialDb& db, const FamilyListModel& list, QObject* parent = nullptr);

    // Call after every change of the list's page.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const ArmorialDb& db_;
    const FamilyListModel& list_;
};

} // namespace search::ui
