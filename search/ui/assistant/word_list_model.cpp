/*
 * Shows a database word list in Qt list views by reference, with each word converted by
 * LangQString; the list must outlive the model.
 */
#include "search/ui/assistant/word_list_model.h"

#include "common/widgets/lang_translate.h"

namespace squaero {

WordListModel::WordListModel(const search::WordList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {}

int WordListModel::rowCount(const QModelIndex& parent) const {
    // Only the root index has rows, as in any flat list model.
    return parent.isValid() ? 0 : static_cast<int>(list_.words.size());
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() ||
        static_cast<std::size_t>(index.row()) >= list_.words.size()) {
        return {};
    }
    return common::LangQString(list_.words[static_cast<std::size_t>(index.row())]);
}

} // namespace squaero
