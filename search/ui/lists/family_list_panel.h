#pragma once
// One of the two family lists of page "M1" (left "G", right "D"): its
// commands, page-size and detail-count choosers, name field, names of the
// page, count line, detail pane and reference strip. The paging, modes and
// texts are FamilyListModel's; the blazon texts are fetched off the window
// thread and written into the pane when they arrive.

#include "search/engine/family_list_model.h"
#include "search/engine/list_layout.h"
#include "search/ui/lists/lists_interaction.h"

#include "common/lang/lang_table.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QTextBrowser;
class QToolButton;

namespace search::ui {

class FamilyNamesModel;

class FamilyListPanel : public QWidget {
    Q_OBJECT
public:
    // `owner`, when given, holds the database: work still running off the
    // window thread keeps it alive after the panel has gone.
    FamilyListPanel(const ArmorialDb& db, ListSide side, QWidget* parent = nullptr,
                    std::shared_ptr<const ArmorialDb> owner = {});
    ~FamilyListPanel() override;

    ListSide side() const { return side_; }
    const FamilyListModel& model() const { return model_; }
    // This list's own copy of the armorial states, which its armorial panel
    // ("Sélectionner les armoriaux") edits.
    std::vector<ArmorialRow>& armorials() { return model_.armorials(); }

    // The result set of the last search, which the results command shows.
    void setResults(std::shared_ptr<const FamilySet> results);

    // "Afficher la liste complète des familles": the page from family `start` on.
    void showComplete(FamilyNumber start = 0);
    // "Afficher les noms résultats de la recherche": their first page, or the
    // complete list when the result set is empty.
    void showResults();
    // After a search that found nothing: the complete list with the count
    // line "Aucune famille".
    void showNoResults();
    void previousPage(); // "Noms précédents"
    void nextPage();     // "Noms suivants"
    // Enter in the name field.
    void enterName();
    // The armorial panel closed ("Revenir"): when no armorial is ticked all
    // are ticked again and entry 145 is shown; the list is refilled from its
    // first page.
    void refillFromFirstPage();
    // "Copier les informations de la première famille de la liste": the
    // selected family's texts to the clipboard (`copied` follows).
    void copySelectedFamily();

    // The choosers; values outside their lists are ignored.
    void setPageSize(int size);
    void setDetailCount(int count);
    // "Afficher les références de l'armorial" down or up.
    void setReferencesShown(bool shown);
    void setNameListWidth(int width);

    // The language of the count lines and messages (the search program's table).
    void setLangStrings(const common::LangStrings& strings);
    // The message boxes (tests give their own).
    ListsInteraction interaction = ListsInteraction::Platform();

    // The controls, for the page and the tests.
    QListView* nameList() const { return names_; }
    QTextBrowser* detailPane() const { return pane_; }
    QLabel* countLine() const { return count_; }
    QLineEdit* nameField() const { return nameField_; }
    QLabel* referenceStrip() const { return reference_; }
    QToolButton* previousButton() const { return previous_; }
    QToolButton* nextButton() const { return next_; }
    QToolButton* reduceButton() const { return reduce_; }
    QComboBox* pageSizeChooser() const { return pageSize_; }
    QComboBox* detailCountChooser() const { return detailCount_; }
    // The row of the selected name; -1 when the page is empty.
    int selectedRow() const;

signals:
    // "Sélectionner les armoriaux": the host opens this list's armorial panel
    // on `armorials()` and calls `refillFromFirstPage` when it closes.
    void armorialPanelRequested();
    // "Réduire la fenêtre": the page switches layout.
    void reduceRequested();
    // The detail pane holds the texts of the name selected last.
    void detailsShown();
    // The clipboard holds the selected family's texts.
    void copied();

private:
    QToolButton* addButton(const char* name, int tag, const QString& hint, int icon);
    void buildControls();
    // Shows the model's page: names, count line, paging buttons, first name selected.
    void pageChanged();
    void updateCountLine();
    void showDetails(int row);

    const ArmorialDb& db_;
    std::shared_ptr<const ArmorialDb> dbOwner_;
    const ListSide side_;
    FamilyListModel model_;
    std::shared_ptr<const FamilySet> results_;
    common::LangStrings strings_;
    bool noResultsShown_ = false;
    std::uint64_t detailRequest_ = 0;

    FamilyNamesModel* namesModel_ = nullptr;
    QWidget* namesColumn_ = nullptr;
    QToolButton* complete_ = nullptr;
    QToolButton* resultsButton_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* copy_ = nullptr;
    QToolButton* references_ = nullptr;
    QToolButton* armorialsButton_ = nullptr;
    QToolButton* reduce_ = nullptr;
    QComboBox* pageSize_ = nullptr;
    QComboBox* detailCount_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QListView* names_ = nullptr;
    QLabel* count_ = nullptr;
    QTextBrowser* pane_ = nullptr;
    QLabel* reference_ = nullptr;
};

} // namespace search::ui
