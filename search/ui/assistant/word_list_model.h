#pragma once
// A word list of the database (LS, CX, SX, DM, name or comment words) shown
// by a list view without copying it: a million-family collection offers
// lists of many thousand words.

#include "search/db/armorial_db.h"

#include <QAbstractListModel>

namespace squaero {

class WordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    WordListModel(const search::WordList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const search::WordList& list() const { return list_; }

private:
    const search::WordList& list_;
};

} // namespace squaero
