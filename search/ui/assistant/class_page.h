#pragma once
// A class page of the assistant (groups of words to include or to exclude):
// one button per class, the words of the chosen class as check boxes, the
// counts line, "Aucun élément", "Tous les éléments", "1 élément", "Ajouter"
// and the memo of class items.

#include "common/lang/lang_table.h"
#include "search/db/armorial_db.h"

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace squaero {

class ClassPage : public QWidget {
    Q_OBJECT
public:
    // `classes` (the include or the exclude table of the search) outlives the page.
    ClassPage(std::vector<search::WordClass>& classes, const char* key, QWidget* parent = nullptr);

    void setStrings(const common::LangStrings& strings);

    // The class whose words are shown (position in the table), -1 when none.
    int currentClass() const { return current_; }
    void showClass(int position);
    QString countsText() const;
    bool oneWordMode() const { return oneWord_; }

    QPushButton* classButton(std::size_t position) const { return classButtons_.at(position); }
    QCheckBox* wordBox(std::size_t entry) const { return wordBoxes_.at(entry); }
    std::size_t wordBoxCount() const { return wordBoxes_.size(); }
    QPushButton* noneButton() const { return none_; }
    QPushButton* allButton() const { return all_; }
    QPushButton* oneButton() const { return one_; }
    QPushButton* addButton() const { return add_; }
    QPlainTextEdit* memo() const { return memo_; }

    std::string criterionText() const;
    void clearInput(); // "Initialiser la saisie"
    void reset();      // "Initialiser l'Assistant": empty memo, first class shown

public slots:
    void selectNone();            // "Aucun élément"
    void selectAll();             // "Tous les éléments"
    void setOneWordMode(bool on); // "1 élément"
    void addClass();              // "Ajouter"

private:
    void tickWord(std::size_t entry, bool ticked);
    void refresh();
    void paintClassButton(std::size_t position, bool red, bool marked);

    std::vector<search::WordClass>& classes_;
    common::LangStrings strings_;
    std::vector<QPushButton*> classButtons_;
    std::vector<QCheckBox*> wordBoxes_;
    QWidget* words_;
    QVBoxLayout* wordLayout_;
    QLabel* counts_;
    QPushButton* none_;
    QPushButton* all_;
    QPushButton* one_;
    QPushButton* add_;
    QPlainTextEdit* memo_;
    int current_ = -1;
    bool oneWord_ = false;
};

} // namespace squaero
