// The family lists page and the results page offscreen, on the fixture
// databases: paging in both modes with their count lines, the backward fill
// at the end of the complete list, the detail pane and its formats, the
// reference strip and the copy, the layouts, the armorial rule of "Revenir",
// and result files created, read back, deleted and printed.
#include "search/ui/lists/family_list_panel.h"
#include "search/ui/lists/family_lists_page.h"
#include "search/ui/lists/lists_text.h"
#include "search/ui/lists/results_page.h"

#include "search/db/armorial_db_loader.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include "common/testing/temp_folder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <fstream>
#include <sstream>

using namespace search::ui;
using search::FamilySet;
using search::ListLayout;
using search::ListSide;

namespace {

// Turns a UTF-8 literal into a QString, so expected texts with accents, such as "Création",
// compare character for character with what the page shows.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Reads the names as the list view shows them, row by row from column 0 of its model. A test
// therefore sees the current page, not the whole family set.
QStringList shownNames(const FamilyListPanel& list) {
    QStringList names;
    const QAbstractItemModel* model = list.nameList()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        names << model->index(row, 0).data().toString();
    }
    return names;
}

// Builds the set 0 to count-1 in order. For example, firstFamilies(201) gives one family more than
// a 200-name page, which forces a second page holding a single name.
FamilySet firstFamilies(search::FamilyNumber count) {
    FamilySet set;
    for (search::FamilyNumber f = 0; f < count; ++f) {
        set.push_back(f);
    }
    return set;
}

// The messages and questions a page shows, answered by the test.
struct Recorder {
    // Every inform and warn text, in the order shown. Tests compare whole lists, so an extra
    // message fails them.
    QStringList messages;
    QStringList questions;
    // The reply given to every question. Tests switch it between false and true to check that a
    // refused question changes nothing.
    bool answer = true;
    QString pdf; // the print dialog prints to this file

    // The callbacks capture this recorder by pointer, so the recorder must outlive any page that
    // holds the returned interaction.
    ListsInteraction interaction() {
        ListsInteraction i;
        i.inform = [this](QWidget*, const QString& text) { messages << text; };
        i.warn = [this](QWidget*, const QString& text) { messages << text; };
        i.ask = [this](QWidget*, const QString& text) {
            questions << text;
            return answer;
        };
        // No print dialog appears: the printer is set to PDF output at `pdf` and accepted. Several
        // jobs are expected to appear as numbered names derived from it, such as jobs-1.pdf.
        i.choosePrinter = [this](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        return i;
    }
};

// Reads in binary so that CRLF line ends stay exactly as written and can be compared byte for
// byte. A missing file gives an empty string.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The spy exists before the wait, so a detailsShown emitted while the event loop runs is counted.
// Returns false if none comes within ten seconds.
bool waitForDetails(FamilyListPanel& list) {
    QSignalSpy shown(&list, &FamilyListPanel::detailsShown);
    return shown.wait(10000);
}

} // namespace

// Each slot builds its own page or panel on a fixture database. It drives the page through
// buttons, key clicks and signal spies, and a Recorder answers the page's dialogs.
class ListsTest : public QObject {
    Q_OBJECT

private slots:
    // With a page size of 200 and 201 results, the first page shows 200 names while the count line
    // gives all 201. "Suivant" then shows the one remaining name, Nom200, and disables itself.
    void resultsPagesAndCountLine() {
        FamilyListsPage page(sqrfixture::PagingDb());
        FamilyListPanel& left = *page.list(ListSide::Left);
        left.setPageSize(200);
        page.showSearchResults(firstFamilies(201), false);
        QCOMPARE(page.listLayout(), ListLayout::LeftAlone);
        QCOMPARE(left.model().mode(), search::FamilyListModel::Mode::Results);
        QCOMPARE(shownNames(left).size(), 200);
        QCOMPARE(left.countLine()->text(), u("201 familles"));
        QVERIFY(!left.previousButton()->isEnabled());
        QVERIFY(left.nextButton()->isEnabled());
        left.nextButton()->click();
        QCOMPARE(shownNames(left), QStringList{u("Nom200")});
        QVERIFY(left.previousButton()->isEnabled());
        QVERIFY(!left.nextButton()->isEnabled());

        // One family: " famille"; a loaded arms picture shows both lists, and
        // the right list's results command shows the same set.
        page.showSearchResults({7}, true);
        // The true argument to showSearchResults is what switches the page to both lists.
        QCOMPARE(page.listLayout(), ListLayout::Both);
        QCOMPARE(left.countLine()->text(), u("1 famille"));
        QVERIFY(!left.previousButton()->isEnabled());
        QVERIFY(!left.nextButton()->isEnabled());
        FamilyListPanel& right = *page.list(ListSide::Right);
        QCOMPARE(right.model().mode(), search::FamilyListModel::Mode::Complete);
        // The right list starts in complete mode. Its results button, whResultsD, switches it to
        // the same result set as the left list.
        right.findChild<QToolButton*>("whResultsD")->click();
        QCOMPARE(shownNames(right), QStringList{u("Nom007")});
        QCOMPARE(right.countLine()->text(), u("1 famille"));

        // Nothing found: the complete list under "Aucune famille"; the results
        // command then falls back to the complete list.
        page.showSearchResults({}, false);
        // An empty result set shows the complete list, a full page of 200 names, yet the count
        // line reads "Aucune famille" instead of a number.
        QCOMPARE(left.model().mode(), search::FamilyListModel::Mode::Complete);
        QCOMPARE(shownNames(left).size(), 200);
        QCOMPARE(left.countLine()->text(), u("Aucune famille"));
        // With no results, the results button keeps complete mode, but the count line now gives
        // the complete count: 250 in this fixture.
        left.findChild<QToolButton*>("whResultsG")->click();
        QCOMPARE(left.model().mode(), search::FamilyListModel::Mode::Complete);
        QCOMPARE(left.countLine()->text(), u("250 familles"));

        // After new results, returnToCompleteLists empties them and the left list restarts from
        // its first name, Nom000.
        page.showSearchResults({3, 5}, false);
        page.returnToCompleteLists();
        QVERIFY(page.results().empty());
        QCOMPARE(left.model().mode(), search::FamilyListModel::Mode::Complete);
        QCOMPARE(shownNames(left).front(), u("Nom000"));
    }

    // Only the armorial titled "Nobiliaire" is ticked ("A"); every other one is set to "P". That
    // keeps the 125 even families of 250, so the first page of 100 ends at Nom198.
    void completeListFilledBackwardsAtItsEnd() {
        FamilyListPanel list(sqrfixture::PagingDb(), ListSide::Right);
        Recorder recorder;
        list.interaction = recorder.interaction();
        // This list keeps only the even families (armorial BB).
        for (auto& row : list.armorials()) {
            row.state = row.title == "Nobiliaire" ? "A" : "P";
        }
        list.refillFromFirstPage();
        // One armorial stays ticked, so the refill shows no message.
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(list.countLine()->text(), u("125 familles"));
        QCOMPARE(shownNames(list).back(), u("Nom198"));

        // Nom249 is in the other armorial and nothing follows it: the page is
        // filled backwards from there and ends with the last kept family.
        list.nameField()->setText(u("Nom249"));
        // Return searches for Nom249, which is excluded and has nothing after it. The page is
        // therefore built backwards: the 100 kept names Nom050 to Nom248. The first of them is
        // selected and copied into the name field.
        QTest::keyClick(list.nameField(), Qt::Key_Return);
        const QStringList names = shownNames(list);
        QCOMPARE(names.size(), 100);
        QCOMPARE(names.front(), u("Nom050"));
        QCOMPARE(names.back(), u("Nom248"));
        QCOMPARE(list.selectedRow(), 0);
        QCOMPARE(list.nameField()->text(), u("Nom050"));
        QVERIFY(list.previousButton()->isEnabled());
        // "Noms précédents" walks back from Nom049 and holds what it finds.
        list.previousButton()->click();
        // Walking back from Nom050 finds only the 25 even names Nom000 to Nom048. These are fewer
        // than a page but shown as they are, and no earlier page remains.
        QCOMPARE(shownNames(list).size(), 25);
        QCOMPARE(shownNames(list).front(), u("Nom000"));
        QVERIFY(!list.previousButton()->isEnabled());
    }

    void firstNameSelectedWithItsTexts() {
        FamilyListPanel list(sqrfixture::FixtureDb(), ListSide::Left);
        // The panel selects its first row by itself but fills the details later, hence the wait
        // before checking them.
        QVERIFY(waitForDetails(list));
        QCOMPARE(list.selectedRow(), 0);
        QVERIFY(list.nameList()->selectionModel()->isSelected(list.nameList()->model()->index(0, 0)));
        QCOMPARE(list.nameField()->text(), u("Aubert"));
        // Detail count 50: all 12 families of the page, four lines each.
        QCOMPARE(list.detailPane()->document()->blockCount(), 12 * 4);

        // setCurrentIndex does not emit activated, so the test emits it by hand. The pane then
        // holds 10 families of 4 blocks each, 40 blocks.
        list.detailCountChooser()->setCurrentIndex(list.detailCountChooser()->findData(10));
        list.detailCountChooser()->activated(list.detailCountChooser()->currentIndex());
        QVERIFY(waitForDetails(list));
        const QTextDocument& doc = *list.detailPane()->document();
        QCOMPARE(doc.blockCount(), 10 * 4);
        // One expected block: the name in red, 11 point, bold and underlined; the blazon in green,
        // 10 point; the extra line in black; then an empty separator block.
        struct Line {
            int block;
            QString text;
            QColor colour;
            qreal points;
            bool bold;
        };
        const Line lines[] = {
            {0, u("Aubert"), QColor(255, 0, 0), 11, true},
            {1, u("D'azur au lion d'or"), QColor(0, 128, 0), 10, false},
            {2,
             u("Cimier : un lion issant Supports : deux lions Devise : Honneur et fidélité Famille de "
               "Bretagne"),
             QColor(0, 0, 0), 10, false},
            {3, QString(), QColor(0, 0, 0), 10, false},
            {4, u("Aubert"), QColor(255, 0, 0), 11, true},
            {5, u("D'argent au chevron de gueules"), QColor(0, 128, 0), 10, false},
        };
        // Only the first fragment of each block is checked. Empty separator blocks are skipped
        // because they have no fragment to read a format from.
        for (const Line& line : lines) {
            const QTextBlock block = doc.findBlockByNumber(line.block);
            QCOMPARE(block.text(), line.text);
            if (line.text.isEmpty()) {
                continue;
            }
            const QTextCharFormat format = block.begin().fragment().charFormat();
            QCOMPARE(format.foreground().color(), line.colour);
            QCOMPARE(format.fontPointSize(), line.points);
            QCOMPARE(format.fontWeight() == QFont::Bold, line.bold);
            // Underline is expected exactly where bold is, so the name line has both and the other
            // lines neither.
            QCOMPARE(format.fontUnderline(), line.bold);
        }

        // Choosing the last name: its texts alone, fewer than the detail count.
        list.nameList()->setCurrentIndex(list.nameList()->model()->index(11, 0));
        // Row 11 is the last of the 12 names, so only one family follows from it. The pane holds 4
        // blocks even though the detail count is 10.
        QVERIFY(waitForDetails(list));
        QCOMPARE(list.detailPane()->document()->blockCount(), 4);
        QCOMPARE(list.detailPane()->document()->firstBlock().text(), u("Lemoine"));
        QCOMPARE(list.nameField()->text(), u("Lemoine"));
    }

    void blazonTextsFetchedOffTheWindowThread() {
        // A database whose text parts come from a server that answers only
        // when the test lets it: the window must not wait for it.
        const sqrbuild::ServerFiles files = sqrfixture::CompileFixture();
        const auto load = search::LoadArmorialDb(sqrfixture::MemoryFetch(files));
        // Starts at zero, so every fetch blocks in acquire until the test releases one.
        QSemaphore answers;
        std::atomic<int> asked{0};
        // The blazon text source is replaced by one that waits on the semaphore, so the test
        // decides when each request finishes.
        load.db->blazonTexts.reset(
            [&](const std::string& path) -> common::Fetched {
                ++asked;
                answers.acquire();
                // Requested paths start with the bases folder; stripping it gives the key into the
                // compiled fixture files. An unknown path gives an empty Fetched.
                const auto it = files.find(path.substr(std::string(search::kBasesFolder).size()));
                return it == files.end() ? common::Fetched() : common::Fetched(it->second);
            },
            load.db->abbreviations);

        FamilyListPanel list(*load.db, ListSide::Left);
        QSignalSpy shown(&list, &FamilyListPanel::detailsShown);
        // The page and its first name are there while the texts are awaited.
        QCOMPARE(list.nameField()->text(), u("Aubert"));
        // The names and the name field are ready while the first fetch is still blocked, so
        // building the page does not wait for texts.
        QCOMPARE(shownNames(list).size(), 12);
        // QTRY polls until a worker has made the first request, before another name is chosen.
        QTRY_COMPARE(asked.load(), 1);
        QVERIFY(list.detailPane()->document()->isEmpty());
        // Another name chosen meanwhile: only its texts are written.
        list.nameList()->setCurrentIndex(list.nameList()->model()->index(11, 0));
        // Two releases let both the stale request for Aubert and the new one for Lemoine finish.
        // Only one detailsShown may follow, carrying Lemoine's texts.
        answers.release(2);
        QVERIFY(shown.wait(10000));
        // The extra 100 ms gives a late second emission time to arrive before the count is
        // checked.
        QTest::qWait(100);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(list.detailPane()->document()->firstBlock().text(), u("Lemoine"));
        // The stale request still reads `load.db`, which is destroyed when this slot returns, so
        // the pool must finish first.
        QThreadPool::globalInstance()->waitForDone(); // the first request's work reads this database
    }

    void referenceStripNameFieldAndCopy() {
        FamilyListPanel list(sqrfixture::FixtureDb(), ListSide::Left);
        // The strip is hidden until whReferencesG is clicked. It then stands 70 pixels high and
        // follows the selected name.
        QVERIFY(!list.referenceStrip()->isVisibleTo(&list));
        list.findChild<QToolButton*>("whReferencesG")->click();
        QVERIFY(list.referenceStrip()->isVisibleTo(&list));
        QCOMPARE(list.referenceStrip()->height(), 70);
        QCOMPARE(list.referenceStrip()->text(), u("Dupont, Armorial de Bretagne, 1890"));
        list.nameList()->setCurrentIndex(list.nameList()->model()->index(1, 0));
        QCOMPARE(list.referenceStrip()->text(), u("Albert, Nobiliaire, 1900 - Tome I"));

        QSignalSpy copied(&list, &FamilyListPanel::copied);
        list.findChild<QToolButton*>("whCopyG")->click();
        // The clipboard is read only after `copied` arrives. It holds the name, reference and
        // blazon joined by spaces, with a trailing space.
        QVERIFY(copied.wait(10000));
        QCOMPARE(QApplication::clipboard()->text(),
                 u("Aubert Nobiliaire - Albert - Tome I D'argent au chevron de gueules "));

        list.findChild<QToolButton*>("whReferencesG")->click();
        QVERIFY(!list.referenceStrip()->isVisibleTo(&list));

        // Enter in the name field moves to the first name beginning with it.
        list.nameField()->setText(u("gar"));
        // Lower-case "gar" reaches Garnier, so the match ignores case, and the field then takes
        // the full name.
        QTest::keyClick(list.nameField(), Qt::Key_Return);
        QCOMPARE(shownNames(list).front(), u("Garnier"));
        QCOMPARE(list.nameField()->text(), u("Garnier"));
    }

    // Clicking reduce on the left cycles LeftAlone → RightAlone → Both → LeftAlone; clicking it on
    // the right runs the cycle the other way. A side reduced to 2 pixels leaves the other 1060. A
    // name column is 300 pixels wide only while its list is alone.
    void reduceSwitchesLayouts_data() {
        QTest::addColumn<ListLayout>("current");
        QTest::addColumn<ListSide>("side");
        QTest::addColumn<ListLayout>("expected");
        QTest::addColumn<int>("leftWidth");
        QTest::addColumn<int>("leftNames");
        // The lists row of a page 1062 pixels wide: both lists give the left (1062 - 62) / 2.
        QTest::newRow("left alone, left")
            << ListLayout::LeftAlone << ListSide::Left << ListLayout::RightAlone << 2 << 160;
        QTest::newRow("right alone, left")
            << ListLayout::RightAlone << ListSide::Left << ListLayout::Both << 500 << 160;
        QTest::newRow("both, left") << ListLayout::Both << ListSide::Left << ListLayout::LeftAlone << 1060
                                    << 300;
        QTest::newRow("right alone, right")
            << ListLayout::RightAlone << ListSide::Right << ListLayout::LeftAlone << 1060 << 300;
        QTest::newRow("left alone, right")
            << ListLayout::LeftAlone << ListSide::Right << ListLayout::Both << 500 << 160;
        QTest::newRow("both, right") << ListLayout::Both << ListSide::Right << ListLayout::RightAlone << 2
                                     << 160;
    }

    void reduceSwitchesLayouts() {
        QFETCH(ListLayout, current);
        QFETCH(ListSide, side);
        QFETCH(ListLayout, expected);
        QFETCH(int, leftWidth);
        QFETCH(int, leftNames);
        FamilyListsPage page(sqrfixture::FixtureDb());
        // The page must be shown and exposed so that the layout gives real widths.
        page.resize(1062, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.setListLayout(current);
        // The spy is made after setListLayout, so only the click's change is counted, exactly
        // once.
        QSignalSpy changed(&page, &FamilyListsPage::listLayoutChanged);
        page.list(side)->reduceButton()->click();
        QCOMPARE(page.listLayout(), expected);
        QCOMPARE(changed.count(), 1);
        FamilyListPanel& left = *page.list(ListSide::Left);
        FamilyListPanel& right = *page.list(ListSide::Right);
        QCOMPARE(left.width(), leftWidth);
        // The two widths always add up to the page width, and the right list starts where the left
        // one ends.
        QCOMPARE(left.width() + right.width(), 1062);
        QCOMPARE(right.x(), leftWidth);
        QCOMPARE(left.nameList()->parentWidget()->width(), leftNames);
        if (expected == ListLayout::RightAlone) {
            QCOMPARE(right.nameList()->parentWidget()->width(), 300);
        }
    }

    void noArmorialTickedTicksThemAllWithMessage145() {
        FamilyListsPage page(sqrfixture::PagingDb());
        Recorder recorder;
        page.setInteraction(recorder.interaction());
        QSignalSpy requested(&page, &FamilyListsPage::armorialPanelRequested);
        // whArmorialsD asks for the armorial panel by signal, carrying ListSide::Right as its
        // argument.
        page.findChild<QToolButton*>("whArmorialsD")->click();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.front().front().value<ListSide>(), ListSide::Right);

        FamilyListPanel& right = *page.list(ListSide::Right);
        // With every armorial at "P", the refill finds none ticked. It sets them all to "A", says
        // so once, and shows all 250 families.
        for (auto& row : right.armorials()) {
            row.state = "P";
        }
        right.refillFromFirstPage();
        QCOMPARE(recorder.messages,
                 QStringList{u("Aucun armorial n'étant coché, tous les armoriaux sont sélectionnés.")});
        for (const auto& row : right.armorials()) {
            QCOMPARE(row.state, std::string("A"));
        }
        QCOMPARE(right.countLine()->text(), u("250 familles"));
        QCOMPARE(shownNames(right).size(), 100);
        // The left list's copy was never touched.
        QCOMPARE(page.list(ListSide::Left)->countLine()->text(), u("250 familles"));
        // A second refill, with everything ticked, adds no message.
        right.refillFromFirstPage();
        QCOMPARE(recorder.messages.size(), 1);
    }

    void resultFileCreatedReadBackAndDeleted() {
        const common::TempFolder temp("sqr-results-page");
        ResultsPage page(sqrfixture::FixtureDb(), temp.path());
        Recorder recorder;
        page.interaction = recorder.interaction();
        // Forced to false, so the real keyboard cannot switch to the detailed file.
        page.detailedKeysHeld = [] { return false; };
        QCOMPARE(page.fileList()->count(), 0);
        // Families 0, 1, 2 are Aubert, Aubert, Bernard.
        page.setResults({0, 1, 2}, u("lion*"));
        // Without duplicates, the two Aubert families give a single line.
        page.withoutDuplicatesBox()->setChecked(true);
        QSignalSpy created(&page, &ResultsPage::fileCreated);
        page.findChild<QPushButton*>("wcCreerFichier")->click();
        QVERIFY(created.wait(10000));
        // The file name is derived from the summary "lion*" and placed in the results folder;
        // fileCreated carries its full path.
        const std::filesystem::path file = temp / "lion{cl}.txt";
        QCOMPARE(created.front().front().toString(), QString::fromStdString(file.string()));
        // Lines are written with CRLF endings, and a success message names the file.
        QCOMPARE(fileBytes(file), std::string("Aubert\r\nBernard\r\n"));
        QCOMPARE(recorder.messages, QStringList{u("Création du fichier ") +
                                                QString::fromStdString(file.string()) + u(" effectuée.")});
        QCOMPARE(page.fileList()->count(), 1);
        QCOMPARE(page.fileList()->item(0)->text(), u("lion{cl}.txt"));

        // Double click: into the memo.
        page.fileList()->itemDoubleClicked(page.fileList()->item(0));
        // The memo shows plain \n line ends, so CR does not reach it.
        QCOMPARE(page.fileMemo()->toPlainText(), u("Aubert\nBernard\n"));

        // "sur 1 ligne" replaces it.
        page.onOneLineBox()->setChecked(true);
        // With the same summary, the same file is overwritten and the list keeps one entry. One
        // line joins the names with ", " and ends with a full stop.
        page.findChild<QPushButton*>("wcCreerFichier")->click();
        QVERIFY(created.wait(10000));
        QCOMPARE(fileBytes(file), std::string("Aubert, Bernard.\r\n"));

        // "Supprimer" answered No keeps the file; Yes deletes it.
        page.fileList()->item(0)->setSelected(true);
        recorder.answer = false;
        // Refused: the question is asked but the file stays.
        page.findChild<QPushButton*>("wcSupprimer")->click();
        QCOMPARE(recorder.questions, QStringList{u("Suppression des fichiers sélectionnés ?")});
        QVERIFY(std::filesystem::exists(file));
        recorder.answer = true;
        page.findChild<QPushButton*>("wcSupprimer")->click();
        // Deleting also removes the entry from the list and clears the memo that showed it.
        QVERIFY(!std::filesystem::exists(file));
        QCOMPARE(page.fileList()->count(), 0);
        QVERIFY(page.fileMemo()->toPlainText().isEmpty());

        // An empty summary writes nothing.
        page.setSummary(QString());
        // Nothing is written; a 300 ms wait finds no fileCreated and the list stays empty.
        page.findChild<QPushButton*>("wcCreerFichier")->click();
        QVERIFY(!created.wait(300));
        QCOMPARE(page.fileList()->count(), 0);
    }

    void detailedFileWithCtrlAndShift() {
        const common::TempFolder temp("sqr-results-page");
        ResultsPage page(sqrfixture::FixtureDb(), temp.path());
        Recorder recorder;
        page.interaction = recorder.interaction();
        bool held = true;
        // `held` is captured by reference, so changing it between the two creations switches the
        // mode.
        page.detailedKeysHeld = [&held] { return held; };
        page.setResults({0}, u("µlion"));
        page.withoutDuplicatesBox()->setChecked(true);
        page.onOneLineBox()->setChecked(true);
        QSignalSpy created(&page, &ResultsPage::fileCreated);
        // The detailed file holds the name, reference, blazon, extra line and a blank line. It
        // ignores "sur 1 ligne", drops the "µ" from its name, and shows no message.
        page.createFile();
        QVERIFY(created.wait(10000));
        QCOMPARE(
            sqrfixture::u8(fileBytes(temp / "lion.txt")),
            std::string("Aubert\r\nDupont, Armorial de Bretagne, 1890\r\nD'azur au lion d'or\r\n"
                        "Cimier : un lion issant Supports : deux lions Devise : Honneur et fidélité Famille "
                        "de Bretagne\r\n\r\n"));
        QVERIFY(recorder.messages.isEmpty());
        // Without the keys the same summary names a plain file, "µ" included.
        held = false;
        page.createFile();
        QVERIFY(created.wait(10000));
        // The plain file follows the one-line option and gives the one message.
        QCOMPARE(fileBytes(temp / sqrfixture::u8(sqrfixture::cp("µlion.txt"))), std::string("Aubert.\r\n"));
        QCOMPARE(recorder.messages.size(), 1);
    }

    void selectedFilesPrintedAsSeparateJobs() {
        const common::TempFolder temp("sqr-results-page");
        const common::TempFolder output("sqr-print");
        ResultsPage page(sqrfixture::FixtureDb(), temp.path());
        Recorder recorder;
        recorder.pdf = QString::fromStdString((output / "jobs.pdf").string());
        page.interaction = recorder.interaction();
        std::ofstream(temp / "aigle.txt") << "Dubois\r\n";
        std::ofstream(temp / "rose.txt") << "Bernard\r\n";
        std::ofstream(temp / "notes.md") << "not a result file";
        page.refreshFiles();
        // Only the two .txt files are listed; notes.md is left out.
        QCOMPARE(page.fileList()->count(), 2);
        page.fileList()->selectAll();

        recorder.answer = false;
        page.findChild<QPushButton*>("wcImpression")->click();
        QCOMPARE(recorder.questions, QStringList{u("Impression des fichiers sélectionnés ?")});
        // Refused: nothing is printed.
        QVERIFY(!std::filesystem::exists(output / "jobs-1.pdf"));

        recorder.answer = true;
        // Each selected file becomes its own job, giving jobs-1.pdf and jobs-2.pdf. Each is
        // checked to start with "%PDF".
        page.findChild<QPushButton*>("wcImpression")->click();
        for (const char* job : {"jobs-1.pdf", "jobs-2.pdf"}) {
            const std::string pdf = fileBytes(output / job);
            QVERIFY2(pdf.rfind("%PDF", 0) == 0, job);
        }
        QVERIFY(recorder.messages.isEmpty());

        // One file: the PDF name as chosen.
        page.fileList()->clearSelection();
        page.fileList()->item(1)->setSelected(true);
        // With one file selected, the job keeps the chosen name, jobs.pdf. The question comes
        // first and is answered true.
        page.printSelectedFiles();
        QVERIFY(std::filesystem::exists(output / "jobs.pdf"));
    }
};

QTEST_MAIN(ListsTest)
#include "lists_test.moc"
