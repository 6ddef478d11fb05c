#pragma once
// The names of a NamesView as a list model: the list widget asks only for
// the rows it shows, so a list of 200,000 names fills at once.

#include "registers/index/names_view.h"

#include <QAbstractListModel>

namespace registers {

class NameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit NameListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // The view whose names are listed (null: none); call `refresh` after
    // every change of its names.
    void setView(const NamesView* view);
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const NamesView* view_ = nullptr;
};

} // namespace registers
