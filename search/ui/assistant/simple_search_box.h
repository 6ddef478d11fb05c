#pragma once
// The simple search box of page "M1": its memo of words and "Lancer la
// recherche simple". Enter or the button searches the text as blazon words
// alone through the shared SearchRunner; the text is also the summary.

#include "search/db/armorial_db.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace squaero {

class SearchRunner;

class SimpleSearchBox : public QWidget {
    Q_OBJECT
public:
    SimpleSearchBox(const search::ArmorialDb& db, SearchRunner& runner, QWidget* parent = nullptr);

    QPlainTextEdit* memo() const { return memo_; }
    QPushButton* searchButton() const { return search_; }
    // After a search of the assistant: the memo holds its summary.
    void setSummary(const std::string& cp1252);

public slots:
    void runSearch();

private:
    const search::ArmorialDb& db_;
    SearchRunner& runner_;
    QPlainTextEdit* memo_;
    QPushButton* search_;
};

} // namespace squaero
