#pragma once
// The armorial check boxes: one per armorial in author-then-title order, a
// bold button before each author's first one, "Tous", "Un seul armorial" and
// the sum of the families of the ticked armorials. The assistant edits its
// search copy of the states; each family list edits its own copy and shows
// the "Revenir" button that closes the panel.

#include "common/lang/lang_table.h"
#include "search/db/armorial_db.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace squaero {

class ArmorialPanel : public QWidget {
    Q_OBJECT
public:
    // `states` outlives the panel; `withReturn` adds the "Revenir" button.
    ArmorialPanel(std::vector<search::ArmorialRow>& states, bool withReturn, QWidget* parent = nullptr);

    // The sum line and message 145 in the chosen language.
    void setStrings(const common::LangStrings& strings);
    // Shows the states again after they were changed from outside.
    void refresh();

    QString sumText() const;
    bool oneArmorialMode() const { return oneArmorial_; }
    QCheckBox* box(std::size_t row) const { return boxes_.at(row); }
    QPushButton* authorButton(std::size_t group) const { return authors_.at(group); }
    QPushButton* allButton() const { return all_; }
    QPushButton* oneButton() const { return one_; }
    QPushButton* returnButton() const { return return_; }

public slots:
    void tickAll();                   // "Tous": every armorial, one-armorial mode left
    void setOneArmorialMode(bool on); // "Un seul armorial": only the first, then one at a time
    // "Revenir": returned(); the list owning the states applies the rule of
    // an empty choice (all ticked, with its message) as it refills.
    void returnToList();

signals:
    void changed();  // a state changed (the sum line is already shown)
    void returned(); // "Revenir" pressed: the list refills from its first page

private:
    void tickRow(std::size_t row, bool ticked);

    std::vector<search::ArmorialRow>& states_;
    common::LangStrings strings_;
    std::vector<QCheckBox*> boxes_;
    std::vector<QPushButton*> authors_;
    QPushButton* all_;
    QPushButton* one_;
    QPushButton* return_ = nullptr;
    QLabel* sum_;
    bool oneArmorial_ = false;
};

} // namespace squaero
