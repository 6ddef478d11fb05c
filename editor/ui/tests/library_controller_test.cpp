// The drawing library page against the bundled sample server, and against
// a server folder of the test's own for what a damaged library gives.
#include "editor/ui/controllers/library_controller.h"
#include "editor/ui/panels/library_panel.h"
#include "editor/ui/tests/window_test_session.h"

#include "common/atomic_file.h"
#include "common/lang/lang_resources.h"
#include "common/net/server_settings.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <fstream>
#include <iterator>

using namespace editor;
using namespace editor::testing;

namespace {

// findChild returns the first LibraryController among the context's children, or null if there is
// none, and the result is dereferenced without a check.
LibraryController& libraryOf(Session& s) {
    return *s.window->context().findChild<LibraryController*>();
}

// The panel is reached through the controller, so this depends on the same lookup succeeding.
LibraryPanel& panelOf(Session& s) {
    return *libraryOf(s).panel();
}

// A window whose library has arrived.
std::unique_ptr<Session> startWithLibrary() {
    auto s = start(true);
    // The spy is connected before the state is checked. An index that arrives after the check is
    // still caught by the spy, and one that arrived before it shows up in the check.
    QSignalSpy arrived(&libraryOf(*s), &LibraryController::indexArrived);
    // The test waits only while the index holds neither entries nor a failure text. The wait's
    // result is ignored, so a slow server shows up later as failed checks in the test itself.
    if (libraryOf(*s).index().entries.empty() && libraryOf(*s).index().failure.empty()) {
        arrived.wait(20000);
    }
    return s;
}

QStringList itemsOf(const QComboBox* list) {
    // Texts are collected in display order, so comparing against a QStringList checks the order as
    // well as the contents.
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items.append(list->itemText(i));
    }
    return items;
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items.append(list->item(i)->text());
    }
    return items;
}

// Narrows the page to the one drawing named `name` and chooses it.
void chooseDrawing(LibraryPanel& panel, const QString& first, const QString& name) {
    // Choosing the first level first refills the lower lists. The search then narrows the refilled
    // list. If QCOMPARE fails here, it returns from this helper only, though the test is still
    // marked failed.
    panel.firstLevel()->setCurrentText(first);
    panel.search()->setText(name);
    QCOMPARE(itemsOf(panel.list()), QStringList{name});
    // Once the comparison holds, row 0 is the single drawing named `name`.
    panel.list()->setCurrentRow(0);
}

std::string fileBytes(const std::filesystem::path& path) {
    // The file is read as raw bytes, so contents can be compared exactly. A missing file gives an
    // empty string, which callers check for.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample server over HTTP on a free loopback port, integral/ behind
// Basic authentication; stopped when it goes.
class HttpServer {
public:
    HttpServer() {
        // The password is not given on the command line. It is written to the process after it
        // starts.
        process_.start(QStringLiteral(PYTHON3_EXECUTABLE),
                       {QStringLiteral(SAMPLE_SERVER_SCRIPT), QStringLiteral("--root"),
                        QString::fromStdString(common::BundledServerFolder().string()),
                        QStringLiteral("--user"), QStringLiteral("lecteur"),
                        QStringLiteral("--password-stdin")});
        // If the process has not started within 5 s, port_ stays 0, and the test reports that
        // through port() > 0.
        if (!process_.waitForStarted(5000)) {
            return;
        }
        process_.write("motdepasse");
        // Closing the write channel ends the input the script reads for --password-stdin.
        process_.closeWriteChannel();
        // Output is read line by line until one line announces the port. Each wait allows 10 s for
        // more output. If the output stops without such a line, port_ stays 0.
        while (port_ == 0 && process_.waitForReadyRead(10000)) {
            while (process_.canReadLine()) {
                const QByteArray line = process_.readLine().trimmed();
                if (line.startsWith("PORT ")) {
                    // For a line "PORT 8123", mid(5) gives "8123" and toInt gives 8123.
                    // Non-numeric text gives 0, so the loop keeps waiting.
                    port_ = line.mid(5).toInt();
                }
            }
        }
    }
    ~HttpServer() {
        // The server is asked to stop first and killed only if it is still running after 3 s.
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    int port() const { return port_; }

private:
    QProcess process_;
    // 0 means no port has been announced yet. The constructor's loop runs while this is 0.
    int port_ = 0;
};

int pathCount(const TFEV* drawing) {
    // Paths are counted across every layer. For example, layers holding 3 and 2 paths give 5.
    int count = 0;
    for (const drawing::Calq& layer : drawing->document().doc.layers) {
        count += static_cast<int>(layer.paths.size());
    }
    return count;
}

} // namespace

// Each slot builds its own session and window, so no state carries from one test to the next.
class LibraryControllerTest : public QObject {
    Q_OBJECT
private slots:
    void indexFillsTheFolderListsAndTheSearchNarrowsTheList() {
        auto s = startWithLibrary();
        LibraryPanel& panel = panelOf(*s);
        QVERIFY(libraryOf(*s).index().failure.empty());
        QCOMPARE(itemsOf(panel.firstLevel()), (QStringList{"Blasons", "Meubles", QStringLiteral("Pièces")}));
        // Choosing a first-level folder refills the second level, which begins with the "(tous)"
        // entry.
        panel.firstLevel()->setCurrentText("Meubles");
        QCOMPARE(itemsOf(panel.secondLevel()),
                 (QStringList{"(tous)", "Animaux", "Astres", QStringLiteral("Édifices"), "Objets",
                              QStringLiteral("Végétaux")}));
        // Under Meubles the third level stays disabled. It is enabled only under Blasons/Familles
        // further down.
        QVERIFY(!panel.thirdLevel()->isEnabled());
        panel.secondLevel()->setCurrentText("Animaux");
        QCOMPARE(itemsOf(panel.list()),
                 (QStringList{"Aigle", "Dauphin", "Lion rampant", "Merlette", "Poisson"}));
        // Folders with accents in their names list their drawings too.
        panel.firstLevel()->setCurrentText(QStringLiteral("Pièces"));
        QVERIFY(itemsOf(panel.list()).contains("Croix"));
        panel.firstLevel()->setCurrentText("Meubles");
        // The search ignores case and accents.
        panel.secondLevel()->setCurrentIndex(0);
        panel.search()->setText("ETOI");
        QCOMPARE(itemsOf(panel.list()), QStringList{QStringLiteral("Étoile")});
        // The third level: the register arms by the family's initial.
        panel.search()->clear();
        panel.firstLevel()->setCurrentText("Blasons");
        panel.secondLevel()->setCurrentText("Familles");
        QVERIFY(panel.thirdLevel()->isEnabled());
        // More than two entries shows the initials were filled in, not just a header.
        QVERIFY(panel.thirdLevel()->count() > 2);
        panel.thirdLevel()->setCurrentText("R");
        const QStringList rFamilies = itemsOf(panel.list());
        QVERIFY(rFamilies.contains("Rohan"));
        for (const QString& name : rFamilies) {
            QVERIFY2(name.startsWith('R'), qPrintable(name));
        }
        // Every listed drawing gets its thumbnail, downloaded off the window thread.
        QCOMPARE(panel.list()->count(), static_cast<int>(libraryOf(*s).listed().size()));
        for (int row = 0; row < panel.list()->count(); ++row) {
            // QTRY_VERIFY polls while events run, because thumbnails arrive after downloads
            // finish.
            QTRY_VERIFY(!panel.thumbnail(row)->pixmap().isNull());
        }
    }

    // The page's own texts come from the language table and follow a change of language.
    void thePageSpeaksTheChosenLanguage() {
        auto s = startWithLibrary();
        LibraryPanel& panel = panelOf(*s);
        panel.firstLevel()->setCurrentText("Meubles");
        // The state text reports the size of the whole index, not the number of drawings listed
        // under the chosen folder.
        const QString count = QString::number(libraryOf(*s).index().entries.size());
        QCOMPARE(panel.openButton()->text(), QStringLiteral("Ouvrir"));
        QCOMPARE(panel.addButton()->text(), QStringLiteral("Ajouter un dessin"));
        QCOMPARE(panel.search()->placeholderText(), QStringLiteral("Rechercher un dessin"));
        QCOMPARE(panel.secondLevel()->itemText(0), QStringLiteral("(tous)"));
        QCOMPARE(panel.state()->text(), count + QStringLiteral(" dessin(s)"));

        EditorContext& context = s->window->context();
        common::EditorLang english;
        // This builds the English language (number 1) from the editor's language table and
        // installs it in the context.
        common::LangBuild(common::LoadLangTable(common::LangTableId::Editor), 1, english);
        context.setLanguage(1, std::move(english));
        // The signal is emitted by hand here, and the panel relabels its controls in response.
        emit context.languageApplied();
        QCOMPARE(panel.openButton()->text(), QStringLiteral("Open"));
        QCOMPARE(panel.addButton()->text(), QStringLiteral("Add a drawing"));
        QCOMPARE(panel.search()->placeholderText(), QStringLiteral("Search for a drawing"));
        QCOMPARE(panel.secondLevel()->itemText(0), QStringLiteral("(all)"));
        // The count is the same before and after the change; only the words change.
        QCOMPARE(panel.state()->text(), count + QStringLiteral(" drawing(s)"));
        // Lists filled afresh take the new texts too.
        panel.firstLevel()->setCurrentText(QStringLiteral("Pièces"));
        QCOMPARE(panel.secondLevel()->itemText(0), QStringLiteral("(all)"));
    }

    void withoutTheServersThePageSaysSo() {
        // Started without the argument, the window has no index, and the state text says the
        // library is not loaded.
        auto s = start();
        QCOMPARE(panelOf(*s).state()->text(), QStringLiteral("Bibliothèque de dessins non chargée."));
    }

    void theCommandShowsTheLibraryPage() {
        auto s = start();
        EditorContext& context = s->window->context();
        // Other pages are shown first, so the comparisons below prove the command switched both
        // stacks.
        context.showSidePage(SidePage::opPREF);
        context.showLayerPage(LayerPage::opTRSF2);
        QAction* command = s->window->action(ActionId::unAF30_li);
        QVERIFY(command->isVisible());
        command->trigger();
        QCOMPARE(context.parts().sidePages->currentWidget(), context.sidePage(SidePage::opCALK));
        QCOMPARE(context.parts().layerPages->currentWidget(), context.layerPage(LayerPage::opLIST2));
        QVERIFY(panelOf(*s).isVisible());
    }

    void doubleClickOpensACopyInTheDrawingsFolder() {
        auto s = startWithLibrary();
        LibraryPanel& panel = panelOf(*s);
        chooseDrawing(panel, "Meubles", "Lion rampant");
        const std::filesystem::path server =
            common::BundledServerFolder() / "integral/tramel/bibliotheque/meubles/lion-rampant.vtg";
        const std::string original = fileBytes(server);
        QVERIFY(!original.empty());

        QSignalSpy used(&libraryOf(*s), &LibraryController::drawingUsed);
        // Double-clicking the thumbnail in row 0 opens the chosen drawing, and drawingUsed reports
        // when that is done.
        QTest::mouseDClick(panel.thumbnail(0), Qt::LeftButton);
        QVERIFY(used.wait(20000));
        EditorContext& context = s->window->context();
        QCOMPARE(context.drawings().size(), 1);
        // The copy takes the drawing's listed name plus .vtg, inside the base's lesvtg folder.
        const std::filesystem::path copy = s->base / "lesvtg" / "Lion rampant.vtg";
        QCOMPARE(context.activeDrawing()->filePath(), copy);
        QCOMPARE(fileBytes(copy), original);
        QVERIFY(pathCount(context.activeDrawing()) > 0);

        // Opened again, it takes a new name; the first copy and the server's file stay.
        std::ofstream(copy, std::ios::app) << "";
        // The first copy already exists under that name, so the second open must pick another.
        panel.openButton()->click();
        QVERIFY(used.wait(20000));
        QCOMPARE(context.drawings().size(), 2);
        QCOMPARE(context.activeDrawing()->filePath(), s->base / "lesvtg" / "Lion rampant 2.vtg");
        // After two opens, the server's file still has its original bytes.
        QCOMPARE(fileBytes(server), original);
    }

    void addButtonAddsTheChargeToTheActiveDrawing() {
        auto s = startWithLibrary();
        LibraryPanel& panel = panelOf(*s);
        chooseDrawing(panel, "Meubles", "Fleur de lys");
        QVERIFY(!panel.addButton()->isEnabled()); // no drawing to add it to yet
        // After this action the context has an active drawing, which enables the add button.
        s->window->action(ActionId::unFH01_nw)->trigger();
        EditorContext& context = s->window->context();
        TFEV* drawing = context.activeDrawing();
        QVERIFY(panel.addButton()->isEnabled());
        // The flag is cleared so that the later isModified check shows the addition set it.
        drawing->setModified(false);

        QSignalSpy used(&libraryOf(*s), &LibraryController::drawingUsed);
        panel.addButton()->click();
        QVERIFY(used.wait(20000));
        QCOMPARE(context.drawings().size(), 1);
        // The fleur de lys: three petals, the band and the foot.
        QCOMPARE(pathCount(drawing), 5);
        QVERIFY(drawing->isModified());
        // The newest undo entry must carry the label of operation 58.
        QCOMPARE(UndoListLabels(*s->window).front(), OperationLabel(context, 58));
        // A second charge comes as a layer of its own beside the first.
        chooseDrawing(panel, "Meubles", QStringLiteral("Étoile"));
        panel.addButton()->click();
        QVERIFY(used.wait(20000));
        QCOMPARE(drawing->document().layerCount(), 2);
        // 6 minus the 5 paths already present means the star brings one path.
        QCOMPARE(pathCount(drawing), 6);
        // Nothing was written to the user's drawings folder.
        QVERIFY(std::filesystem::is_empty(s->base / "lesvtg"));
    }

    // Through a real HTTP exchange the index, the thumbnails and the drawings
    // come with the data server's credentials; without them the page says so.
    void overHttpTheLibraryNeedsTheDataServersCredentials() {
        HttpServer http;
        QVERIFY2(http.port() > 0, "the sample server did not start");
        // One session is built for each case. The first has credentials, the second has none.
        for (const bool withCredentials : {true, false}) {
            Session s;
            common::ServerSettings settings;
            // Both the site and the data address point at the loopback server, and the trailing
            // slash ends the base URL.
            settings.site = settings.donnees = "http://127.0.0.1:" + std::to_string(http.port()) + "/";
            if (withCredentials) {
                settings.utilisateur = "lecteur";
                settings.motdepasse = "motdepasse";
            }
            // The settings are saved before show(), so the window finds them when it starts.
            QVERIFY(common::SaveServerSettings(s.base.path(), settings));
            show(s, optionsFor(s, true));
            LibraryPanel& panel = panelOf(s);
            if (!withCredentials) {
                // Without credentials, the state text begins with the "indisponible" prefix
                // followed by a reason. The test compares only the prefix.
                QTRY_VERIFY_WITH_TIMEOUT(panel.state()->text().startsWith(
                                             QStringLiteral("Bibliothèque de dessins indisponible : ")),
                                         20000);
                QCOMPARE(panel.list()->count(), 0);
                continue;
            }
            // Three first-level folders show that the index arrived over HTTP.
            QTRY_VERIFY_WITH_TIMEOUT(panel.firstLevel()->count() == 3, 20000);
            chooseDrawing(panel, "Meubles", "Aigle");
            QTRY_VERIFY_WITH_TIMEOUT(!panel.thumbnail(0)->pixmap().isNull(), 20000);
            QSignalSpy used(&libraryOf(s), &LibraryController::drawingUsed);
            panel.openButton()->click();
            QVERIFY(used.wait(20000));
            QCOMPARE(s.window->context().activeDrawing()->filePath(), s.base / "lesvtg" / "Aigle.vtg");
        }
    }

    // Each row gives the index file's contents and the prefix the state text must start with.
    void aDamagedLibraryIsSaidOnThePage_data() {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("state");
        // An empty array means no index file is written at all.
        QTest::newRow("absent") << QByteArray() << QStringLiteral("Bibliothèque de dessins indisponible : ");
        // 5 << 20 is 5,242,880 bytes of 'a', and the page must report it as unavailable.
        QTest::newRow("too large") << QByteArray(5 << 20, 'a')
                                   << QStringLiteral("Bibliothèque de dessins indisponible : ");
        QTest::newRow("bad lines") << QByteArray("Meubles\\Lion|lion\r\nsans barre\r\nA\\B|../x\r\n")
                                   << QStringLiteral(
                                          "1 dessin(s) ; 2 ligne(s) de l'index illisible(s) (ligne 2 : ");
    }

    void aDamagedLibraryIsSaidOnThePage() {
        QFETCH(QByteArray, index);
        QFETCH(QString, state);
        Session s;
        const std::filesystem::path server = s.base / "serveur";
        std::filesystem::create_directories(server / "integral/tramel/bibliotheque");
        // Nothing is written for the "absent" row, so the folder exists but holds no index.
        if (!index.isEmpty()) {
            QVERIFY(common::WriteFileAtomically(server / "integral/tramel/bibliotheque/index.txt",
                                                index.toStdString()));
        }
        common::ServerSettings settings;
        settings.site = settings.donnees = "file://" + server.string() + "/";
        QVERIFY(common::SaveServerSettings(s.base.path(), settings));
        show(s, optionsFor(s, true));
        LibraryPanel& panel = panelOf(s);
        QTRY_VERIFY_WITH_TIMEOUT(panel.state()->text().startsWith(state), 20000);
        // Only the "bad lines" row starts with "Meubles", and it lists its single valid drawing.
        // The other rows list nothing.
        QCOMPARE(panel.list()->count(), index.startsWith("Meubles") ? 1 : 0);
    }
};

// QTEST_MAIN creates the application and runs each private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LibraryControllerTest)
#include "library_controller_test.moc"
