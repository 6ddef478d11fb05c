// The drawing search's panel and page offscreen against the bundled sample
// server: a search showing its thumbnails and the first drawing's fields,
// paging with the page sizes and "Tous", "Initialiser la zone de saisie",
// the page's word list and comment, a thumbnail the server lacks, and the
// thumbnails fetched over HTTP with the data server's credentials.
#include "search/ui/drawings/drawing_search_panel.h"
#include "search/ui/drawings/thumbnail_grid.h"

#include "search/drawings/drawing_search.h"
#include "search/drawings/thumbnail_pages.h"
#include "search/ui/assistant/progress_window.h"

#include "common/cp1252.h"
#include "common/net/server_settings.h"
#include "sample_server_process.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace squaero;

namespace {

// Catalogue texts are CP-1252 bytes; expectations go through UTF-8 to a QString before they are
// compared with what the widgets show.
QString Text(const std::string& cp1252) {
    return QString::fromStdString(common::Cp1252ToUtf8(cp1252));
}

// pagesFollowThePageSize checks that this index reads "Tous", so any change to the box's choices
// shows up there.
constexpr int kTous = 6; // the last choice of "Affichage :"

} // namespace

// Each test builds its own panel over the catalogue loaded once in initTestCase; only the
// missing-thumbnail test searches a modified copy.
class DrawingSearchPanelTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    common::ServerSettings settings_;
    // The panels' results are compared with SearchDrawings run on this same catalogue.
    std::shared_ptr<const search::DrawingCatalogue> catalogue_;

    std::unique_ptr<DrawingSearchPanel>
    makePanel(DrawingSearchVariant variant, std::shared_ptr<const search::DrawingCatalogue> catalogue = {}) {
        // An empty catalogue argument selects the shared one.
        auto panel =
            std::make_unique<DrawingSearchPanel>(catalogue ? catalogue : catalogue_, settings_, variant);
        // The sizes give the grid its width, and from that its column count;
        // searchShowsThumbnailsAndTheFirstDrawing needs at least three columns.
        panel->resize(variant == DrawingSearchVariant::Panel ? 1100 : 1300,
                      variant == DrawingSearchVariant::Panel ? 220 : 700);
        panel->show();
        if (!QTest::qWaitForWindowExposed(panel.get())) {
            // Returns null when the window is not exposed in time, so callers check the pointer
            // first.
            return nullptr;
        }
        return panel;
    }

    // Types the words and presses "Lancer la recherche"; true once the search is over.
    static bool search(DrawingSearchPanel& panel, const QString& words) {
        // Cleared first, so earlier text or a word picked from the list does not join the new
        // words.
        panel.memo()->clear();
        QTest::keyClicks(panel.memo(), words);
        // The spy exists before the click; a search that ends during the click is seen through
        // count(), since wait() would not see a signal emitted earlier.
        QSignalSpy finished(&panel, &DrawingSearchPanel::searchFinished);
        QTest::mouseClick(panel.searchButton(), Qt::LeftButton);
        return finished.count() == 1 || finished.wait(10000);
    }

    static bool pageLoaded(DrawingSearchPanel& panel) {
        ThumbnailGrid* grid = panel.thumbnails();
        // Failed pictures count as answered, so a missing thumbnail does not stall this wait; a
        // page with no cells passes at once.
        return QTest::qWaitFor([grid] { return grid->answered() == grid->cells().size(); }, 20000);
    }

    // The cells of the page shown hold the thumbnails of these results, in order.
    void expectPage(DrawingSearchPanel& panel, std::size_t first, std::size_t count) {
        ThumbnailGrid* grid = panel.thumbnails();
        QCOMPARE(grid->cells().size(), count);
        QVERIFY(pageLoaded(panel));
        for (std::size_t i = 0; i < count; ++i) {
            QVERIFY2(grid->hasPicture(i), qPrintable(QString::number(i)));
        }
        // The last cell of the page: clicking it shows its drawing.
        if (count > 0) {
            QTest::mouseClick(grid->cells()[count - 1], Qt::LeftButton);
            // The last cell of a page maps to result first + count - 1; for example page 1 of size
            // 10 ends on result 19. This reads catalogue_, so it fits only panels built on it.
            const auto& drawing = catalogue_->drawings[panel.results()[first + count - 1]];
            QCOMPARE(panel.nameField()->text(), Text(drawing.name));
            QCOMPARE(panel.blazonField()->toPlainText(), Text(drawing.blazon));
        }
    }

private slots:
    void initTestCase() {
        // Points XDG configuration lookups at the empty temporary folder before the settings are
        // loaded.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        settings_ = common::LoadServerSettings(config_.path().toStdString()); // the bundled server
        const auto access = std::make_shared<const common::ServerAccess>(settings_);
        auto load = search::LoadDrawingCatalogue(common::DataServerFetch(access));
        // The first issue becomes the failure text; the ternary avoids calling front() on an empty
        // vector.
        QVERIFY2(load.issues.empty(), load.issues.empty() ? "" : load.issues.front().c_str());
        catalogue_ = std::make_shared<const search::DrawingCatalogue>(std::move(load.catalogue));
        QVERIFY(catalogue_->drawings.size() >= 100);
    }

    void searchShowsThumbnailsAndTheFirstDrawing() {
        auto panel = makePanel(DrawingSearchVariant::Panel);
        QVERIFY(panel);
        // The search button stays off while the memo is empty.
        QVERIFY(!panel->searchButton()->isEnabled());
        QCOMPARE(panel->pageSizeBox()->currentText(), QString("40"));
        QSignalSpy started(panel.get(), &DrawingSearchPanel::searchStarted);
        QVERIFY(search(*panel, "gueules"));
        QCOMPARE(started.count(), 1);
        QCOMPARE(panel->progressWindow()->windowTitle(), QString("Indexation des blasons"));
        QVERIFY(!panel->progressWindow()->isVisible());

        const auto expected = search::SearchDrawings(*catalogue_, "gueules");
        // More than 40 results are needed so that the default page of 40 leaves "Dessins suivants"
        // enabled.
        QVERIFY(expected.size() > 40);
        QCOMPARE(panel->results(), expected);
        const auto& first = catalogue_->drawings[expected.front()];
        QCOMPARE(panel->nameField()->text(), Text(first.name));
        QCOMPARE(panel->blazonField()->toPlainText(), Text(first.blazon));
        QVERIFY(!panel->previousButton()->isEnabled());
        QVERIFY(panel->nextButton()->isEnabled());

        ThumbnailGrid* grid = panel->thumbnails();
        // Cells 0, 4 and 39 are checked against ThumbnailCellAt for the grid's own column count,
        // each 95 by 110.
        QCOMPARE(grid->columns(), search::ThumbnailColumns(grid->width()));
        QVERIFY(grid->columns() >= 3);
        for (const std::size_t i : {std::size_t{0}, std::size_t{4}, std::size_t{39}}) {
            const auto cell = search::ThumbnailCellAt(i, grid->columns());
            QCOMPARE(grid->cells()[i]->geometry(), QRect(cell.left, cell.top, 95, 110));
        }
        expectPage(*panel, 0, 40);
    }

    void pagesFollowThePageSize() {
        auto panel = makePanel(DrawingSearchVariant::Panel);
        QVERIFY(panel);
        QVERIFY(search(*panel, "gueules"));
        const std::size_t count = panel->results().size();
        // A new page size returns the panel to page 0.
        panel->pageSizeBox()->setCurrentIndex(0); // "10"
        QCOMPARE(panel->page(), std::size_t{0});
        expectPage(*panel, 0, 10);
        QVERIFY(!panel->previousButton()->isEnabled());
        QTest::mouseClick(panel->nextButton(), Qt::LeftButton);
        QCOMPARE(panel->page(), std::size_t{1});
        QVERIFY(panel->previousButton()->isEnabled());
        expectPage(*panel, 10, 10);
        // Pressing on until the button turns off must land on the last page.
        while (panel->nextButton()->isEnabled()) {
            QTest::mouseClick(panel->nextButton(), Qt::LeftButton);
        }
        // For example 47 results give last page 4, which starts at result 40 and holds 7 cells.
        const std::size_t last = (count - 1) / 10;
        QCOMPARE(panel->page(), last);
        expectPage(*panel, last * 10, count - last * 10);
        QTest::mouseClick(panel->previousButton(), Qt::LeftButton);
        QCOMPARE(panel->page(), last - 1);

        // "Tous": every result on page 0, both buttons off.
        panel->pageSizeBox()->setCurrentIndex(kTous);
        QCOMPARE(panel->pageSizeBox()->currentText(), QString("Tous"));
        QCOMPARE(panel->page(), std::size_t{0});
        QVERIFY(!panel->previousButton()->isEnabled());
        QVERIFY(!panel->nextButton()->isEnabled());
        // With "Tous" one page holds every result, and clicking its last cell shows the last
        // result.
        expectPage(*panel, 0, count);
    }

    void initialiserEmptiesEverything() {
        auto panel = makePanel(DrawingSearchVariant::Panel);
        QVERIFY(panel);
        panel->pageSizeBox()->setCurrentIndex(0);
        QVERIFY(search(*panel, "gueules"));
        QVERIFY(!panel->thumbnails()->cells().empty());
        QVERIFY(panel->searchButton()->isEnabled());
        QTest::mouseClick(panel->clearButton(), Qt::LeftButton);
        QVERIFY(panel->memo()->toPlainText().isEmpty());
        QVERIFY(panel->thumbnails()->cells().empty());
        QVERIFY(panel->nameField()->text().isEmpty());
        QVERIFY(panel->blazonField()->toPlainText().isEmpty());
        QVERIFY(!panel->previousButton()->isEnabled());
        QVERIFY(!panel->nextButton()->isEnabled());
        QVERIFY(!panel->searchButton()->isEnabled());
        // A later page size shows nothing again.
        panel->pageSizeBox()->setCurrentIndex(kTous);
        QVERIFY(panel->thumbnails()->cells().empty());
    }

    void pageOffersTheWordsAndShowsTheComment() {
        auto page = makePanel(DrawingSearchVariant::Page);
        QVERIFY(page);
        QVERIFY(page->commentField() && page->wordList());
        auto* model = page->wordList()->model();
        // The page's list holds exactly the catalogue's word list.
        QCOMPARE(static_cast<std::size_t>(model->rowCount()), catalogue_->wordList.size());
        int macles = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == "macles") {
                macles = row;
            }
        }
        QVERIFY(macles >= 0);
        // The row is scrolled into view first so that visualRect gives a point on the viewport to
        // click.
        page->wordList()->scrollTo(model->index(macles, 0));
        const QRect rect = page->wordList()->visualRect(model->index(macles, 0));
        QTest::mouseClick(page->wordList()->viewport(), Qt::LeftButton, {}, rect.center());
        // Picking a word appends it with a leading space, which also enables the search button.
        QCOMPARE(page->memo()->toPlainText(), QString(" macles"));
        QVERIFY(page->searchButton()->isEnabled());

        // Enter in the memo searches.
        QSignalSpy finished(page.get(), &DrawingSearchPanel::searchFinished);
        QTest::keyClick(page->memo(), Qt::Key_Return);
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        // Return starts the search instead of adding a line break to the memo.
        QCOMPARE(page->memo()->toPlainText(), QString(" macles")); // no line break added
        const auto expected = search::SearchDrawings(*catalogue_, "macles");
        QVERIFY(!expected.empty());
        QCOMPARE(page->results(), expected);
        const auto& first = catalogue_->drawings[expected.front()];
        QCOMPARE(page->commentField()->toPlainText(), Text(first.comment));
        // Requires a non-empty comment, so the comparison above is not between two empty texts.
        QVERIFY(!page->commentField()->toPlainText().isEmpty());

        // Words the catalogue does not know find nothing and empty the fields.
        QVERIFY(search(*page, "licorne dragon"));
        QVERIFY(page->results().empty());
        QVERIFY(page->thumbnails()->cells().empty());
        QVERIFY(page->nameField()->text().isEmpty());
        QVERIFY(page->commentField()->toPlainText().isEmpty());
        QVERIFY(!page->nextButton()->isEnabled());
    }

    void missingThumbnailLeavesItsCellEmpty() {
        // A copy, so the shared catalogue stays untouched for the other tests.
        auto catalogue = std::make_shared<search::DrawingCatalogue>(*catalogue_);
        const auto found = search::SearchDrawings(*catalogue, "macles");
        QVERIFY(found.size() >= 2);
        catalogue->drawings[found[1]].key = "R999999999999"; // not on the server
        auto panel = makePanel(DrawingSearchVariant::Panel, catalogue);
        QVERIFY(panel);
        QVERIFY(search(*panel, "macles"));
        QVERIFY(pageLoaded(*panel));
        // Both drawings fall on the first page of 40, at cells 0 and 1.
        QVERIFY(panel->thumbnails()->hasPicture(0));
        QVERIFY(!panel->thumbnails()->hasPicture(1));
        // The empty cell still shows its drawing.
        QTest::mouseClick(panel->thumbnails()->cells()[1], Qt::LeftButton);
        QCOMPARE(panel->nameField()->text(), Text(catalogue->drawings[found[1]].name));
    }

    // The thumbnails lie under the protected integral/: they come with the
    // data server's credentials, and without them the cells stay empty.
    void thumbnailsOverHttpWithTheCredentials() {
        // A local server is started over the bundled folder and requires these credentials.
        SampleServerProcess server(common::BundledServerFolder().string(), "lecteur", "motdepasse");
        QVERIFY(server.started());
        const auto withPassword = [&](const char* password) {
            common::ServerSettings settings;
            settings.site = settings.donnees = server.url("");
            settings.utilisateur = "lecteur";
            settings.motdepasse = password;
            return settings;
        };
        for (const char* password : {"motdepasse", "autre"}) {
            // A fresh panel each round, destroyed at the end of the round; its destructor waits
            // for a search still running.
            DrawingSearchPanel panel(catalogue_, withPassword(password), DrawingSearchVariant::Panel);
            panel.resize(1100, 220);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            QVERIFY(search(panel, "macles"));
            QVERIFY(!panel.thumbnails()->cells().empty());
            // The wrong password still ends the wait, because failed pictures count as answered.
            QVERIFY(pageLoaded(panel));
            const bool granted = std::string(password) == "motdepasse";
            for (std::size_t i = 0; i < panel.thumbnails()->cells().size(); ++i) {
                QCOMPARE(panel.thumbnails()->hasPicture(i), granted);
            }
        }
    }
};

// QTEST_MAIN provides the QApplication the widgets need and runs the private slots in order; the
// moc include supplies the Q_OBJECT code of the class defined in this file.
QTEST_MAIN(DrawingSearchPanelTest)
#include "drawing_search_panel_test.moc"
