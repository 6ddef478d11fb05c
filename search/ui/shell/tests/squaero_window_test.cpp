// S_QUAERO's main window offscreen on the bundled sample server: the
// start-up to "S_QUAERO" with the database loaded, the information page, the
// language switch and back, the translation rules, the toolbar's pages and
// panels, the dictionary page and its "Accueil", the register browser pages,
// the arms picture, the Ctrl and Shift keys and the "Quitter" question.
#include "search/ui/shell/arms_picture.h"
#include "search/ui/shell/information_page.h"
#include "search/ui/shell/squaero_loading_window.h"
#include "search/ui/shell/squaero_translation.h"
#include "search/ui/shell/squaero_window.h"
#include "search/ui/shell/web_page.h"

#include "search/db/armorial_db_loader.h"

#include "common/web/page_display.h"
#include "registers/index/register_index_loader.h"
#include "registers/ui/choice_panels.h"
#include "registers/ui/clipboard_guard.h"
#include "registers/ui/register_browser.h"

#include "common/cp1252.h"
#include "common/lang/lang_resources.h"
#include "common/net/server_settings.h"
#include "common/system/version_text.h"
#include "common/web/page_display.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <filesystem>
#include <memory>

using namespace search::ui;
using search::ListLayout;

namespace {

// Converts CP1252 bytes, as the database and language tables hold them, to a QString by way of
// UTF-8, so expected texts can be built from the same data the window shows.
QString Text(const std::string& cp1252) {
    return QString::fromStdString(common::Cp1252ToUtf8(cp1252));
}

// Builds the full address of `path` on the bundled sample server, so a test can compare what a
// page display requested against it.
QUrl DataUrl(const char* path) {
    return QUrl(QString::fromStdString(common::ServerUrl(common::BundledServerUrl(), path)));
}

// Loads the sample database once, on first call, straight from the bundled server folder through
// the file system. The static local keeps that one load for every test that compares against it.
const search::ArmorialDb& SampleDb() {
    static const search::ArmorialLoad load =
        search::LoadArmorialDb(search::FileSystemFetch(common::BundledServerFolder()));
    return *load.db;
}

// Whether `widget` lies inside `ancestor`.
bool Inside(const QWidget* widget, const QWidget* ancestor) {
    // Walks the parent chain starting at `widget` itself, so a widget counts as inside itself and
    // a null widget is inside nothing.
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

// Runs each private slot as a separate test. Most of them start a full window on the sample
// server; a few build one piece alone or skip start-up entirely.
class SquaeroWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

    // `base` is declared before `window`, so members are destroyed in reverse order and the window
    // goes first. The folder the window works in therefore outlives it.
    struct Started {
        QTemporaryDir base;
        std::unique_ptr<SquaeroWindow> window;
    };

    // Gives each test its own base folder and a started window. It returns null if start-up
    // reports a failure text or if loading has not ended within 60 s, and callers check that with
    // QVERIFY.
    std::unique_ptr<Started> start() {
        auto s = std::make_unique<Started>();
        s->window = std::make_unique<SquaeroWindow>(s->base.path().toStdString());
        // A returned value is a failure message. An empty one means the start-up was launched and
        // carries on through the event loop.
        if (const auto failure = s->window->startUp()) {
            qWarning() << *failure;
            return nullptr;
        }
        // qWaitFor keeps processing events while it polls, which the asynchronous loading needs in
        // order to finish.
        if (!QTest::qWaitFor([&] { return s->window->started(); }, 60000)) {
            return nullptr;
        }
        return s;
    }

    // Answers the next message box with `button` and keeps its text.
    static void answerNextQuestion(QMessageBox::StandardButton button, QString* text) {
        // Triggering the question blocks inside the modal box's own event loop, so the answer is
        // queued with a zero timer first and runs once that loop turns. A failed QVERIFY here only
        // leaves the lambda, and the test fails. `text` must still exist when the box appears.
        QTimer::singleShot(0, [button, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            *text = box->text();
            box->button(button)->click();
        });
    }

private slots:
    // Points the XDG configuration folder at the test's temporary folder before any window is
    // built. It also checks that the sample database is not empty, so the later count comparisons
    // mean something.
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        QVERIFY(SampleDb().familyCount() > 0);
        QVERIFY(!SampleDb().references.empty());
    }

    void startUpLoadsTheDatabaseAndEndsOnTheLeftList() {
        QTemporaryDir base;
        SquaeroWindow window(base.path().toStdString());
        QSignalSpy loaded(&window, &SquaeroWindow::databaseLoaded);
        QSignalSpy layouts(&window, &SquaeroWindow::listLayoutRequested);
        // A further load (the drawing catalogue's place): its step shows, its
        // result is installed on the window thread before the database is announced.
        bool installed = false;
        bool installedFirst = false;
        // The first extra load only reports a step and installs nothing. The second reports
        // nothing, and the function it returns sets `installed`, which shows that installers run
        // before databaseLoaded.
        window.addStartUpLoad([](const search::LoadProgress& progress) -> std::function<void()> {
            progress(search::kLoadStepTables);
            return [] {};
        });
        window.addStartUpLoad([&installed](const search::LoadProgress&) -> std::function<void()> {
            return [&installed] { installed = true; };
        });
        QString lastMessage;
        int lastPosition = 0;
        // Takes a snapshot while databaseLoaded is being emitted, while the loading window still
        // exists. Once start-up has ended that window is gone.
        connect(&window, &SquaeroWindow::databaseLoaded, this, [&] {
            installedFirst = installed;
            lastMessage = window.loadingWindow()->message();
            lastPosition = window.loadingWindow()->position();
        });
        // An empty result means no folder or start-up failure happened before loading went
        // asynchronous.
        QVERIFY(!window.startUp());
        // The loading window shows the table's caption and moves with the steps.
        QVERIFY(window.loadingWindow() != nullptr);
        QCOMPARE(window.loadingWindow()->windowTitle(), QString("S_QUAERO : CHARGEMENT EN COURS ..."));
        QTRY_VERIFY_WITH_TIMEOUT(window.started(), 60000);
        QCOMPARE(loaded.count(), 1);
        QVERIFY(installedFirst);
        // By the time the database is announced, the bar has gone beyond its first step. The
        // message keeps the step text followed by " ... ", and the test accepts either of two
        // steps as the last one shown.
        QVERIFY(lastPosition > 1);
        QVERIFY2(lastMessage == "Chargement des tables ... " ||
                     lastMessage == "Chargement des registres ... ",
                 qPrintable(lastMessage));
        // After start-up, the loading window has been deleted and the wait cursor removed.
        QVERIFY(window.loadingWindow() == nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        QCOMPARE(window.windowTitle(), QString("S_QUAERO"));
        QVERIFY(window.isVisible());
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QVERIFY(window.loadFailures().empty());
        QVERIFY(window.database() != nullptr);
        QCOMPARE(window.database()->familyCount(), SampleDb().familyCount());
        // Start-up creates both working folders under the base path.
        QVERIFY(std::filesystem::is_directory(base.filePath("Recherches").toStdString()));
        QVERIFY(std::filesystem::is_directory(base.filePath("sourcesqr").toStdString()));

        QCOMPARE(window.currentPage(), Page::Lists);
        QCOMPARE(window.page(Page::Lists)->objectName(), QString("M1"));
        QCOMPARE(window.page(Page::Plates)->objectName(), QString("M10"));
        QCOMPARE(window.listLayout(), ListLayout::LeftAlone);
        // The left-list layout was requested at least once during start-up, not only stored.
        QVERIFY(!layouts.isEmpty());
        QCOMPARE(layouts.last().at(0).value<ListLayout>(), ListLayout::LeftAlone);
        QCOMPARE(window.dictionaryPage()->display()->requestedUrl(), DataUrl(kDictionaryHome));

        // The list of works: every reference, sorted, each followed by an empty line.
        QString works;
        // The expected works text follows the database's own reference order, with each reference
        // converted from CP1252 and followed by a blank line.
        for (const std::string& reference : SampleDb().references) {
            works += Text(reference) + "\n\n";
        }
        QCOMPARE(window.worksList()->toPlainText(), works);
        window.run(Command::Works);
        QCOMPARE(window.currentPage(), Page::Works);
    }

    void withoutTheServerTheWindowStillOpens() {
        QTemporaryDir base;
        // A port nobody listens on: every fetch fails at once.
        QFile settings(base.filePath("serveur.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[serveur]\r\nsite=http://127.0.0.1:9/\r\ndonnees=http://127.0.0.1:9/\r\n");
        settings.close();
        SquaeroWindow window(base.path().toStdString());
        QVERIFY(!window.startUp());
        QTRY_VERIFY_WITH_TIMEOUT(window.started(), 60000);
        QCOMPARE(window.windowTitle(), QString("S_QUAERO"));
        QCOMPARE(window.database()->familyCount(), std::size_t{0});
        QVERIFY(!window.loadFailures().empty());
        QVERIFY(window.worksList()->toPlainText().isEmpty());
        // The available version comes from an asynchronous site request, so it is polled. It stays
        // empty when that request fails.
        QTRY_VERIFY(window.information()->availableVersion()->text().isEmpty());
    }

    void clipboardGuardAndResizeFollowTheWindow() {
        auto s = start();
        QVERIFY(s);
        SquaeroWindow& w = *s->window;
        registers::ClipboardGuard* guard = w.registerBrowser()->clipboardGuard();
        // The guard's timer runs while the window is shown. Ctrl+C is simulated by its key release
        // on the active window, after which the clipboard holds an image and no longer the copied
        // text.
        QVERIFY(guard->timerRunning());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText("texte copié");
        QTest::keyRelease(&w, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(clipboard->mimeData()->hasImage());
        QVERIFY(!clipboard->mimeData()->hasText());

        QSignalSpy layouts(&w, &SquaeroWindow::listLayoutRequested);
        QSignalSpy resized(&w, &SquaeroWindow::resized);
        // The right list is chosen first. After a resize in normal state has emitted `resized`,
        // the last layout requested is still the right list.
        w.run(Command::RightList);
        w.showNormal();
        w.resize(w.width() - 100, w.height() - 50);
        QTRY_VERIFY(!resized.isEmpty());
        QCOMPARE(layouts.last().at(0).value<ListLayout>(), ListLayout::RightAlone);

        // Hiding the window stops the guard's timer.
        w.hide();
        QVERIFY(!guard->timerRunning());
    }

    void loadingStepsShowTheirMessageAndMoveTheBar() {
        SquaeroLoadingWindow loading("S_QUAERO : CHARGEMENT EN COURS ...");
        QCOMPARE(loading.position(), 0);
        // Each step shows its text with " ... " appended and moves the bar by one. Forty-one steps
        // in all leave the position at kLoadingSteps.
        loading.step("Découpage de la base");
        QCOMPARE(loading.message(), QString("Découpage de la base ... "));
        QCOMPARE(loading.position(), 1);
        for (int i = 0; i < 40; ++i) {
            loading.step("Chargement des tables");
        }
        QCOMPARE(loading.position(), kLoadingSteps);
    }

    void aFolderThatCannotBeMadeStopsTheStartUp() {
        QTemporaryDir base;
        // A file where the results folder should be.
        QFile blocker(base.filePath("Recherches"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SquaeroWindow window(base.path().toStdString());
        const auto failure = window.startUp();
        QVERIFY(failure);
        QCOMPARE(*failure, "Erreur création " + base.filePath("Recherches"));
        QVERIFY(window.loadingWindow() == nullptr);
    }

    void informationPageShowsVersionsMemoryAndLanguages() {
        auto s = start();
        QVERIFY(s);
        SquaeroWindow& w = *s->window;
        w.run(Command::About);
        QCOMPARE(w.currentPage(), Page::Information);
        InformationPage& info = *w.information();
        // The French label keeps a space before the colon. The English one checked later has none.
        QCOMPARE(info.versionLabel()->text(), "Version : " + QString::fromStdString(common::VersionText()));
        // Megabytes with one decimal, or in scientific form beyond five digits.
        const QRegularExpression megabytes(R"(^[\d.,E+]+ / [\d.,E+]+ Mo$)");
        QVERIFY2(megabytes.match(info.physicalMemory()->text()).hasMatch(),
                 qPrintable(info.physicalMemory()->text()));
        QVERIFY2(megabytes.match(info.virtualMemory()->text()).hasMatch(),
                 qPrintable(info.virtualMemory()->text()));
        QVERIFY(QRegularExpression(R"(^\d+ %$)").match(info.memoryLoad()->text()).hasMatch());
        // The sample site offers the version the suite was built with.
        QTRY_COMPARE(info.availableVersion()->text(), QString::fromStdString(common::VersionText()));
        // The list holds eight languages, starting with French and ending with Brazilian
        // Portuguese, and French is selected at start.
        QCOMPARE(info.languages()->count(), 8);
        QCOMPARE(info.languages()->item(0)->text(), QString("Français"));
        QCOMPARE(info.languages()->item(7)->text(), QString("Português (Brasil)"));
        QCOMPARE(info.languages()->currentRow(), 0);

        // The language command shows the information page too, where the list is.
        w.run(Command::Language);
        QCOMPARE(w.currentPage(), Page::Information);
    }

    void switchingToEnglishAndBackTranslatesTheWindow() {
        auto s = start();
        QVERIFY(s);
        SquaeroWindow& w = *s->window;
        QAction* quit = w.action(Command::Quit);
        QCOMPARE(quit->toolTip(), QString("Quitter"));
        QSignalSpy changed(&w, &SquaeroWindow::languageChanged);

        // Through the list, as the user does.
        QListWidget* list = w.information()->languages();
        // Emitting itemClicked goes through the same slot a user's click does. The window title
        // then becomes the translated caption of the language choice, and every translated control
        // checked below follows.
        emit list->itemClicked(list->item(1));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(w.windowTitle(), QString("Choice of the language"));
        QCOMPARE(w.language(), 1);
        QCOMPARE(quit->toolTip(), QString("Quit"));
        QCOMPARE(w.action(Command::BothLists)->toolTip(),
                 QString("Show both lists, left and right: compare arms"));
        QCOMPARE(w.dictionaryPage()->backButton()->text(), QString("Back"));
        QCOMPARE(w.helpPage()->findChild<QPushButton*>("wcExemples")->text(), QString("Search examples"));
        QCOMPARE(w.information()->versionLabel()->text(),
                 "Version: " + QString::fromStdString(common::VersionText()));
        QCOMPARE(w.information()->findChild<QLabel*>("wcMemoireUtilisee")->text(), QString("Memory used:"));

        // Brazilian Portuguese: the eighth column, the Portuguese caption.
        w.chooseLanguage(7);
        QCOMPARE(w.windowTitle(), QString("Escolha da língua"));
        // Rather than a literal, the expected tooltip is read from row 14, column 7 of the search
        // table and converted from CP1252.
        QCOMPARE(quit->toolTip(),
                 Text(common::LangCell(common::LoadLangTable(common::LangTableId::Search)[14], 7)));

        // Choosing index 0 restores every French text, so switching is reversible and not
        // cumulative.
        w.chooseLanguage(0);
        QCOMPARE(w.windowTitle(), QString("Choix de la langue"));
        QCOMPARE(quit->toolTip(), QString("Quitter"));
        QCOMPARE(w.dictionaryPage()->backButton()->text(), QString("Précédent"));
        QCOMPARE(w.information()->findChild<QLabel*>("wcMemoireUtilisee")->text(),
                 QString("Mémoire utilisée :"));
    }

    // These rows set out the naming rules. "wc" translates the caption of labels, buttons, check
    // boxes, tab sheets and panels, but nothing on edits or combos. "wh" translates the hint of
    // edits, buttons, check boxes and combos, but nothing on labels or panels. Any other prefix,
    // including "Wc", translates nothing.
    void controlRulesFollowNameAndKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("target");
        // The enums travel as int, the type the columns were declared with, and are cast back in
        // the test function.
        const auto row = [](const char* label, const char* name, ControlKind kind, TranslationTarget target) {
            QTest::newRow(label) << name << static_cast<int>(kind) << static_cast<int>(target);
        };
        row("wc label", "wcTitre", ControlKind::Label, TranslationTarget::Caption);
        row("wc button", "wcValider", ControlKind::Button, TranslationTarget::Caption);
        row("wc check box", "wcStricte", ControlKind::CheckBox, TranslationTarget::Caption);
        row("wc tab sheet", "wcPage", ControlKind::TabSheet, TranslationTarget::Caption);
        row("wc panel", "wcCadre", ControlKind::Panel, TranslationTarget::Caption);
        row("wc edit", "wcSaisie", ControlKind::Edit, TranslationTarget::None);
        row("wc combo", "wcTri", ControlKind::ComboBox, TranslationTarget::None);
        row("wh edit", "whSaisie", ControlKind::Edit, TranslationTarget::Hint);
        row("wh button", "whValider", ControlKind::Button, TranslationTarget::Hint);
        row("wh check box", "whStricte", ControlKind::CheckBox, TranslationTarget::Hint);
        row("wh combo", "whTri", ControlKind::ComboBox, TranslationTarget::Hint);
        row("wh label", "whTitre", ControlKind::Label, TranslationTarget::None);
        row("wh panel", "whCadre", ControlKind::Panel, TranslationTarget::None);
        row("other programs' prefix", "tsxcTitre", ControlKind::Label, TranslationTarget::None);
        row("capital prefix", "WcTitre", ControlKind::Label, TranslationTarget::None);
    }

    void controlRulesFollowNameAndKind() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, target);
        // ControlTarget decides from the name and kind alone, with no widget involved.
        QCOMPARE(static_cast<int>(ControlTarget(name.toStdString(), static_cast<ControlKind>(kind))), target);
    }

    void translationPassAppliesEveryRule() {
        // Column 1 of the search table gives the English strings. Each control's "tag" property is
        // its index in those strings.
        const common::LangStrings strings =
            common::LangBuildWhole(common::LoadLangTable(common::LangTableId::Search), 1);
        QWidget form;
        auto* criterion = new QLabel("Critères de recherche", &form);
        criterion->setObjectName("wcCriteres");
        criterion->setProperty("tag", 88);
        criterion->setProperty("criterion", true);
        auto* caption = new QCheckBox("effectuer une recherche stricte", &form);
        caption->setObjectName("wcStricte");
        caption->setProperty("tag", 66);
        auto* hinted = new QLineEdit(&form);
        hinted->setObjectName("whSaisie");
        hinted->setProperty("tag", 41);
        auto* untouched = new QLabel("Tous", &form);
        untouched->setObjectName("tsxcTous");
        untouched->setProperty("tag", 53);
        // Actions follow their name's prefix too. "c" changes only the text and keeps the tooltip,
        // "x" changes nothing, and "a" sets both text and tooltip from the same entry, as "All"
        // shows below.
        QAction captionOnly("Charger");
        captionOnly.setObjectName("cCharger");
        captionOnly.setProperty("tag", 48);
        captionOnly.setToolTip("bulle");
        QAction kept("Revenir");
        kept.setObjectName("xRevenir");
        kept.setProperty("tag", 52);
        QAction both("Tous");
        both.setObjectName("aTous");
        both.setProperty("tag", 53);

        TranslateSquaero(strings, {&captionOnly, &kept, &both}, &form);
        QCOMPARE(criterion->text(), QString("Search criteria ... "));
        QCOMPARE(caption->text(), QString("strict search"));
        QCOMPARE(hinted->toolTip(), QString("Type or paste the search words"));
        // A known tag alone is not enough: the "tsxc" label keeps "Tous" even though tag 53
        // translates to "All" elsewhere.
        QCOMPARE(untouched->text(), QString("Tous"));
        QCOMPARE(captionOnly.text(), QString("Load"));
        QCOMPARE(captionOnly.toolTip(), QString("bulle"));
        QCOMPARE(kept.text(), QString("Revenir"));
        QCOMPARE(both.text(), QString("All"));
        QCOMPARE(both.toolTip(), QString("All"));

        // An entry beyond the table ends the pass: the controls after it keep their texts.
        auto* beyond = new QLabel("au-delà", &form);
        beyond->setObjectName("wcAuDela");
        beyond->setProperty("tag", 5000);
        // `after` is created after `beyond`, so it comes later among the form's children and is
        // the control the ended pass never reaches. The second pass is given no actions.
        auto* after = new QLabel("après", &form);
        after->setObjectName("wcApres");
        after->setProperty("tag", 53);
        TranslateSquaero(strings, {}, &form);
        QCOMPARE(beyond->text(), QString("au-delà"));
        QCOMPARE(after->text(), QString("après"));
    }

    void toolbarCommandsShowTheirPagesAndPanels() {
        auto s = start();
        QVERIFY(s);
        SquaeroWindow& w = *s->window;
        auto* lists = new QLabel("listes");
        auto* simple = new QLineEdit;
        // The test supplies the lists page and the simple search panel as plain widgets, so it can
        // check their visibility and focus.
        w.setListsPage(lists);
        w.setSimpleSearchPanel(simple);
        QSignalSpy layouts(&w, &SquaeroWindow::listLayoutRequested);
        QSignalSpy results(&w, &SquaeroWindow::resultsRequested);
        QSignalSpy simpleToggled(&w, &SquaeroWindow::simpleSearchToggled);

        w.run(Command::Assistant);
        QCOMPARE(w.currentPage(), Page::Assistant);
        // Triggering the action goes through the same path as `run`. It switches back to the lists
        // page and requests the right-list layout.
        w.action(Command::RightList)->trigger();
        QCOMPARE(w.currentPage(), Page::Lists);
        QCOMPARE(layouts.last().at(0).value<ListLayout>(), ListLayout::RightAlone);
        w.run(Command::BothLists);
        QCOMPARE(layouts.last().at(0).value<ListLayout>(), ListLayout::Both);
        QVERIFY(lists->isVisible());

        // The results command both shows its page and emits resultsRequested exactly once.
        w.run(Command::Results);
        QCOMPARE(w.currentPage(), Page::Results);
        QCOMPARE(results.count(), 1);
        w.run(Command::DrawingSearch);
        QCOMPARE(w.currentPage(), Page::Drawings);

        // "Recherche simple" comes back to the lists and gives its memo the focus.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.run(Command::SimpleSearch);
        QCOMPARE(w.currentPage(), Page::Lists);
        QVERIFY(w.simpleSearchShown());
        QCOMPARE(simpleToggled.last().at(0).toBool(), true);
        QTRY_VERIFY(simple->hasFocus());
        // A second run of the same command hides the panel again, so the command toggles.
        w.run(Command::SimpleSearch);
        QVERIFY(!w.simpleSearchShown());

        QVERIFY(!w.drawingPanelShown());
        w.run(Command::SampleDrawings);
        QVERIFY(w.drawingPanelShown());
        // The sample drawings panel is looked up on the lists page by its object name and has the
        // fixed height kDrawingPanelHeight.
        QCOMPARE(w.page(Page::Lists)->findChild<QWidget*>("dessinsExemples")->height(), kDrawingPanelHeight);

        QVERIFY(!w.armsPanelShown());
        w.run(Command::ArmsPicture);
        QVERIFY(w.armsPanelShown());
        w.run(Command::ArmsPicture);
        QVERIFY(!w.armsPanelShown());
    }

    void dictionaryPageLoadsAndComesBackHome() {
        auto s = start();
        QVERIFY(s);
        SquaeroWindow& w = *s->window;
        w.run(Command::Dictionary);
        QCOMPARE(w.currentPage(), Page::Dictionary);
        WebPage& page = *w.dictionaryPage();
        const QUrl home = DataUrl(kDictionaryHome);
        // The requested address is set as soon as the page is shown. The view's own address
        // follows only after loading.
        QCOMPARE(page.display()->requestedUrl(), home);
        QWebEngineView* view = page.display()->view();
        // Without a working embedded browser there is no view, and the navigation checks are
        // skipped.
        if (view == nullptr) {
            QSKIP("the embedded browser cannot start here");
        }
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), home, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(view->title().contains("Dictionnaire"), 30000);
        // Every picture of the dictionary is found and drawn.
        QString pictures;
        // runJavaScript answers asynchronously through the callback. Each poll of the comma
        // expression below reruns the script and compares the latest answer, so "35/35" means
        // every image has finished loading with a non-zero width.
        const auto countPictures = [&] {
            view->page()->runJavaScript(
                "Array.from(document.images).filter(i => i.complete && i.naturalWidth > 0).length"
                " + '/' + document.images.length",
                [&](const QVariant& answer) { pictures = answer.toString(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT((countPictures(), pictures == "35/35"), 30000);
        QVERIFY(!page.forwardButton()->isEnabled());

        // Another page, then "Précédent", "Suivant" and "Accueil".
        const QUrl help = DataUrl(kProgramHelp);
        // Loading a second page enables "Précédent". Going back enables "Suivant", and "Accueil"
        // returns to the dictionary's home whatever the history holds.
        page.load(help);
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), help, 30000);
        QTRY_VERIFY(page.backButton()->isEnabled());
        page.backButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), home, 30000);
        QTRY_VERIFY(page.forwardButton()->isEnabled());
        page.forwardButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), help, 30000);
        page.homeButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(view->url(), home, 30000);

        // The help page: its home, the program's help and the search examples.
        w.run(Command::Help);
        QCOMPARE(w.currentPage(), Page::Help);
        // The help page starts on the same program help address loaded above. "wcExemples" and its
        // home button only change the requested address, so no waiting is needed.
        QCOMPARE(w.helpPage()->display()->requestedUrl(), help);
        w.helpPage()->findChild<QPushButton*>("wcExemples")->click();
        QCOMPARE(w.helpPage()->display()->requestedUrl(), DataUrl(kSearchExamples));
        w.helpPage()->homeButton()->click();
        QCOMPARE(w.helpPage()->display()->requestedUrl(), DataUrl(kHelpHome));
    }

    void registerPagesCarryTheBrowserOnThePlainIndex() {
        // Loads the plain variant of the register index from the bundled folder. The browser's
        // drawing count must match it.
        const registers::RegisterIndex sample =
            registers::LoadRegisterIndex(common::FileSystemFetch(common::BundledServerFolder()),
                                         registers::IndexVariant::Plain)
                .index;
        QVERIFY(!sample.drawings.empty());
        auto s = start();
        QVERIFY(s);
        SquaeroWindow& w = *s->window;
        registers::RegisterBrowser* browser = w.registerBrowser();
        QCOMPARE(browser->index().drawings.size(), sample.drawings.size());

        w.action(Command::RegisterDrawings)->trigger();
        QCOMPARE(w.currentPage(), Page::Registers);
        // One browser moves between the two pages, so each command reparents it and switches it
        // between drawings and plates.
        QVERIFY(Inside(browser, w.page(Page::Registers)));
        QVERIFY(browser->isVisible());
        QVERIFY(!browser->platesActive());
        QCOMPARE(browser->namesPanel()->nameList()->currentIndex(), 0);
        // On the drawings page, the first name is selected and its page on the sample server is
        // requested.
        QCOMPARE(browser->pageDisplay()->requestedUrl(), DataUrl("integral/dravosk/noms3/00/00001.html"));

        w.run(Command::RegisterPlates);
        QCOMPARE(w.currentPage(), Page::Plates);
        QVERIFY(Inside(browser, w.page(Page::Plates)));
        QVERIFY(browser->platesActive());
        QVERIFY(browser->isVisible());
        w.run(Command::RegisterDrawings);
        QVERIFY(Inside(browser, w.page(Page::Registers)));
        QVERIFY(!browser->platesActive());
    }

    void armsPictureIsFittedCentredAndShowsBothLists_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("fitted");
        // Each picture is scaled to fit with its aspect kept, then centred. For 100x200 into
        // 300x100, the scale is min(3, 0.5) = 0.5, giving 50x100 at x = (300 - 50) / 2 = 125. For
        // 10x10 into 50x80, the scale is min(5, 8) = 5, giving 50x50 at y = 15, so small pictures
        // grow. An empty picture gives a null rectangle.
        QTest::newRow("tall in wide") << QSize(100, 200) << QSize(300, 100) << QRect(125, 0, 50, 100);
        QTest::newRow("wide in tall") << QSize(200, 100) << QSize(100, 300) << QRect(0, 125, 100, 50);
        QTest::newRow("small grows") << QSize(10, 10) << QSize(50, 80) << QRect(0, 15, 50, 50);
        QTest::newRow("no picture") << QSize(0, 0) << QSize(50, 80) << QRect();
    }

    void armsPictureIsFittedCentredAndShowsBothLists() {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QRect, fitted);
        QCOMPARE(FittedRect(picture, area), fitted);
    }

    void loadingAPictureShowsItAndBothLists() {
        QTemporaryDir base;
        SquaeroWindow window(base.path().toStdString());
        // Until a picture is loaded, the file dialog opens on the base's "Recherches" folder.
        QCOMPARE(window.armsPicture()->dialogFolder(), base.filePath("Recherches"));
        QSignalSpy changed(&window, &SquaeroWindow::armsPictureChanged);
        QSignalSpy layouts(&window, &SquaeroWindow::listLayoutRequested);
        QTemporaryDir pictures;
        const QString file = pictures.filePath("armes.png");
        QImage image(40, 80, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(file));

        // A missing file fails without emitting armsPictureChanged.
        QVERIFY(!window.armsPicture()->load(pictures.filePath("absente.png")));
        QCOMPARE(changed.count(), 0);
        // A successful load emits true, requests both lists, and moves the dialog folder to the
        // picture's folder.
        QVERIFY(window.armsPicture()->load(file));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toBool(), true);
        QCOMPARE(layouts.last().at(0).value<ListLayout>(), ListLayout::Both);
        QCOMPARE(window.armsPicture()->dialogFolder(), pictures.path());
        window.armsPanel()->resize(220, 100);
        // For a 40x80 picture in 220x100, the scale is min(5.5, 1.25) = 1.25, giving 50x100 at x =
        // (220 - 50) / 2 = 85.
        QCOMPARE(window.armsPanel()->pictureRect(), QRect(85, 0, 50, 100));

        ArmsPictureButtons buttons(window.armsPicture());
        QCOMPARE(buttons.loadButton()->text(), QString("Charger"));
        // The buttons act on the window's picture. Unloading clears it and emits false.
        buttons.unloadButton()->click();
        QVERIFY(!window.armsPicture()->loaded());
        QCOMPARE(changed.last().at(0).toBool(), false);
    }

    void controlAndShiftAreRecorded() {
        QTemporaryDir base;
        SquaeroWindow window(base.path().toStdString());
        // Only shown, not started: key tracking needs no database.
        window.show();
        QVERIFY(!window.controlDown());
        // Each modifier is recorded separately, and releasing Control leaves Shift down.
        QTest::keyPress(&window, Qt::Key_Control);
        QVERIFY(window.controlDown());
        QTest::keyPress(&window, Qt::Key_Shift);
        QVERIFY(window.shiftDown());
        QTest::keyRelease(&window, Qt::Key_Control);
        QVERIFY(!window.controlDown());
        QVERIFY(window.shiftDown());
        QTest::keyRelease(&window, Qt::Key_Shift);
        QVERIFY(!window.shiftDown());
    }

    void quitAsksAndNoKeepsTheProgram() {
        auto s = start();
        QVERIFY(s);
        SquaeroWindow& w = *s->window;
        QString question;
        // The answer is queued before triggering, since the trigger blocks in the question box.
        // "No" leaves the window shown.
        answerNextQuestion(QMessageBox::No, &question);
        w.action(Command::Quit)->trigger();
        QCOMPARE(question, QString("Quitter ?"));
        QVERIFY(w.isVisible());

        // "Yes" hides the window. `run` and the action's trigger reach the same question.
        answerNextQuestion(QMessageBox::Yes, &question);
        w.run(Command::Quit);
        QVERIFY(!w.isVisible());
    }
};

// QTEST_MAIN builds the application the widgets need. The moc include is required because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(SquaeroWindowTest)
#include "squaero_window_test.moc"
