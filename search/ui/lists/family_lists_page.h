#pragma once
// Page "M1": the two family lists in one of three layouts, with the places
// the main window fills: the simple search panel, the drawing search panel
// and the arms picture panel.

#include "search/engine/family_sets.h"
#include "search/engine/list_layout.h"
#include "search/ui/lists/lists_interaction.h"

#include "common/lang/lang_table.h"

#include <QWidget>

#include <memory>

class QHBoxLayout;
class QVBoxLayout;

namespace search {
class ArmorialDb;
}

namespace search::ui {

class FamilyListPanel;

inline constexpr int kDrawingSearchPanelHeight = 220;

class FamilyListsPage : public QWidget {
    Q_OBJECT
public:
    // Both lists start on the first page of the complete list, the left one alone.
    // `owner`, when given, holds the database for the lists' work off the
    // window thread.
    explicit FamilyListsPage(const ArmorialDb& db, QWidget* parent = nullptr,
                             std::shared_ptr<const ArmorialDb> owner = {});
    ~FamilyListsPage() override;

    FamilyListPanel* list(ListSide side) const { return side == ListSide::Left ? left_ : right_; }

    // The three layouts (the toolbar's list commands and "Réduire la fenêtre").
    void setListLayout(ListLayout layout);
    ListLayout listLayout() const { return layout_; }

    // A search found `results`: the left list alone (both lists while an arms
    // picture is loaded) shows their first page; both lists' results command
    // shows them from now on. Nothing found: the left list shows the complete
    // list with the count line "Aucune famille".
    void showSearchResults(FamilySet results, bool armsPictureLoaded);
    // The result set is forgotten ("Initialiser l'Assistant"): both lists go
    // back to the first page of the complete list.
    void returnToCompleteLists();
    const FamilySet& results() const;

    // The panels the main window puts on this page; it shows and hides them.
    // The drawing search panel is 220 pixels high.
    void setSimpleSearchPanel(QWidget* panel);
    void setDrawingSearchPanel(QWidget* panel);
    void setArmsPicturePanel(QWidget* panel);

    void setLangStrings(const common::LangStrings& strings);
    void setInteraction(const ListsInteraction& interaction);

signals:
    // "Sélectionner les armoriaux" of one list: the main window opens the
    // armorial panel on that list's `armorials()` and, on "Revenir", calls its
    // `refillFromFirstPage()`.
    void armorialPanelRequested(search::ListSide side);
    void listLayoutChanged(search::ListLayout layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout();
    static void putIn(QVBoxLayout* slot, QWidget* panel);

    ListLayout layout_ = ListLayout::LeftAlone;
    std::shared_ptr<const FamilySet> results_;
    QVBoxLayout* simpleSearchSlot_ = nullptr;
    QVBoxLayout* armsPictureSlot_ = nullptr;
    QVBoxLayout* drawingSearchSlot_ = nullptr;
    QWidget* listsRow_ = nullptr;
    FamilyListPanel* left_ = nullptr;
    FamilyListPanel* right_ = nullptr;
};

} // namespace search::ui
