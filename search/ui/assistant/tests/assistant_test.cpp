// The search assistant on the fixture database: searches typed into its pages,
// the refusals and their message boxes, the choice pages and the type-ahead.

#include "search/ui/assistant/armorial_panel.h"
#include "search/ui/assistant/assistant_page.h"
#include "search/ui/assistant/choice_rules.h"
#include "search/ui/assistant/class_page.h"
#include "search/ui/assistant/place_page.h"
#include "search/ui/assistant/progress_steps.h"
#include "search/ui/assistant/progress_window.h"
#include "search/ui/assistant/search_runner.h"
#include "search/ui/assistant/search_strings.h"
#include "search/ui/assistant/simple_search_box.h"
#include "search/ui/assistant/word_page.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using sqrfixture::FixtureDb;
using squaero::AssistantPage;
using squaero::Criterion;

namespace {

// Answers the message boxes that open while `action` runs, keeping their texts.
QStringList answerBoxes(const std::function<void()>& action) {
    // Collects the text of each modal box answered.
    QStringList texts;
    QTimer timer;
    timer.setInterval(20);
    // Every 20 ms, whatever modal widget is active is read and accepted. The timer also fires
    // inside each box's own event loop, so `action` does not stay blocked on a box.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->accept();
        }
    });
    timer.start();
    // The timer stops when it goes out of scope at return, so later boxes are no longer answered.
    action();
    return texts;
}

// The families a search hands to the lists, by name (UTF-8).
struct Found {
    // Set by resultsFound and nothingFound respectively; a refused search leaves both false.
    bool results = false;
    bool nothing = false;
    std::string summary;
    QStringList names;
};

// An assistant page with its runner, as the window builds them.
struct Assistant {
    QWidget window;
    // Members are built in declaration order, so the window exists before the runner and the page
    // take it as parent.
    squaero::SearchRunner runner{FixtureDb(), &window};
    AssistantPage page{FixtureDb(), runner, &window};
    Found found;

    Assistant() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&page);
        window.resize(1200, 900);
        window.show();
        // Waits until the window is on screen, so clicks land on laid-out widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QObject::connect(&runner, &squaero::SearchRunner::resultsFound, &window,
                         [this](const std::string& summary, const search::FamilySet& families) {
                             found.results = true;
                             found.summary = summary;
                             // Each family is an index into the fixture's names; u8 turns the name
                             // into UTF-8 so it compares with the QStringList literals.
                             for (const auto f : families) {
                                 found.names << QString::fromStdString(
                                     sqrfixture::u8(std::string(FixtureDb().names[f])));
                             }
                         });
        QObject::connect(&runner, &squaero::SearchRunner::nothingFound, &window,
                         [this] { found.nothing = true; });
    }
    // Opens a page as its label does, and lets it lay out its controls.
    void open(Criterion c) {
        page.openPage(c);
        // Lets the page lay out its newly shown controls before the test reads sizes or clicks.
        QApplication::processEvents();
    }
    void type(Criterion c, const QString& text) {
        // Ticks the criterion and sets its memo text; the page is not opened.
        page.criterionBox(c)->setChecked(true);
        page.wordPage(c)->memo()->setPlainText(text);
    }
    // Presses "Valider la recherche" and waits for the search to end; the
    // texts of the message boxes answered meanwhile.
    QStringList validate() {
        return answerBoxes([this] {
            QSignalSpy finished(&runner, &squaero::SearchRunner::finished);
            QTest::mouseClick(page.validateButton(), Qt::LeftButton);
            // A search refused before it starts (entry 166) never sets busy, so no finished
            // arrives; waiting only when busy avoids a 10-second timeout.
            if (runner.busy()) {
                finished.wait(10000);
            }
        });
    }
};

// Types each character as a key press carrying it, accented letters included.
void typeCharacters(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Key code 0 with the character as text, so accented letters reach the widget even though
        // no Qt::Key stands for them.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// A click on a check box's indicator (a check box takes clicks on its
// indicator and its text only).
void clickBox(QCheckBox* box) {
    // The point 6 pixels in from the left edge, at half height, is taken as lying on the
    // indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// The French text of an entry, as the widgets show it before any language change.
QString french(int entry) {
    return squaero::EntryQString(squaero::FrenchSearchStrings(), entry);
}

} // namespace

class AssistantTest : public QObject {
    Q_OBJECT
private slots:
    void searchesThroughThePages_data();
    void searchesThroughThePages();
    void nothingFoundShowsEntry142();
    void wordBothWantedAndExcludedIsRefused();
    void countriesAloneShowEntry166();
    void noPlaceTickedWarnsAndTicksAll();
    void strictSearchUnticksAndDisablesExcludedWords();
    void labelsFollowBoxesAndPages();
    void initialiseResetsTheAssistant();
    void typeAheadMovesTheList();
    void typeAheadFieldDropsOtherKeys();
    void doubleClickAppendsWordsAndExpressions();
    void classPageCountsAndOneWordMode();
    void classPageAddWritesTheItemAndSearches();
    void armorialPageSumAndOneArmorialMode();
    void armorialReturnWithNothingTicked();
    void placeBoxesFollowTheGrid();
    void simpleSearchOnEnter();
    void progressStepsAtMostEveryHalfSecond();
    void progressWindowShowsFigures();
};

void AssistantTest::searchesThroughThePages_data() {
    QTest::addColumn<QString>("blazon");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<QStringList>("expected");
    // Each row gives the blazon words, the excluded words, and the expected family names in
    // database order; "trois merlettes" finds nothing because the count must match.
    QTest::newRow("count word") << "quatre merlettes"
                                << "" << QStringList{"Jourdan"};
    QTest::newRow("count in digits") << "3 roses"
                                     << "" << QStringList{"Bernard"};
    QTest::newRow("wrong count") << "trois merlettes"
                                 << "" << QStringList{};
    QTest::newRow("OR group") << "(aigle vautour)"
                              << "" << QStringList{"Dubois", "Kerguelen"};
    QTest::newRow("exclusion") << "lion"
                               << "or" << QStringList{"Fabre", "Hamon"};
    QTest::newRow("OR group and exclusion") << "(lion aigle)"
                                            << "azur" << QStringList{"Dubois", "Garnier", "Hamon"};
}

void AssistantTest::searchesThroughThePages() {
    QFETCH(QString, blazon);
    QFETCH(QString, excluded);
    QFETCH(QStringList, expected);
    Assistant a;
    a.type(Criterion::Blazon, blazon);
    if (!excluded.isEmpty()) {
        a.type(Criterion::ExcludedWords, excluded);
    }
    // The boxes answered during validation; they are checked only when families were expected,
    // since a search finding nothing opens the entry 142 box.
    const QStringList boxes = a.validate();
    QCOMPARE(a.found.names, expected);
    QCOMPARE(a.found.results, !expected.isEmpty());
    const QString summary =
        excluded.isEmpty() ? blazon : blazon + QStringLiteral(" \\ ") + excluded + QStringLiteral(" /");
    QCOMPARE(a.page.summaryMemo()->toPlainText(), summary);
    if (!expected.isEmpty()) {
        QCOMPARE(QString::fromStdString(a.found.summary), summary);
        QVERIFY(boxes.isEmpty());
    }
}

void AssistantTest::nothingFoundShowsEntry142() {
    Assistant a;
    a.type(Criterion::Blazon, QStringLiteral("licorne"));
    const QStringList boxes = a.validate();
    // A search that finds no family opens exactly one box, entry 142, and emits nothingFound.
    QCOMPARE(boxes, QStringList{french(142)});
    QVERIFY(a.found.nothing);
    QVERIFY(!a.found.results);
}

void AssistantTest::wordBothWantedAndExcludedIsRefused() {
    Assistant a;
    a.type(Criterion::Blazon, QStringLiteral("lion"));
    // "lions" is treated as the same word as "lion", so the search is refused with entry 144; a
    // refusal emits neither results nor nothing.
    a.type(Criterion::ExcludedWords, QStringLiteral("lions"));
    QCOMPARE(a.validate(), QStringList{french(144)});
    QVERIFY(!a.found.results);
    QVERIFY(!a.found.nothing);
}

void AssistantTest::countriesAloneShowEntry166() {
    Assistant a;
    a.page.criterionBox(Criterion::Blazon)->setChecked(false);
    a.page.criterionBox(Criterion::Places)->setChecked(true);
    a.page.criterionBox(Criterion::Armorials)->setChecked(true);
    QSignalSpy started(&a.runner, &squaero::SearchRunner::started);
    // Places and armorials with no word criterion are refused with entry 166 before the runner
    // starts, and the summary stays empty.
    QCOMPARE(a.validate(), QStringList{french(166)});
    QCOMPARE(started.count(), 0);
    QVERIFY(a.page.summaryMemo()->toPlainText().isEmpty());

    // Nothing ticked at all: nothing happens.
    a.page.criterionBox(Criterion::Places)->setChecked(false);
    a.page.criterionBox(Criterion::Armorials)->setChecked(false);
    // With no criterion ticked, validation neither searches nor opens a box.
    QCOMPARE(a.validate(), QStringList{});
    QCOMPARE(started.count(), 0);
}

void AssistantTest::noPlaceTickedWarnsAndTicksAll() {
    Assistant a;
    auto* places = a.page.placePage();
    places->setOneCountryMode(true); // France alone
    places->clickCountry(0);         // and then none
    QCOMPARE(places->countryState(0), squaero::BoxState::Unticked);
    a.type(Criterion::Blazon, QStringLiteral("aigle"));
    // With no country ticked, the search warns with entry 138, ticks all countries and still runs,
    // finding Dubois.
    QCOMPARE(a.validate(), QStringList{french(138)});
    QCOMPARE(a.found.names, QStringList{"Dubois"});
    QCOMPARE(places->countryState(0), squaero::BoxState::Ticked);
}

void AssistantTest::strictSearchUnticksAndDisablesExcludedWords() {
    Assistant a;
    QCheckBox* excluded = a.page.criterionBox(Criterion::ExcludedWords);
    excluded->setChecked(true);
    // Ticking strict search unticks and disables the excluded words; unticking it enables them
    // again but leaves them unticked.
    a.page.strictBox()->setChecked(true);
    QVERIFY(!excluded->isChecked());
    QVERIFY(!excluded->isEnabled());
    a.page.strictBox()->setChecked(false);
    QVERIFY(excluded->isEnabled());

    a.page.strictBox()->setChecked(true);
    a.type(Criterion::Blazon, QStringLiteral("azur lion"));
    a.validate();
    // In strict mode, "azur lion" keeps only Fabre.
    QCOMPARE(a.found.names, QStringList{"Fabre"});
}

void AssistantTest::labelsFollowBoxesAndPages() {
    Assistant a;
    QLabel* crest = a.page.criterionLabel(Criterion::Crests);
    // A criterion's label is entry 104 followed by " ... ", black until its box is ticked, then
    // blue.
    QCOMPARE(crest->text(), french(104) + QStringLiteral(" ... "));
    QCOMPARE(crest->palette().color(QPalette::WindowText), QColor(Qt::black));
    a.page.criterionBox(Criterion::Crests)->setChecked(true);
    QCOMPARE(crest->palette().color(QPalette::WindowText), QColor(Qt::blue));

    QVERIFY(a.page.criterionLabel(Criterion::Blazon)->font().bold());
    QTest::mouseClick(crest, Qt::LeftButton);
    QCOMPARE(a.page.currentPage(), Criterion::Crests);
    QCOMPARE(a.page.pageTitle(), french(104));
    // The open page's label is bold and underlined and the others lose their bold; the clear
    // button is disabled on the Armorials and Places pages only.
    QVERIFY(crest->font().bold() && crest->font().underline());
    QVERIFY(!a.page.criterionLabel(Criterion::Blazon)->font().bold());
    QVERIFY(a.page.clearInputButton()->isEnabled());
    for (const Criterion c : {Criterion::Armorials, Criterion::Places}) {
        a.page.openPage(c);
        QVERIFY(!a.page.clearInputButton()->isEnabled());
    }

    a.page.openPage(Criterion::Crests);
    a.page.wordPage(Criterion::Crests)->memo()->setPlainText(QStringLiteral("lion"));
    QTest::mouseClick(a.page.clearInputButton(), Qt::LeftButton);
    QVERIFY(a.page.wordPage(Criterion::Crests)->memo()->toPlainText().isEmpty());
}

void AssistantTest::initialiseResetsTheAssistant() {
    Assistant a;
    QSignalSpy cleared(&a.page, &AssistantPage::resultSetCleared);
    a.type(Criterion::Blazon, QStringLiteral("lion"));
    a.type(Criterion::Mottos, QStringLiteral("HON*"));
    a.page.criterionBox(Criterion::Blazon)->setChecked(false);
    a.page.wordPage(Criterion::Names)->field()->setText(QStringLiteral("Aub"));
    a.page.armorialPanel()->setOneArmorialMode(true);
    a.page.openPage(Criterion::Mottos);
    a.validate();
    QVERIFY(!a.page.summaryMemo()->toPlainText().isEmpty());

    // Initialise emits resultSetCleared once, leaves only Blazon ticked, empties every memo and
    // field and the summary, reopens Blazon, and leaves one-armorial mode with all armorials
    // ticked (12 families, entry 139).
    a.page.initialise();
    QCOMPARE(cleared.count(), 1);
    for (std::size_t i = 0; i < squaero::kCriterionCount; ++i) {
        const auto c = static_cast<Criterion>(i);
        QCOMPARE(a.page.criterionBox(c)->isChecked(), c == Criterion::Blazon);
        if (auto* words = a.page.wordPage(c)) {
            QVERIFY(words->memo()->toPlainText().isEmpty());
            QVERIFY(words->field()->text().isEmpty());
        }
    }
    QVERIFY(a.page.summaryMemo()->toPlainText().isEmpty());
    QCOMPARE(a.page.currentPage(), Criterion::Blazon);
    QVERIFY(!a.page.armorialPanel()->oneArmorialMode());
    QVERIFY(squaero::AnyArmorialTicked(a.page.currentCriteria().armorials));
    QCOMPARE(a.page.armorialPanel()->sumText(), QStringLiteral("12") + french(139));
}

void AssistantTest::typeAheadMovesTheList() {
    Assistant a;
    struct Case {
        Criterion page;
        QString typed;
        // "ONDE" finds "ondé" and "fleur d" finds an expression, so matching ignores case and
        // accents and spans spaces. Names and mottos are listed in capitals, hence the comparison
        // in upper case.
        QString expected; // the word the list shows first; empty: the list stays
    };
    const std::vector<Case> cases = {
        {Criterion::Blazon, QStringLiteral("mer"), QStringLiteral("merlette")},
        {Criterion::Blazon, QStringLiteral("ONDE"), QStringLiteral("ondé")},
        {Criterion::Blazon, QStringLiteral("fleur d"), QStringLiteral("fleur de lys")},
        {Criterion::Names, QStringLiteral("ker"), QStringLiteral("KERGUELEN")},
        {Criterion::Mottos, QStringLiteral("ret"), QStringLiteral("RETRORSUM")},
    };
    for (const auto& c : cases) {
        auto* page = a.page.wordPage(c.page);
        page->field()->clear();
        QTest::keyClicks(page->field(), c.typed);
        QVERIFY2(page->currentRow() >= 0, qPrintable(c.typed));
        QCOMPARE(page->list()->model()->data(page->list()->currentIndex()).toString().toUpper(),
                 c.expected.toUpper());
    }
    // A text no word begins with leaves the list where it was.
    auto* blazon = a.page.wordPage(Criterion::Blazon);
    QTest::keyClicks(blazon->field(), QStringLiteral("mer"));
    const int row = blazon->currentRow();
    // "merzz" begins no word, so the current row stays where "mer" put it.
    QTest::keyClicks(blazon->field(), QStringLiteral("zz"));
    QCOMPARE(blazon->currentRow(), row);
    // A single click copies the word into the field.
    const QModelIndex first = blazon->list()->model()->index(0, 0);
    QTest::mouseClick(blazon->list()->viewport(), Qt::LeftButton, {},
                      blazon->list()->visualRect(first).center());
    QCOMPARE(blazon->field()->text(), first.data().toString());
}

void AssistantTest::typeAheadFieldDropsOtherKeys() {
    Assistant a;
    auto* field = a.page.wordPage(Criterion::Blazon)->field();
    typeCharacters(field, QStringLiteral("d'1é[x]*-.#ç?Z"));
    // Digits, "#" and "?" are dropped, while letters, accented letters, apostrophe, brackets, "*",
    // "-" and "." are kept: "d'1é[x]*-.#ç?Z" becomes "d'é[x]*-.çZ".
    QCOMPARE(field->text(), QStringLiteral("d'é[x]*-.çZ"));
}

void AssistantTest::doubleClickAppendsWordsAndExpressions() {
    Assistant a;
    const auto wordRow = [](squaero::WordPage* page, const QString& word) {
        const auto* model = page->list()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->data(model->index(r, 0)).toString() == word) {
                return r;
            }
        }
        return -1;
    };
    auto* blazon = a.page.wordPage(Criterion::Blazon);
    blazon->memo()->setPlainText(QStringLiteral("trois"));
    blazon->appendWord(wordRow(blazon, QStringLiteral("fleur de lys")));
    blazon->appendWord(wordRow(blazon, QStringLiteral("or")));
    // On the blazon page an expression of several words is wrapped in " < … >" and a single word
    // is added after a space; the cursor ends at the end of the text.
    QCOMPARE(blazon->memo()->toPlainText(), QStringLiteral("trois < fleur de lys > or"));
    QCOMPARE(blazon->memo()->textCursor().position(), blazon->memo()->toPlainText().size());

    // Through the view, on the excluded words: the same rule.
    auto* excluded = a.page.wordPage(Criterion::ExcludedWords);
    a.page.openPage(Criterion::ExcludedWords);
    const QModelIndex lys =
        excluded->list()->model()->index(wordRow(excluded, QStringLiteral("fleur de lys")), 0);
    excluded->list()->scrollTo(lys);
    const QPoint at = excluded->list()->visualRect(lys).center();
    // The view first gets a single click on the row, as a real double click begins with one.
    QTest::mouseClick(excluded->list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(excluded->list()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(excluded->memo()->toPlainText(), QStringLiteral(" < fleur de lys >"));

    // Other pages: a space, even for a word of several parts; parenthesis buttons.
    auto* names = a.page.wordPage(Criterion::Names);
    auto* open = names->findChild<QAbstractButton*>(QStringLiteral("whOpen_nom"));
    auto* close = names->findChild<QAbstractButton*>(QStringLiteral("whClose_nom"));
    QVERIFY(open && close);
    open->click();
    names->appendWord(wordRow(names, QStringLiteral("AUBERT")));
    close->click();
    // On the names page, the open-parenthesis button, the word and the close-parenthesis button
    // give " ( AUBERT) "; the excluded words page has no such buttons.
    QCOMPARE(names->memo()->toPlainText(), QStringLiteral(" ( AUBERT) "));
    QVERIFY(!excluded->findChild<QAbstractButton*>(QStringLiteral("whOpen_exclus")));

    // The double-clicked words search.
    a.page.criterionBox(Criterion::Blazon)->setChecked(true);
    // Only Blazon is ticked, so "trois < fleur de lys > or" alone decides the result, Estienne.
    a.validate();
    QCOMPARE(a.found.names, QStringList{"Estienne"});
}

void AssistantTest::classPageCountsAndOneWordMode() {
    Assistant a;
    a.open(Criterion::Groups);
    squaero::ClassPage* page = a.page.classPage(Criterion::Groups);
    QCOMPARE(page->currentClass(), 0);
    // The groups page opens on class 0, "oiseaux", with three word boxes; the selected class
    // button is red.
    QCOMPARE(page->wordBoxCount(), std::size_t{3});
    QCOMPARE(page->classButton(0)->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(page->classButton(0)->size(), QSize(172, 22));

    page->selectNone();
    // Counts read: class name, entry 152, ticked count, entry 153, total, entry 154; Add is
    // disabled with nothing ticked.
    QCOMPARE(page->countsText(),
             QStringLiteral("oiseaux") + french(152) + "0" + french(153) + "3" + french(154));
    QVERIFY(!page->addButton()->isEnabled());
    page->selectAll();
    QCOMPARE(page->countsText(),
             QStringLiteral("oiseaux") + french(152) + "3" + french(153) + "3" + french(154));
    QVERIFY(page->addButton()->isEnabled());

    QTest::mouseClick(page->oneButton(), Qt::LeftButton);
    // One-word mode keeps only the first box ticked, and clicking another box moves the tick to
    // it.
    QVERIFY(page->oneWordMode());
    QCOMPARE(page->oneButton()->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QVERIFY(page->wordBox(0)->isChecked());
    QVERIFY(!page->wordBox(1)->isChecked() && !page->wordBox(2)->isChecked());
    clickBox(page->wordBox(2));
    QVERIFY(!page->wordBox(0)->isChecked() && page->wordBox(2)->isChecked());
    QVERIFY(page->countsText().contains(french(152) + "1" + french(153)));

    QTest::mouseClick(page->oneButton(), Qt::LeftButton); // leaves the mode
    QVERIFY(!page->oneWordMode());
    clickBox(page->wordBox(0));
    QVERIFY(page->wordBox(0)->isChecked() && page->wordBox(2)->isChecked());

    // Another class: its button red, the first black; the exclude page keeps its own flags.
    QTest::mouseClick(page->classButton(1), Qt::LeftButton);
    QCOMPARE(page->classButton(1)->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(page->classButton(0)->palette().color(QPalette::ButtonText), QColor(Qt::black));
    QVERIFY(page->countsText().startsWith(QStringLiteral("fauves")));
    squaero::ClassPage* excluded = a.page.classPage(Criterion::ExcludedGroups);
    excluded->selectNone();
    // The excluded groups page keeps its own ticks, so class 0 here still has boxes 0 and 2
    // ticked, a count of 2.
    page->showClass(0);
    QVERIFY(page->countsText().contains(french(152) + "2" + french(153)));
}

void AssistantTest::classPageAddWritesTheItemAndSearches() {
    Assistant a;
    a.open(Criterion::Groups);
    squaero::ClassPage* page = a.page.classPage(Criterion::Groups);
    page->selectAll();
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    // Add writes " <* oiseaux >" into the memo and puts an icon on the class button; searching the
    // groups alone finds the three families.
    QCOMPARE(page->memo()->toPlainText(), QStringLiteral(" <* oiseaux >"));
    QVERIFY(!page->classButton(0)->icon().isNull());
    a.page.criterionBox(Criterion::Blazon)->setChecked(false);
    a.page.criterionBox(Criterion::Groups)->setChecked(true);
    a.validate();
    QCOMPARE(a.found.names, (QStringList{"Dubois", "Jourdan", "Kerguelen"}));
}

void AssistantTest::armorialPageSumAndOneArmorialMode() {
    Assistant a;
    a.open(Criterion::Armorials);
    squaero::ArmorialPanel* panel = a.page.armorialPanel();
    // Authors in order: Albert (Nobiliaire, 5 families), Dupont (7 families).
    QCOMPARE(panel->authorButton(0)->text(), QStringLiteral("Albert"));
    QCOMPARE(panel->authorButton(0)->width(), 240);
    // The sum is the ticked families followed by entry 139, or 0 followed by entry 140 when none
    // are ticked; here 5 + 7 = 12.
    QCOMPARE(panel->sumText(), QStringLiteral("12") + french(139));
    clickBox(panel->box(1));

    QCOMPARE(panel->sumText(), QStringLiteral("5") + french(139));
    // An author button toggles that author's armorials: off gives 0 with entry 140, on again gives
    // 5.
    QTest::mouseClick(panel->authorButton(0), Qt::LeftButton);
    QCOMPARE(panel->sumText(), QStringLiteral("0") + french(140));
    QTest::mouseClick(panel->authorButton(0), Qt::LeftButton);
    QCOMPARE(panel->sumText(), QStringLiteral("5") + french(139));

    panel->tickAll();
    // One-armorial mode keeps the first armorial and a click moves the tick; the All button leaves
    // the mode and ticks every armorial again.
    QTest::mouseClick(panel->oneButton(), Qt::LeftButton);
    QVERIFY(panel->oneArmorialMode());
    QVERIFY(panel->box(0)->isChecked() && !panel->box(1)->isChecked());
    clickBox(panel->box(1));
    QVERIFY(!panel->box(0)->isChecked() && panel->box(1)->isChecked());
    QCOMPARE(panel->sumText(), QStringLiteral("7") + french(139));
    QTest::mouseClick(panel->allButton(), Qt::LeftButton);
    QVERIFY(!panel->oneArmorialMode());
    QCOMPARE(panel->sumText(), QStringLiteral("12") + french(139));

    // The search takes the ticked armorial only when ck01 is ticked.
    QTest::mouseClick(panel->oneButton(), Qt::LeftButton); // Nobiliaire
    a.type(Criterion::Blazon, QStringLiteral("or"));
    // The search is restricted to the one ticked armorial because the Armorials criterion is
    // ticked.
    a.page.criterionBox(Criterion::Armorials)->setChecked(true);
    a.validate();
    QCOMPARE(a.found.names, (QStringList{"Cadoudal", "Dubois", "Garnier", "Kerguelen"}));
}

void AssistantTest::armorialReturnWithNothingTicked() {
    std::vector<search::ArmorialRow> states = FixtureDb().armorialRows;
    // The panel edits `states` in place; `true` gives it the return button.
    squaero::ArmorialPanel panel(states, true);
    panel.resize(400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.returnButton());
    QSignalSpy returned(&panel, &squaero::ArmorialPanel::returned);
    clickBox(panel.box(1));
    // Returning with an armorial ticked opens no box and emits returned once.
    QCOMPARE(answerBoxes([&] { QTest::mouseClick(panel.returnButton(), Qt::LeftButton); }), QStringList{});
    QCOMPARE(returned.count(), 1);
    QCOMPARE(states[1].state, std::string("P"));

    // Nothing ticked: the panel hands the states back as they are; the list
    // owning them ticks them all with its message as it refills.
    clickBox(panel.box(0));
    QVERIFY(!squaero::AnyArmorialTicked(states));
    QCOMPARE(answerBoxes([&] { QTest::mouseClick(panel.returnButton(), Qt::LeftButton); }), QStringList{});
    QCOMPARE(returned.count(), 2);
    QCOMPARE(states[0].state + states[1].state, std::string("PP"));
    // Without the return mode there is no such button.
    squaero::ArmorialPanel plain(states, false);
    QVERIFY(!plain.returnButton());
}

void AssistantTest::placeBoxesFollowTheGrid() {
    // Countries FR, BE, ES; regions BR, NO (France), FL (France and Belgium).
    search::CountryRegionGrid grid = FixtureDb().grid;
    squaero::PlacePage page(FixtureDb(), grid);
    using squaero::BoxState;
    // Encodes the three countries and the three regions as digits, for example "202/221".
    const auto states = [&] {
        QString s;
        for (int c = 0; c < 3; ++c) {
            s += QString::number(static_cast<int>(page.countryState(static_cast<std::size_t>(c))));
        }
        s += '/';
        for (int r = 0; r < 3; ++r) {
            s += QString::number(static_cast<int>(page.regionState(static_cast<std::size_t>(r))));
        }
        return s; // 0 unticked, 1 partly, 2 ticked
    };
    QCOMPARE(states(), QStringLiteral("222/222"));
    page.clickCountry(1); // Belgium off: Flanders half selected
    QCOMPARE(states(), QStringLiteral("202/221"));
    page.clickRegion(2); // Flanders partly → all of it
    QCOMPARE(states(), QStringLiteral("222/222"));
    page.clickRegion(0); // Brittany off: France partly
    QCOMPARE(states(), QStringLiteral("122/022"));
    page.clickCountry(0); // France partly → ticked
    QCOMPARE(states(), QStringLiteral("222/222"));

    // One-country mode keeps the first country, and a region shared with an unticked country
    // becomes partly ticked.
    page.setOneCountryMode(true); // only France
    QCOMPARE(states(), QStringLiteral("202/221"));
    page.clickCountry(1); // Belgium alone
    QCOMPARE(states(), QStringLiteral("022/001"));
    page.setOneRegionMode(true); // only Brittany
    QCOMPARE(states(), QStringLiteral("102/200"));
    page.clickRegion(1); // Normandy alone
    QCOMPARE(states(), QStringLiteral("102/020"));
    page.selectEverything();
    QVERIFY(!page.oneCountryMode() && !page.oneRegionMode());
    QCOMPARE(states(), QStringLiteral("222/222"));

    // A click on a box of the view goes through the same rule.
    const QModelIndex belgium = page.countryList()->model()->index(1, 0);
    QVERIFY(page.countryList()->model()->setData(belgium, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(states(), QStringLiteral("202/221"));
    QCOMPARE(belgium.data(Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Unchecked));
    QCOMPARE(page.regionList()->model()->index(2, 0).data(Qt::CheckStateRole).toInt(),
             static_cast<int>(Qt::PartiallyChecked));
}

void AssistantTest::simpleSearchOnEnter() {
    Assistant a;
    squaero::SimpleSearchBox box(FixtureDb(), a.runner, &a.window);
    box.memo()->setPlainText(QStringLiteral("deux lions"));
    QSignalSpy finished(&a.runner, &squaero::SearchRunner::finished);
    QTest::keyClick(box.memo(), Qt::Key_Return);
    // finished may already have been counted before the wait starts, so the count is checked
    // first.
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    QCOMPARE(a.found.names, QStringList{"Garnier"});
    QCOMPARE(QString::fromStdString(a.found.summary), QStringLiteral("deux lions"));
    QCOMPARE(box.memo()->toPlainText(), QStringLiteral("deux lions"));

    // Only the blazon words count: the assistant's other criteria stay out.
    a.type(Criterion::ExcludedWords, QStringLiteral("or"));
    box.memo()->setPlainText(QStringLiteral("lion"));
    // Cleared so that the names of the first search do not stay in the list.
    a.found = {};
    QTest::mouseClick(box.searchButton(), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QCOMPARE(a.found.names, (QStringList{"Aubert", "Fabre", "Garnier", "Hamon"}));
}

void AssistantTest::progressStepsAtMostEveryHalfSecond() {
    squaero::ProgressSteps steps;
    struct Report {
        std::size_t position;
        std::int64_t atMs;
        bool taken;
        int bar;
    };
    const std::vector<Report> reports = {
        {0, 0, true, 1},    {10, 100, false, 1}, {20, 499, false, 1},
        {30, 500, true, 2}, {40, 999, false, 2}, {50, 1000, true, 3},
    };
    // A report is taken only when at least 500 ms have passed since the last one taken, and each
    // report taken moves the bar one step: 0 ms gives 1, 100 and 499 ms are dropped, 500 ms gives
    // 2, 999 ms is dropped, 1000 ms gives 3.
    for (const auto& r : reports) {
        QCOMPARE(steps.report(r.position, 100, r.atMs), r.taken);
        QCOMPARE(steps.bar, r.bar);
    }
    // position and total keep the values of the last report taken, 50 of 100.
    QCOMPARE(steps.position, std::size_t{50});
    QCOMPARE(steps.total, std::size_t{100});
    // The bar restarts from its start once full.
    for (int i = 0; i < 17; ++i) {
        QVERIFY(steps.report(60, 100, 1500 + 500 * i));
    }
    QCOMPARE(steps.bar, squaero::kProgressSteps);
    QVERIFY(steps.report(70, 100, 100000));
    QCOMPARE(steps.bar, 0);
}

void AssistantTest::progressWindowShowsFigures() {
    squaero::ProgressWindow window;
    // The window stays on top, has no close button, and takes entry 3 as its title; start() shows
    // "0 / 0".
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(window.windowTitle(), french(3));
    window.start();
    QVERIFY(window.isVisible());
    QCOMPARE(window.figuresText(), QStringLiteral("0 / 0"));
    window.report(4096, 12000); // first report taken, shown from the window thread
    window.report(8192, 12000); // within the half second: dropped
    // The figures change only once the window thread runs, hence the retrying compare; the bar
    // shows one step for the one report taken.
    QTRY_COMPARE(window.figuresText(), QStringLiteral("4096 / 12000"));
    QCOMPARE(window.barValue(), 1);
}

QTEST_MAIN(AssistantTest)
#include "assistant_test.moc"
