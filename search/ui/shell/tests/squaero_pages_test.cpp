// S_QUAERO as the program runs it, offscreen on the bundled sample server:
// the window with its pages built on the loaded database, searches of the
// assistant and of the simple search box reaching the lists and the results
// page, both lists with their own armorial panels, result files, the drawing
// search on its panel and page, and the language switch over every page.
#include "search/ui/shell/arms_picture.h"
#include "search/ui/shell/squaero_pages.h"
#include "search/ui/shell/squaero_window.h"

#include "search/ui/assistant/armorial_panel.h"
#include "search/ui/assistant/assistant_page.h"
#include "search/ui/assistant/search_runner.h"
#include "search/ui/assistant/simple_search_box.h"
#include "search/ui/assistant/word_page.h"
#include "search/ui/drawings/drawing_search_panel.h"
#include "search/ui/drawings/thumbnail_grid.h"
#include "search/ui/lists/family_list_panel.h"
#include "search/ui/lists/family_lists_page.h"
#include "search/ui/lists/results_page.h"

#include "common/cp1252.h"
#include "common/lang/lang_resources.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace search::ui;
using squaero::Criterion;

namespace {

// Entry n of the search program's table in a language (0 French, 1 English).
QString Entry(int n, int language) {
    static const common::LangTable table = common::LoadLangTable(common::LangTableId::Search);
    return QString::fromStdString(common::Cp1252ToUtf8(common::LangCell(table[n], language)));
}

// Answers the message boxes that open while `action` runs, keeping their texts.
QStringList AnswerBoxes(const std::function<void()>& action) {
    QStringList texts;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->buttons().front()->click();
        }
    });
    timer.start();
    action();
    return texts;
}

// The names the list shows on its page.
QStringList ShownNames(const FamilyListPanel* list) {
    QStringList names;
    const QAbstractItemModel* model = list->nameList()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        names << model->index(row, 0).data().toString();
    }
    return names;
}

// "Sélectionner les armoriaux" of a list.
QToolButton* ArmorialsButton(const FamilyListPanel& list) {
    QToolButton* button = list.findChildren<QToolButton*>(QRegularExpression("^whArmorials")).value(0);
    Q_ASSERT(button != nullptr);
    return button;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The messages and questions of the lists and results pages.
struct Recorder {
    QStringList messages;
    ListsInteraction interaction() {
        ListsInteraction i;
        i.inform = [this](QWidget*, const QString& text) { messages << text; };
        i.warn = [this](QWidget*, const QString& text) { messages << text; };
        i.ask = [this](QWidget*, const QString& text) {
            messages << text;
            return true;
        };
        return i;
    }
};

} // namespace

class SquaeroPagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

    // The program as main() builds it: the window, its pages, the start-up.
    struct Program {
        QTemporaryDir base;
        std::unique_ptr<SquaeroWindow> window;
        SquaeroPages* pages = nullptr;
        Recorder recorder;

        squaero::AssistantPage& assistant() const { return *pages->assistant(); }
        FamilyListPanel& list(search::ListSide side) const { return *pages->lists()->list(side); }
        FamilyListPanel& left() const { return list(search::ListSide::Left); }

        // Presses "Valider la recherche" and waits for the search and its
        // messages; the texts of the message boxes.
        QStringList validate() {
            return AnswerBoxes([this] {
                QSignalSpy finished(pages->runner(), &squaero::SearchRunner::finished);
                QTest::mouseClick(assistant().validateButton(), Qt::LeftButton);
                if (pages->runner()->busy()) {
                    QVERIFY(finished.wait(20000));
                }
            });
        }
        void type(Criterion c, const QString& text) {
            assistant().criterionBox(c)->setChecked(true);
            assistant().wordPage(c)->memo()->setPlainText(text);
        }
    };

    std::unique_ptr<Program> start() {
        auto p = std::make_unique<Program>();
        p->window = std::make_unique<SquaeroWindow>(p->base.path().toStdString());
        p->pages = new SquaeroPages(*p->window);
        if (const auto failure = p->window->startUp()) {
            qWarning() << *failure;
            return nullptr;
        }
        if (!QTest::qWaitFor([&] { return p->window->started(); }, 60000) || p->pages->lists() == nullptr) {
            return nullptr;
        }
        for (const auto side : {search::ListSide::Left, search::ListSide::Right}) {
            p->list(side).interaction = p->recorder.interaction();
        }
        p->pages->results()->interaction = p->recorder.interaction();
        return p;
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config_.path().toUtf8()); }

    void startUpShowsTheFilledLeftListAndEveryPage() {
        auto p = start();
        QVERIFY(p);
        SquaeroWindow& w = *p->window;
        QCOMPARE(w.windowTitle(), QString("S_QUAERO"));
        QCOMPARE(w.currentPage(), Page::Lists);
        QCOMPARE(p->pages->lists()->listLayout(), search::ListLayout::LeftAlone);
        // The left list: the first page of every family, the first one's texts.
        const std::size_t families = w.database()->familyCount();
        QVERIFY(families > 100);
        QCOMPARE(ShownNames(&p->left()).size(), 100);
        QCOMPARE(p->left().countLine()->text(), QString::number(families) + Entry(139, 0));
        QVERIFY(QTest::qWaitFor([&] { return !p->left().detailPane()->toPlainText().isEmpty(); }, 10000));
        QVERIFY(p->left().detailPane()->toPlainText().startsWith(ShownNames(&p->left()).front()));
        // The pages sit in the window's stack; the assistant opens on its blazon page.
        QVERIFY(w.page(Page::Assistant)->isAncestorOf(p->pages->assistant()));
        QVERIFY(w.page(Page::Results)->isAncestorOf(p->pages->results()));
        QCOMPARE(p->assistant().currentPage(), Criterion::Blazon);
        QVERIFY(p->assistant().criterionLabel(Criterion::Blazon)->text().endsWith(" ... "));
        // "Recherche simple" shows its box with the focus in its memo.
        w.activateWindow();
        w.run(Command::SimpleSearch);
        QVERIFY(w.simpleSearchShown());
        QCOMPARE(p->pages->simpleSearch()->focusProxy(), p->pages->simpleSearch()->memo());
        QVERIFY(QTest::qWaitFor([&] { return p->pages->simpleSearch()->memo()->hasFocus(); }, 2000));
        // The assistant's picture area shows the window's arms picture with its buttons.
        QVERIFY(p->assistant().pictureArea()->findChild<ArmsPictureView*>() != nullptr);
        QVERIFY(p->assistant().pictureArea()->findChild<QPushButton*>("wcCharger") != nullptr);
    }

    void assistantSearchFillsTheLeftListAndTheResults() {
        auto p = start();
        QVERIFY(p);
        SquaeroWindow& w = *p->window;
        w.action(Command::Assistant)->trigger();
        QCOMPARE(w.currentPage(), Page::Assistant);
        // Three martlets, under a chief or about a fess, without a lion:
        // Estrées has its martlets on a chief but quarters a lion; Aumont has
        // seven martlets about a chevron.
        p->type(Criterion::Blazon, "trois merlettes (chef fasce)");
        p->type(Criterion::ExcludedWords, "lion");
        bool toolbarDisabled = false;
        connect(p->pages->runner(), &squaero::SearchRunner::started, this,
                [&] { toolbarDisabled = !w.action(Command::Results)->isEnabled(); });
        QCOMPARE(p->validate(), QStringList{});
        QVERIFY(toolbarDisabled);
        QVERIFY(w.action(Command::Results)->isEnabled());

        QCOMPARE(w.currentPage(), Page::Lists);
        QCOMPARE(p->pages->lists()->listLayout(), search::ListLayout::LeftAlone);
        QCOMPARE(ShownNames(&p->left()), QStringList{"Beauharnais"});
        // The detail pane turns from the complete list's texts to the results'.
        QVERIFY(QTest::qWaitFor(
            [&] { return p->left().detailPane()->toPlainText().startsWith("Beauharnais"); }, 10000));
        QVERIFY(p->left().detailPane()->toPlainText().contains("surmontée de trois merlettes"));
        QVERIFY(!p->left().detailPane()->toPlainText().contains("Estrées"));
        // The summary goes to the simple search box and to the results page.
        const QString summary = "trois merlettes (chef fasce) \\ lion /";
        QVERIFY(w.simpleSearchShown());
        QCOMPARE(p->pages->simpleSearch()->memo()->toPlainText(), summary);
        QCOMPARE(p->pages->results()->summary(), summary);

        // Without the exclusion Estrées comes too; the right list still shows all.
        p->assistant().criterionBox(Criterion::ExcludedWords)->setChecked(false);
        QCOMPARE(p->validate(), QStringList{});
        QCOMPARE(ShownNames(&p->left()), (QStringList{"Beauharnais", "Estrées"}));
        QVERIFY(ShownNames(&p->list(search::ListSide::Right)).size() == 100);

        // Nothing found: entry 142, "Aucune famille", the complete list.
        p->type(Criterion::Blazon, "trois merlettes licorne");
        QCOMPARE(p->validate(), QStringList{Entry(142, 0)});
        QCOMPARE(p->left().countLine()->text(), QString("Aucune famille"));
        QCOMPARE(ShownNames(&p->left()).size(), 100);
    }

    void countriesAloneAreRefusedWithMessage166() {
        auto p = start();
        QVERIFY(p);
        p->window->run(Command::Assistant);
        p->assistant().criterionBox(Criterion::Blazon)->setChecked(false);
        p->assistant().criterionBox(Criterion::Places)->setChecked(true);
        QSignalSpy started(p->pages->runner(), &squaero::SearchRunner::started);
        QCOMPARE(p->validate(), QStringList{Entry(166, 0)});
        QCOMPARE(started.count(), 0);
        QCOMPARE(p->window->currentPage(), Page::Assistant);
    }

    void simpleSearchAndBothListsWithAPicture() {
        auto p = start();
        QVERIFY(p);
        SquaeroWindow& w = *p->window;
        w.run(Command::SimpleSearch);
        squaero::SimpleSearchBox* box = p->pages->simpleSearch();
        box->memo()->setPlainText("merlettes");
        QSignalSpy finished(p->pages->runner(), &squaero::SearchRunner::finished);
        AnswerBoxes([&] {
            QTest::keyClick(box->memo(), Qt::Key_Return);
            QVERIFY(finished.wait(20000));
        });
        QCOMPARE(ShownNames(&p->left()), (QStringList{"Aumont", "Beauharnais", "Estrées"}));
        QCOMPARE(p->pages->results()->summary(), QString("merlettes"));
        QCOMPARE(p->pages->lists()->listLayout(), search::ListLayout::LeftAlone);

        // "Afficher les 2 listes": side by side, each with its own page.
        w.run(Command::BothLists);
        QCOMPARE(p->pages->lists()->listLayout(), search::ListLayout::Both);
        const int leftWidth = p->left().width();
        const int rightWidth = p->list(search::ListSide::Right).width();
        QVERIFY(leftWidth > 100);
        QCOMPARE(leftWidth, search::LayoutWidths(search::ListLayout::Both, leftWidth + rightWidth).left);
        QCOMPARE(ShownNames(&p->left()).size(), 3);
        QCOMPARE(ShownNames(&p->list(search::ListSide::Right)).size(), 100);
        // A resize keeps the layout the window last asked for.
        w.resize(w.width() - 40, w.height());
        QCOMPARE(p->pages->lists()->listLayout(), search::ListLayout::Both);

        // With an arms picture loaded a search shows both lists.
        w.run(Command::LeftList);
        const QString picture = p->base.filePath("armes.png");
        QImage image(40, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        QVERIFY(w.armsPicture()->load(picture));
        w.run(Command::LeftList);
        AnswerBoxes([&] {
            QTest::keyClick(box->memo(), Qt::Key_Return);
            QVERIFY(finished.wait(20000));
        });
        QCOMPARE(p->pages->lists()->listLayout(), search::ListLayout::Both);
        QCOMPARE(ShownNames(&p->left()).size(), 3);
    }

    void eachListHasItsOwnArmorialPanel() {
        auto p = start();
        QVERIFY(p);
        p->window->run(Command::BothLists);
        FamilyListPanel& right = p->list(search::ListSide::Right);
        ArmorialsButton(right)->click();
        squaero::ArmorialPanel* panel = p->pages->armorialPanel(search::ListSide::Right);
        QVERIFY(panel != nullptr);
        QVERIFY(p->pages->armorialPanel(search::ListSide::Left) == nullptr);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), right.rect());
        QVERIFY(panel->returnButton() != nullptr);

        // One armorial alone: the right list holds its families only.
        const QString all = QString::number(p->window->database()->familyCount()) + Entry(139, 0);
        panel->oneButton()->click();
        const auto& rows = right.armorials();
        QCOMPARE(rows.front().state, std::string("A"));
        QCOMPARE(rows.back().state, std::string("P"));
        panel->returnButton()->click();
        QVERIFY(p->pages->armorialPanel(search::ListSide::Right) == nullptr);
        QVERIFY(right.countLine()->text() != all);
        QVERIFY(ShownNames(&right) != ShownNames(&p->left()));
        QCOMPARE(p->left().countLine()->text(), all);
        QVERIFY(p->recorder.messages.isEmpty());

        // Nothing ticked: entry 145, every armorial ticked again.
        ArmorialsButton(right)->click();
        panel = p->pages->armorialPanel(search::ListSide::Right);
        QVERIFY(panel != nullptr);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (panel->box(row)->isChecked()) {
                panel->box(row)->click();
            }
        }
        panel->returnButton()->click();
        QCOMPARE(p->recorder.messages, QStringList{Entry(145, 0)});
        for (const auto& row : right.armorials()) {
            QCOMPARE(row.state, std::string("A"));
        }
        QCOMPARE(right.countLine()->text(), all);
    }

    void resultFileIsCreatedReadBackAndDeleted() {
        auto p = start();
        QVERIFY(p);
        SquaeroWindow& w = *p->window;
        w.run(Command::Assistant);
        p->type(Criterion::Blazon, "merlettes");
        QCOMPARE(p->validate(), QStringList{});
        w.action(Command::Results)->trigger();
        QCOMPARE(w.currentPage(), Page::Results);
        ResultsPage* results = p->pages->results();
        QCOMPARE(results->resultsFolder(), w.folders().results);
        QCOMPARE(results->fileList()->count(), 0);

        QSignalSpy created(results, &ResultsPage::fileCreated);
        results->findChild<QPushButton*>("wcCreerFichier")->click();
        QVERIFY(created.wait(10000));
        const std::filesystem::path file = w.folders().results / "merlettes.txt";
        QVERIFY(std::filesystem::exists(file));
        QCOMPARE(FileBytes(file), common::Utf8ToCp1252("Aumont\r\nBeauharnais\r\nEstrées\r\n").value());
        QCOMPARE(results->fileList()->count(), 1);
        results->showFile(results->fileList()->item(0)->text());
        QCOMPARE(results->fileMemo()->toPlainText(), QString("Aumont\nBeauharnais\nEstrées\n"));

        // Ctrl and Shift held, as the window records them, both options and
        // a summary beginning with "µ": the detailed file.
        results->withoutDuplicatesBox()->setChecked(true);
        results->onOneLineBox()->setChecked(true);
        QTest::keyPress(&w, Qt::Key_Control);
        QTest::keyPress(&w, Qt::Key_Shift);
        results->setSummary("µmerlettes");
        results->findChild<QPushButton*>("wcCreerFichier")->click();
        QVERIFY(created.wait(10000));
        QTest::keyRelease(&w, Qt::Key_Shift);
        QTest::keyRelease(&w, Qt::Key_Control);
        const std::string detailed = FileBytes(file);
        QVERIFY(detailed.starts_with("Aumont\r\n"));
        QVERIFY(detailed.find("trois merlettes") != std::string::npos);

        results->fileList()->item(0)->setSelected(true);
        p->recorder.messages.clear();
        results->deleteSelectedFiles();
        QCOMPARE(p->recorder.messages.size(), 1); // the question, answered Yes
        QVERIFY(!std::filesystem::exists(file));
        QCOMPARE(results->fileList()->count(), 0);
    }

    void drawingSearchShowsThumbnailsOnThePanelAndThePage() {
        auto p = start();
        QVERIFY(p);
        SquaeroWindow& w = *p->window;
        // The catalogue came with the start-up.
        QVERIFY(p->pages->drawingCatalogueIssues().empty());
        QVERIFY(p->pages->drawingCatalogue()->drawings.size() >= 100);

        w.run(Command::SampleDrawings);
        QVERIFY(w.drawingPanelShown());
        squaero::DrawingSearchPanel* panel = p->pages->drawingPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->variant(), squaero::DrawingSearchVariant::Panel);
        w.run(Command::DrawingSearch);
        QCOMPARE(w.currentPage(), Page::Drawings);
        squaero::DrawingSearchPanel* page = p->pages->drawingPage();
        QVERIFY(page->isVisible());
        QVERIFY(page->wordList()->model()->rowCount() > 0);

        // The page's search: 40 thumbnails a page, the toolbar off meanwhile.
        QCOMPARE(page->pageSize(), 40);
        page->memo()->setPlainText("gueules");
        bool toolbarDisabled = false;
        connect(page, &squaero::DrawingSearchPanel::searchStarted, this,
                [&] { toolbarDisabled = !w.action(Command::Assistant)->isEnabled(); });
        QSignalSpy finished(page, &squaero::DrawingSearchPanel::searchFinished);
        page->searchButton()->click();
        QVERIFY(finished.count() == 1 || finished.wait(20000));
        QVERIFY(toolbarDisabled);
        QVERIFY(w.action(Command::Assistant)->isEnabled());
        QVERIFY(page->results().size() > 40);
        squaero::ThumbnailGrid* grid = page->thumbnails();
        QCOMPARE(grid->cells().size(), std::size_t{40});
        QVERIFY(QTest::qWaitFor([grid] { return grid->answered() == grid->cells().size(); }, 20000));
        QVERIFY(grid->hasPicture(0));
        QTest::mouseClick(grid->cells()[0], Qt::LeftButton);
        QCOMPARE(page->nameField()->text(),
                 QString::fromStdString(common::Cp1252ToUtf8(
                     p->pages->drawingCatalogue()->drawings[page->results().front()].name)));
        // The panel keeps its own results.
        QVERIFY(panel->results().empty());
    }

    void englishAndBackReachEveryPage() {
        auto p = start();
        QVERIFY(p);
        SquaeroWindow& w = *p->window;
        const std::size_t families = w.database()->familyCount();
        w.run(Command::BothLists);
        ArmorialsButton(p->list(search::ListSide::Right))->click();
        squaero::ArmorialPanel* panel = p->pages->armorialPanel(search::ListSide::Right);
        QVERIFY(panel != nullptr);

        for (const int language : {1, 0}) {
            w.chooseLanguage(language);
            QCOMPARE(p->assistant().validateButton()->text(), Entry(63, language));
            QCOMPARE(p->assistant().criterionLabel(Criterion::Blazon)->text(),
                     Entry(102, language) + " ... ");
            QCOMPARE(p->pages->simpleSearch()->searchButton()->text(), Entry(42, language));
            QVERIFY(panel->sumText().endsWith(Entry(139, language)));
            // The next count line the lists write is in the chosen language.
            p->left().showComplete(0);
            QCOMPARE(p->left().countLine()->text(), QString::number(families) + Entry(139, language));
        }
        // A search's messages follow the language too.
        w.chooseLanguage(1);
        w.run(Command::Assistant);
        p->assistant().criterionBox(Criterion::Blazon)->setChecked(false);
        p->assistant().criterionBox(Criterion::Places)->setChecked(true);
        QCOMPARE(p->validate(), QStringList{Entry(166, 1)});
        w.chooseLanguage(0);
    }
};

QTEST_MAIN(SquaeroPagesTest)
#include "squaero_pages_test.moc"
