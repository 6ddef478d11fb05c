#pragma once
// The pages of S_QUAERO that need the loaded database, built once the window
// announces it and wired to the window and to each other: the assistant and
// the simple search share one search runner; what a search finds goes to the
// family lists and the results page; the toolbar's list layouts, results
// command, language and arms picture reach the pages; each family list opens
// its own armorial panel.

#include "search/drawings/drawing_catalogue.h"
#include "search/engine/family_sets.h"
#include "search/engine/list_layout.h"

#include <QObject>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace squaero {
class ArmorialPanel;
class AssistantPage;
class DrawingSearchPanel;
class SearchRunner;
class SimpleSearchBox;
} // namespace squaero

namespace search::ui {

class FamilyListsPage;
class ResultsPage;
class SquaeroWindow;

class SquaeroPages : public QObject {
    Q_OBJECT
public:
    // Adds the drawing catalogue's load to the start-up and builds the pages
    // when `window` announces its database; before `window.startUp()`.
    // `window` outlives this.
    explicit SquaeroPages(SquaeroWindow& window);
    ~SquaeroPages() override;

    // Null until the database is loaded.
    squaero::SearchRunner* runner() const { return runner_; }
    squaero::AssistantPage* assistant() const { return assistant_; }
    squaero::SimpleSearchBox* simpleSearch() const { return simpleSearch_; }
    FamilyListsPage* lists() const { return lists_; }
    ResultsPage* results() const { return results_; }
    // The drawing search of the lists page's panel and of page "M5".
    squaero::DrawingSearchPanel* drawingPanel() const { return drawingPanel_; }
    squaero::DrawingSearchPanel* drawingPage() const { return drawingPage_; }
    // The drawing catalogue loaded at start-up, and what could not be read of it.
    const std::shared_ptr<const DrawingCatalogue>& drawingCatalogue() const { return catalogue_; }
    const std::vector<std::string>& drawingCatalogueIssues() const { return catalogueIssues_; }
    // The armorial panel open over one list; null when it is closed.
    squaero::ArmorialPanel* armorialPanel(ListSide side) const;

private:
    void build();
    void buildDrawingSearch();
    void connectWindow();
    void connectSearch();
    void showFound(const std::string& summary, const FamilySet& families);
    void showNothingFound();
    void setCommandsEnabled(bool enabled);
    void openArmorialPanel(ListSide side);
    void closeArmorialPanel(ListSide side);
    void applyStrings();

    SquaeroWindow& window_;
    squaero::SearchRunner* runner_ = nullptr;
    squaero::AssistantPage* assistant_ = nullptr;
    squaero::SimpleSearchBox* simpleSearch_ = nullptr;
    FamilyListsPage* lists_ = nullptr;
    ResultsPage* results_ = nullptr;
    squaero::DrawingSearchPanel* drawingPanel_ = nullptr;
    squaero::DrawingSearchPanel* drawingPage_ = nullptr;
    std::shared_ptr<const DrawingCatalogue> catalogue_ = std::make_shared<const DrawingCatalogue>();
    std::vector<std::string> catalogueIssues_;
    std::array<squaero::ArmorialPanel*, 2> armorialPanels_{};
};

} // namespace search::ui
