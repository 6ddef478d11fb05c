#pragma once
// A word page of the assistant (blazon words, crests, mottos, supporters,
// family names, comments, excluded words): the type-ahead field, the word
// list, the criterion memo, the parenthesis buttons and the legends.

#include "search/db/armorial_db.h"

#include <QWidget>

#include <string>

class QLineEdit;
class QListView;
class QModelIndex;
class QPlainTextEdit;

namespace squaero {

class WordListModel;

// What differs between the word pages.
struct WordPageKind {
    const char* key = "";                       // names the page's controls ("blason", "cimier" …)
    const search::WordList* list = nullptr;     // the words offered
    const search::PrefixIndex* index = nullptr; // RN or RC; nullptr: the list's type-ahead copy
    bool expressions = false;                   // " < … >" around PX expressions (blazon, excluded)
    bool parentheses = false;                   // the "(" and ")" buttons
    int orLegend = 0;                           // entry of the OU legend (73, 80, 81); 0 none
    bool groupLegend = false;                   // "Groupe : mots associés" (blazon page)
    bool wildcardLegends = false;               // "*" and "?" (mottos, names, comments)
};

class WordPage : public QWidget {
    Q_OBJECT
public:
    WordPage(const search::ArmorialDb& db, const WordPageKind& kind, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    QListView* list() const { return view_; }
    QPlainTextEdit* memo() const { return memo_; }

    // The row the type-ahead text moves the list to, -1 when no word begins
    // with it (the list then stays where it is).
    int typeAhead(const QString& typed);
    // The list's current row.
    int currentRow() const;
    // Double click: the word of `row` appended to the memo.
    void appendWord(int row);
    // The memo as the criteria parser reads it (Windows-1252).
    std::string criterionText() const;
    void setCriterionText(const std::string& cp1252);

    // "Initialiser la saisie": empty memo, focus in the field.
    void clearInput();
    // "Initialiser l'Assistant": empty memo and field, list on its first word.
    void reset();

private:
    void addLegend(class QGridLayout* grid, int& row, const QString& sign, int entry, const char* name);
    void pickWord(const QModelIndex& index);
    void appendText(const QString& text);

    const search::ArmorialDb& db_;
    WordPageKind kind_;
    WordListModel* model_;
    QLineEdit* field_;
    QListView* view_;
    QPlainTextEdit* memo_;
};

} // namespace squaero
