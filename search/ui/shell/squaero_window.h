#pragma once
// S_QUAERO's main window: the toolbar, the page stack "M1" … "M10" reached
// only through the toolbar, the start-up (folders, language, available
// version, loading window, caption), the language switch, the information
// page, the list of works, the dictionary and help pages, the register
// browser's pages, the arms picture and the clipboard guard.
//
// The pages that need the loaded database (lists, assistant, results,
// drawing search) are built by the host after `databaseLoaded` and installed
// with the set…Page methods; the window tells them what the toolbar asks
// through its signals.

#include "search/db/armorial_db.h"
#include "search/ui/shell/database_loading.h"
#include "search/ui/shell/start_up_folders.h"
#include "search/ui/shell/toolbar_commands.h"

#include "common/lang/lang_table.h"
#include "common/net/server_settings.h"

#include <QFutureWatcher>
#include <QMainWindow>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QPlainTextEdit;
class QStackedWidget;
class QToolBar;

namespace registers {
class RegisterBrowser;
}

namespace search::ui {

class ArmsPicture;
class ArmsPictureView;
class InformationPage;
class ModifierKeys;
class PageSlot;
class SquaeroLoadingWindow;
class WebPage;

// Server paths of the embedded pages.
inline constexpr const char* kDictionaryHome = "integral/dico/index.html";
inline constexpr const char* kHelpHome = "integral/aide/index.html";
inline constexpr const char* kProgramHelp = "integral/squaero/aide/index.html";
inline constexpr const char* kSearchExamples = "integral/squaero/aide/exemples.html";
inline constexpr const char* kVersionList = "logiciels/versions.txt";
// The program's name in the list of available versions.
inline constexpr const char* kVersionListName = "s_quaero";
// Height of the drawing search panel of the lists page.
inline constexpr int kDrawingPanelHeight = 220;

class SquaeroWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SquaeroWindow(std::filesystem::path base, QWidget* parent = nullptr);
    ~SquaeroWindow() override;

    // A further load run after the database, off the window thread, with
    // the loading window's steps (the drawing catalogue). Before `startUp`.
    void addStartUpLoad(StartUpLoad load);

    // Runs the start-up; the window shows itself maximised once everything
    // is loaded (`startedUp`). The message when a folder cannot be made.
    std::optional<QString> startUp();
    bool started() const { return started_; }

    // The loaded database (null before `databaseLoaded`) and what it lacked.
    ArmorialDb* database() const { return database_.get(); }
    std::shared_ptr<ArmorialDb> sharedDatabase() const { return database_; }
    const std::vector<LoadFailure>& loadFailures() const { return failures_; }
    const StartUpFolders& folders() const { return folders_; }
    const common::ServerSettings& serverSettings() const { return settings_; }

    // The chosen language (0 French … 7 Brazilian Portuguese) and its strings.
    int language() const { return language_; }
    const common::LangStrings& strings() const { return strings_; }
    // Entry n in the chosen language; empty when the table lacks it.
    QString entry(int n) const;
    void chooseLanguage(int language);
    // The translation pass over the toolbar and every control.
    void translate();

    // The pages built elsewhere.
    void setListsPage(QWidget* page);
    void setSimpleSearchPanel(QWidget* panel);
    void setDrawingSearchPanel(QWidget* panel);
    void setAssistantPage(QWidget* page);
    void setResultsPage(QWidget* page);
    void setDrawingSearchPage(QWidget* page);

    // The toolbar.
    QAction* action(Command command) const { return actions_[static_cast<std::size_t>(command)]; }
    QList<QAction*> actions() const;
    void run(Command command);

    void showPage(Page page);
    Page currentPage() const;
    QWidget* page(Page page) const;
    ListLayout listLayout() const { return listLayout_; }
    // The layout the lists page took by itself (a search, "Réduire la
    // fenêtre"): a resize asks for it again rather than for the toolbar's last one.
    void recordListLayout(ListLayout layout) { listLayout_ = layout; }
    bool armsPanelShown() const;
    bool simpleSearchShown() const;
    bool drawingPanelShown() const;

    // "Quitter": asks entry 14 and " ?"; true when the answer is Yes.
    bool askQuit();

    ArmsPicture* armsPicture() const { return armsPicture_; }
    ArmsPictureView* armsPanel() const { return armsPanel_; }
    // Ctrl and Shift as last pressed or released, for the detailed result file.
    bool controlDown() const;
    bool shiftDown() const;

    QPlainTextEdit* worksList() const { return works_; }
    InformationPage* information() const { return information_; }
    WebPage* dictionaryPage() const { return dictionary_; }
    WebPage* helpPage() const { return help_; }
    registers::RegisterBrowser* registerBrowser() const { return browser_; }
    SquaeroLoadingWindow* loadingWindow() const { return loading_; }
    QString availableVersion() const { return availableVersion_; }

signals:
    // The database is loaded (the further loads installed): the host builds its pages.
    void databaseLoaded();
    // The start-up is over, the window is shown with the caption "S_QUAERO".
    void startedUp();
    void pageShown(Page page);
    // The lists page is asked for this layout (toolbar, start-up, resize).
    void listLayoutRequested(ListLayout layout);
    // "Résultats": the results page points its file list at the results folder and refreshes it.
    void resultsRequested();
    // "Recherche simple" showed (true) or hid its panel.
    void simpleSearchToggled(bool shown);
    // "Recherche sur les dessins exemples de l'AGF" showed or hid its panel.
    void drawingPanelToggled(bool shown);
    // The arms picture was loaded (true) or removed (false).
    void armsPictureChanged(bool loaded);
    void languageChanged(int language);
    // The window was resized: the drawing displays rebuild their first page.
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolBar* buildToolBar();
    QWidget* buildListsPage();
    void fetchAvailableVersion();
    void loadStep(const QString& message);
    void databaseArrived();
    void finishStartUp();
    void fillWorks();
    void placeBrowser(Page page);
    void setPage(Page page, QWidget* content);

    std::filesystem::path base_;
    StartUpFolders folders_;
    common::ServerSettings settings_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    common::LangTable table_;
    common::LangStrings strings_;
    int language_ = 0;

    std::array<QAction*, kCommands.size()> actions_{};
    QStackedWidget* pages_ = nullptr;
    std::array<PageSlot*, kPageCount> slots_{};
    PageSlot* listsSlot_ = nullptr;
    PageSlot* simpleSearchSlot_ = nullptr;
    PageSlot* drawingSlot_ = nullptr;
    QPlainTextEdit* works_ = nullptr;
    InformationPage* information_ = nullptr;
    WebPage* dictionary_ = nullptr;
    WebPage* help_ = nullptr;
    registers::RegisterBrowser* browser_ = nullptr;
    ArmsPicture* armsPicture_ = nullptr;
    ArmsPictureView* armsPanel_ = nullptr;
    ModifierKeys* modifiers_ = nullptr;
    ListLayout listLayout_ = ListLayout::LeftAlone;

    std::vector<StartUpLoad> further_;
    DatabaseLoading* databaseLoading_ = nullptr;
    SquaeroLoadingWindow* loading_ = nullptr;
    QFutureWatcher<QString>* versionWatcher_ = nullptr;
    QString availableVersion_;
    std::shared_ptr<ArmorialDb> database_;
    std::vector<LoadFailure> failures_;
    bool databaseDone_ = false;
    bool indexDone_ = false;
    bool started_ = false;
};

} // namespace search::ui
