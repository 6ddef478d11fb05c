/*
 * In the constructor, adds the drawing-catalogue load to the window's start-up; the load runs off
 * the window thread, and its result is installed on the window thread. On databaseLoaded, builds
 * the search runner, family lists, simple search, assistant, results page and two drawing
 * searches, and hands each to the window. It then wires them together: runner and drawing-search
 * start and finish disable and re-enable all window actions; runner results feed the lists and
 * results page. An armorial panel is created on request over a family list, kept at that list's
 * size, and deleted when it returns. Language changes reapply the strings to every page.
 */
#include "search/ui/shell/squaero_pages.h"

#include "search/ui/assistant/armorial_panel.h"
#include "search/ui/assistant/assistant_page.h"
#include "search/ui/assistant/search_runner.h"
#include "search/ui/assistant/simple_search_box.h"
#include "search/ui/drawings/drawing_search_panel.h"
#include "search/ui/lists/family_list_panel.h"
#include "search/ui/lists/family_lists_page.h"
#include "search/ui/lists/results_page.h"
#include "search/ui/shell/arms_picture.h"
#include "search/ui/shell/squaero_window.h"

#include "common/net/server_settings.h"
#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace search::ui {
namespace {

// Left maps to 0; any other side maps to 1.
std::size_t SideIndex(ListSide side) {
    return side == ListSide::Left ? 0 : 1;
}

// Keeps a panel over the whole of the widget it covers, through its resizes.
class Covering : public QObject {
public:
    // As a child of the panel, this object is destroyed with it, which also removes the filter
    // from the covered widget.
    Covering(QWidget* panel, QWidget* covered) : QObject(panel), panel_(panel) {
        covered->installEventFilter(this);
        panel_->setGeometry(covered->rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            panel_->setGeometry(static_cast<QWidget*>(watched)->rect());
        }
        // Returns false so the covered widget still handles its own resize.
        return false;
    }

private:
    QWidget* panel_;
};

} // namespace

SquaeroPages::SquaeroPages(SquaeroWindow& window) : QObject(&window), window_(window) {
    // The drawing catalogue, after the database, with its own loading messages.
    const auto access = std::make_shared<const common::ServerAccess>(window_.serverSettings());
    // The settings are copied into a shared object when this is constructed, so the load thread
    // owns its copy. The QPointer turns the later install into a no-op if these pages were deleted
    // before it runs.
    window_.addStartUpLoad([access, self = QPointer<SquaeroPages>(this)](const LoadProgress& progress) {
        // Kept in a shared_ptr so the copyable std::function can carry the result; the install
        // moves it out.
        auto load = std::make_shared<DrawingCatalogueLoad>(
            LoadDrawingCatalogue(common::DataServerFetch(access, CatalogueFileByteLimit), progress));
        return std::function<void()>([self, load] {
            if (self != nullptr) {
                // Replaces the empty catalogue set up by the member initializer.
                self->catalogue_ = std::make_shared<const DrawingCatalogue>(std::move(load->catalogue));
                self->catalogueIssues_ = std::move(load->issues);
            }
        });
    });
    connect(&window_, &SquaeroWindow::databaseLoaded, this, &SquaeroPages::build);
}

SquaeroPages::~SquaeroPages() = default;

squaero::ArmorialPanel* SquaeroPages::armorialPanel(ListSide side) const {
    return armorialPanels_[SideIndex(side)];
}

void SquaeroPages::build() {
    // Runs only once: a repeated databaseLoaded, or one without a database, does nothing.
    if (runner_ != nullptr || window_.database() == nullptr) {
        return;
    }
    const ArmorialDb& db = *window_.database();
    // The work the pages send off the window thread holds the database, so
    // that closing the window while it runs never frees it under that work.
    const std::shared_ptr<const ArmorialDb> owner = window_.sharedDatabase();
    runner_ = new squaero::SearchRunner(db, &window_, owner);

    lists_ = new FamilyListsPage(db, nullptr, owner);
    window_.setListsPage(lists_);

    simpleSearch_ = new squaero::SimpleSearchBox(db, *runner_);
    // Focusing the box gives the keyboard to its memo.
    simpleSearch_->setFocusProxy(simpleSearch_->memo());
    window_.setSimpleSearchPanel(simpleSearch_);

    assistant_ = new squaero::AssistantPage(db, *runner_);
    // The picture area: the window's arms picture with "Charger" and "Décharger".
    auto* picture = new QVBoxLayout(assistant_->pictureArea());
    picture->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(new ArmsPictureView(window_.armsPicture()), 1);
    picture->addWidget(new ArmsPictureButtons(window_.armsPicture()));
    assistant_->openPage(squaero::Criterion::Blazon);
    window_.setAssistantPage(assistant_);

    results_ = new ResultsPage(db, window_.folders().results, nullptr, owner);
    // Asked at the moment the result file is made: true only while both Ctrl and Shift are held.
    results_->detailedKeysHeld = [this] { return window_.controlDown() && window_.shiftDown(); };
    window_.setResultsPage(results_);

    // This must come before applyStrings, which calls setStrings on both drawing searches and
    // would otherwise reach null pointers.
    buildDrawingSearch();
    connectWindow();
    connectSearch();
    applyStrings();
    // The new controls take the captions of the chosen language.
    window_.translate();
}

void SquaeroPages::buildDrawingSearch() {
    // Both variants share the same catalogue pointer as it stands at build.
    drawingPanel_ = new squaero::DrawingSearchPanel(catalogue_, window_.serverSettings(),
                                                    squaero::DrawingSearchVariant::Panel);
    window_.setDrawingSearchPanel(drawingPanel_);
    drawingPage_ = new squaero::DrawingSearchPanel(catalogue_, window_.serverSettings(),
                                                   squaero::DrawingSearchVariant::Page);
    window_.setDrawingSearchPage(drawingPage_);
    // Either drawing search disables every window action while it runs, as a search by the runner
    // does.
    for (squaero::DrawingSearchPanel* search : {drawingPanel_, drawingPage_}) {
        connect(search, &squaero::DrawingSearchPanel::searchStarted, this,
                [this] { setCommandsEnabled(false); });
        connect(search, &squaero::DrawingSearchPanel::searchFinished, this,
                [this] { setCommandsEnabled(true); });
        // A resize lays the first page out again in the columns of the new width.
        connect(&window_, &SquaeroWindow::resized, search, &squaero::DrawingSearchPanel::rebuildFirstPage);
    }
}

void SquaeroPages::connectWindow() {
    connect(&window_, &SquaeroWindow::listLayoutRequested, lists_, &FamilyListsPage::setListLayout);
    // The signal covers only later requests, so the current layout is applied once here.
    lists_->setListLayout(window_.listLayout());
    // A layout the page took by itself is the one a resize keeps.
    connect(lists_, &FamilyListsPage::listLayoutChanged, &window_, &SquaeroWindow::recordListLayout);
    connect(&window_, &SquaeroWindow::resultsRequested, this,
            [this] { results_->setResultsFolder(window_.folders().results); });
    connect(&window_, &SquaeroWindow::languageChanged, this, &SquaeroPages::applyStrings);
    connect(lists_, &FamilyListsPage::armorialPanelRequested, this, &SquaeroPages::openArmorialPanel);
}

void SquaeroPages::connectSearch() {
    connect(runner_, &squaero::SearchRunner::started, this, [this] { setCommandsEnabled(false); });
    connect(runner_, &squaero::SearchRunner::finished, this, [this] { setCommandsEnabled(true); });
    connect(runner_, &squaero::SearchRunner::resultsFound, this, &SquaeroPages::showFound);
    connect(runner_, &squaero::SearchRunner::nothingFound, this, &SquaeroPages::showNothingFound);
    // Clearing the assistant's result set puts the lists back to the complete lists and empties
    // the results page.
    connect(assistant_, &squaero::AssistantPage::resultSetCleared, this, [this] {
        lists_->returnToCompleteLists();
        results_->setResults({}, QString());
    });
}

void SquaeroPages::showFound(const std::string& summary, const FamilySet& families) {
    const QString text = common::LangQString(summary);
    results_->setResults(families, text);
    // Page "M1" with the simple search box showing the summary, the left
    // list (both lists while an arms picture is loaded) on the results.
    simpleSearch_->setSummary(summary);
    window_.showPage(Page::Lists);
    // The SimpleSearch command is run only when the box is not already shown.
    if (!window_.simpleSearchShown()) {
        window_.run(Command::SimpleSearch);
    }
    lists_->showSearchResults(families, window_.armsPicture()->loaded());
}

void SquaeroPages::showNothingFound() {
    results_->setResults({}, QString());
    lists_->showSearchResults({}, window_.armsPicture()->loaded());
}

// Covers every action of the window, not only the search commands.
void SquaeroPages::setCommandsEnabled(bool enabled) {
    for (QAction* action : window_.actions()) {
        action->setEnabled(enabled);
    }
}

void SquaeroPages::openArmorialPanel(ListSide side) {
    // A reference into the array, so assigning `panel` records the new panel for that side.
    squaero::ArmorialPanel*& panel = armorialPanels_[SideIndex(side)];
    // At most one panel per side; a request while one is open is ignored.
    if (panel != nullptr) {
        return;
    }
    FamilyListPanel* list = lists_->list(side);
    // Parented to the list so it sits over it; Covering keeps it the list's size.
    panel = new squaero::ArmorialPanel(list->armorials(), true, list);
    panel->setAutoFillBackground(true);
    panel->setStrings(window_.strings());
    new Covering(panel, list);
    connect(panel, &squaero::ArmorialPanel::returned, this, [this, side] { closeArmorialPanel(side); });
    panel->show();
    panel->raise();
    // The new panel's controls take the captions of the chosen language.
    window_.translate();
}

void SquaeroPages::closeArmorialPanel(ListSide side) {
    squaero::ArmorialPanel*& panel = armorialPanels_[SideIndex(side)];
    if (panel == nullptr) {
        return;
    }
    panel->hide();
    // Reached from the panel's own returned signal, so deletion is deferred instead of destroying
    // the sender during its emission.
    panel->deleteLater();
    panel = nullptr;
    // The list underneath is refilled from its first page.
    lists_->list(side)->refillFromFirstPage();
}

// Connected to languageChanged only inside build, so every page pointer here is already set;
// armorial panels are checked because closed ones are null.
void SquaeroPages::applyStrings() {
    const common::LangStrings& strings = window_.strings();
    runner_->setStrings(strings);
    assistant_->setStrings(strings);
    lists_->setLangStrings(strings);
    results_->setLangStrings(strings);
    drawingPanel_->setStrings(strings);
    drawingPage_->setStrings(strings);
    for (squaero::ArmorialPanel* panel : armorialPanels_) {
        if (panel != nullptr) {
            panel->setStrings(strings);
        }
    }
}

} // namespace search::ui
