// The help pane of TRAMEL on the real window, offscreen: the help and
// exercises pages from the sample server with their history buttons, the
// language of the help, a server that does not answer, and the available
// version read from the server's list.
#include "editor/ui/controllers/help_controller.h"
#include "editor/ui/tests/window_test_session.h"

#include "common/lang/lang_resources.h"
#include "common/net/server_settings.h"
#include "common/net/tests/sample_server_process.h"
#include "common/text_lines.h"
#include "common/web/page_display.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTest>
#include <QWebEngineView>

#include <fstream>

using namespace editor;
using namespace editor::testing;

namespace {

// Time allowed for one page navigation, in milliseconds.
constexpr int kLoadTimeout = 30000;

// All tests in this class are skipped unless the bundled server folder holds the help pages.
bool SampleServerBuilt() {
    return std::filesystem::exists(common::BundledServerFolder() / "logiciels" / "tramel6" / "aide");
}

HelpController* helpOf(Session& s) {
    return s.window->findChild<HelpController*>();
}

// Waits for the browser `loaded` listens to to end its next navigation; its outcome.
bool waitForPage(QSignalSpy& loaded) {
    return loaded.wait(kLoadTimeout) && loaded.last().first().toBool();
}

QString shownUrl(Session& s, HelpPage page) {
    return helpOf(s)->browser(page)->view()->url().toString();
}

// Shows `page` through its command and waits for its home page.
std::unique_ptr<QSignalSpy> showAndWait(Session& s, ActionId command, HelpPage page, bool* ok) {
    s.window->action(command)->trigger();
    auto loaded = std::make_unique<QSignalSpy>(helpOf(s)->browser(page), &common::PageDisplay::navigated);
    *ok = waitForPage(*loaded);
    return loaded;
}

} // namespace

class HelpControllerTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function, so each one is skipped when the server is missing.
    void init() {
        if (!SampleServerBuilt()) {
            QSKIP("the sample server is not built");
        }
    }

    void helpPageFromTheSampleServer() {
        auto s = start();
        auto* pane = s->window->findChild<QStackedWidget*>("pcPANN");
        QVERIFY(!pane->isVisible());
        bool ok = false;
        auto loaded = showAndWait(*s, ActionId::unAD01_ru, HelpPage::tshAIDE, &ok);
        QVERIFY(ok);
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->currentWidget()->objectName(), QStringLiteral("tshAIDE"));
        QVERIFY(shownUrl(*s, HelpPage::tshAIDE).endsWith("logiciels/tramel6/aide/index.html"));
        QCOMPARE(helpOf(*s)->browser(HelpPage::tshAIDE)->objectName(), QStringLiteral("wbAide"));
        auto* back = s->window->findChild<QPushButton*>("tsxc_btAprec");
        auto* forward = s->window->findChild<QPushButton*>("tsxc_btAsuiv");
        QCOMPARE(back->text(), QStringLiteral("Précédent"));
        // On the first page there is no history, so both history buttons are disabled.
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());

        // A second page: back becomes possible, then forward.
        helpOf(*s)->browser(HelpPage::tshAIDE)->load(helpOf(*s)->homeUrl(HelpPage::tshEXOS));
        QVERIFY(waitForPage(*loaded));
        QTRY_VERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        back->click();
        QVERIFY(waitForPage(*loaded));
        QTRY_VERIFY(forward->isEnabled());
        QVERIFY(shownUrl(*s, HelpPage::tshAIDE).endsWith("aide/index.html"));
        forward->click();
        QVERIFY(waitForPage(*loaded));
        QVERIFY(shownUrl(*s, HelpPage::tshAIDE).endsWith("exercices/index.html"));
        // "Accueil" goes home.
        s->window->findChild<QPushButton*>("tsxc_btAacc")->click();
        QVERIFY(waitForPage(*loaded));
        QVERIFY(shownUrl(*s, HelpPage::tshAIDE).endsWith("aide/index.html"));

        // The exercises take the pane; their command again hides it.
        auto exercises = showAndWait(*s, ActionId::unAD05_ex, HelpPage::tshEXOS, &ok);
        QVERIFY(ok);
        QCOMPARE(pane->currentWidget()->objectName(), QStringLiteral("tshEXOS"));
        QVERIFY(shownUrl(*s, HelpPage::tshEXOS).endsWith("logiciels/tramel6/exercices/index.html"));
        // Triggering the exercises command while its page is shown hides the whole pane.
        s->window->action(ActionId::unAD05_ex)->trigger();
        QVERIFY(!pane->isVisible());
    }

    void aNewLanguageLoadsItsHelpHomePage() {
        auto s = start();
        bool ok = false;
        auto loaded = showAndWait(*s, ActionId::unAD01_ru, HelpPage::tshAIDE, &ok);
        QVERIFY(ok);
        EditorContext& context = s->window->context();
        common::EditorLang english;
        // Table entry 1 is built into english and applied as language 1. The help browser then
        // reloads its home under help/ in place of aide/.
        common::LangBuild(common::LoadLangTable(common::LangTableId::Editor), 1, english);
        context.setLanguage(1, std::move(english));
        emit context.languageApplied();
        QVERIFY(waitForPage(*loaded));
        QVERIFY(shownUrl(*s, HelpPage::tshAIDE).endsWith("logiciels/tramel6/help/index.html"));
    }

    void aServerThatDoesNotAnswerLeavesTheProgramGoingOn() {
        // A port that listened a moment ago and is closed now.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        Session s;
        common::ServerSettings settings;
        settings.site = "http://127.0.0.1:" + std::to_string(port) + "/";
        settings.donnees = settings.site;
        QVERIFY(common::SaveServerSettings(s.base.path(), settings));
        show(s, optionsFor(s));
        bool ok = true;
        auto loaded = showAndWait(s, ActionId::unAD01_ru, HelpPage::tshAIDE, &ok);
        // A failed navigation still emits the signal at least once, with a false outcome.
        QVERIFY(loaded->count() >= 1);
        QVERIFY(!ok);
        // The window goes on.
        s.window->action(ActionId::unFH01_nw)->trigger();
        QVERIFY(s.window->context().activeDrawing() != nullptr);
    }

    void theBannerComesThroughTheDataServersCredentials() {
        const std::filesystem::path root = common::BundledServerFolder();
        // The sample server is started with these credentials; the loop below also tries a wrong
        // password.
        SampleServerProcess server(root.string(), "heraut", "licorne");
        QVERIFY(server.started());
        std::ifstream file(root / "integral" / "tramel" / "pub6.txt", std::ios::binary);
        const std::vector<std::string> banner =
            common::TextLines(std::string(std::istreambuf_iterator<char>(file), {}));
        // The banner file has two lines, the label text and the panel height in pixels.
        QCOMPARE(banner.size(), std::size_t{2});
        // With the right password the banner arrives; with a wrong one the
        // panel keeps its design and the help still shows.
        for (const char* password : {"licorne", "dragon"}) {
            const bool right = std::string(password) == "licorne";
            Session s;
            common::ServerSettings settings;
            settings.site = server.url("");
            settings.donnees = server.url("");
            settings.utilisateur = "heraut";
            settings.motdepasse = password;
            QVERIFY(common::SaveServerSettings(s.base.path(), settings));
            show(s, optionsFor(s, true));
            auto* panel = s.window->findChild<QWidget*>("PUBpn");
            const int designHeight = panel->height();
            QSignalSpy arrived(&s.window->context(), &EditorContext::serverTextsArrived);
            // The window emits serverTextsArrived after the server texts are fetched; up to 20 s
            // is allowed.
            QVERIFY(arrived.wait(20000));
            auto* label = s.window->findChild<QLabel*>("PUBlb");
            QCOMPARE(label->text(), right ? common::LangQString(banner[0]) : QString());
            // With the right password, the panel takes the height from the banner's second line;
            // otherwise it keeps its design height and the label stays empty.
            QCOMPARE(panel->height(), right ? std::stoi(banner[1]) : designHeight);
            QVERIFY(!s.window->findChild<QLabel*>("lbvvers")->text().isEmpty());
            bool ok = false;
            auto loaded = showAndWait(s, ActionId::unAD01_ru, HelpPage::tshAIDE, &ok);
            QVERIFY(ok);
            QCOMPARE(shownUrl(s, HelpPage::tshAIDE),
                     QString::fromStdString(server.url("logiciels/tramel6/aide/index.html")));
        }
    }

    void theAvailableVersionComesFromTheServersList() {
        Session s;
        const std::filesystem::path server = s.base / "serveur";
        std::filesystem::create_directories(server / "logiciels");
        // The list has two tramel entries; the check below expects the label to show 6.0.3, not 7.
        std::ofstream(server / "logiciels" / "versions.txt", std::ios::binary)
            << "vtgview/2.1\r\ntramel/6.0.3\r\ntramel/7\r\n";
        common::ServerSettings settings;
        settings.site = "file://" + server.string() + "/";
        settings.donnees = settings.site;
        QVERIFY(common::SaveServerSettings(s.base.path(), settings));
        show(s, optionsFor(s, true));
        auto* banner = s.window->findChild<QWidget*>("PUBpn");
        const int designHeight = banner->height();
        QSignalSpy arrived(&s.window->context(), &EditorContext::serverTextsArrived);
        QVERIFY(arrived.wait(20000));
        QCOMPARE(s.window->findChild<QLabel*>("lbvvers")->text(), QStringLiteral("6.0.3"));
        QCOMPARE(s.window->findChild<QLabel*>("tsxc_lbvdisp")->text(),
                 QStringLiteral("Version disponible : "));
        // No banner on this server: the panel keeps its design.
        QCOMPARE(banner->height(), designHeight);
        QVERIFY(s.window->findChild<QLabel*>("PUBlb")->text().isEmpty());
    }
};

QTEST_MAIN(HelpControllerTest)
#include "help_controller_test.moc"
