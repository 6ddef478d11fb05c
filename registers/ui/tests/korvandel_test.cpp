// KORVANDEL offscreen: the start-up on the bundled sample server, the names
// view moving the page, the plates and their thumbnails, and the clipboard
// guard that acts only while a window of the program is active.
#include "common/web/page_display.h"
#include "registers/ui/choice_panels.h"
#include "registers/ui/clipboard_guard.h"
#include "registers/ui/image_fetcher.h"
#include "registers/ui/korvandel_window.h"
#include "registers/ui/loading_window.h"
#include "registers/ui/plate_view.h"
#include "registers/ui/register_browser.h"

#include "registers/index/plate_layout.h"
#include "registers/index/register_index_loader.h"
#include "registers/index/register_urls.h"

#include "common/cp1252.h"
#include "common/net/server_settings.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWebEngineView>

#include <filesystem>
#include <memory>

using namespace registers;

namespace {

// The sample collection as the program reads it, for the expectations.
const RegisterIndex& SampleIndex() {
    static const RegisterIndex index =
        LoadRegisterIndex(common::FileSystemFetch(common::BundledServerFolder()), IndexVariant::Encoded)
            .index;
    return index;
}

QString Text(const std::string& cp1252) {
    return QString::fromStdString(common::Cp1252ToUtf8(cp1252));
}

QString DataUrl(const std::string& path) {
    return QString::fromStdString(common::ServerUrl(common::BundledServerUrl(), path));
}

// A picture file of the given width, as the fake server below serves it.
std::string PngOfWidth(int width) {
    QImage image(width, 100, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

class KorvandelTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

    struct Started {
        QTemporaryDir base;
        std::unique_ptr<KorvandelWindow> window;
    };

    // `settings`: a serveur.ini written into the base folder first.
    std::unique_ptr<Started> start(const QByteArray& settings = {}) {
        auto s = std::make_unique<Started>();
        if (!settings.isEmpty()) {
            QFile file(s->base.filePath("serveur.ini"));
            if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size()) {
                return nullptr;
            }
        }
        s->window = std::make_unique<KorvandelWindow>(s->base.path().toStdString());
        const auto failure = s->window->startUp();
        if (failure) {
            qWarning() << *failure;
            return nullptr;
        }
        if (!QTest::qWaitFor([&] { return s->window->started(); }, 30000)) {
            return nullptr;
        }
        return s;
    }

    // The address the display was sent to (the browser takes it on a moment later).
    static QUrl ShownUrl(PageDisplay* page) { return page->requestedUrl(); }

private slots:
    void initTestCase() {
        // No settings file of the machine: the bundled sample server.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        QVERIFY(SampleIndex().drawings.size() >= 120);
        QVERIFY(!SampleIndex().classPlates.empty());
    }

    void clipboardIsLeftAloneWhileAnotherProgramIsActive() {
        ClipboardGuard guard;
        guard.setPrintScreenKey([] { return true; });
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString theirs = "copié dans un autre programme";

        // No window of ours is active: someone works elsewhere.
        QVERIFY(QApplication::activeWindow() == nullptr);
        clipboard->setText(theirs);
        guard.afterNavigation();
        guard.afterKeyRelease();
        guard.printScreenTick();
        QCOMPARE(clipboard->text(), theirs);

        // One of our windows is active: each moment replaces what it should.
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(ClipboardGuard::ProgramActive());
        guard.afterNavigation();
        QCOMPARE(clipboard->text(), CopyRefusedText());
        clipboard->setText(theirs);
        qApp->installEventFilter(&guard);
        QTest::keyRelease(&window, Qt::Key_C, Qt::ControlModifier);
        qApp->removeEventFilter(&guard);
        QVERIFY(clipboard->mimeData()->hasImage());
        QVERIFY(!clipboard->mimeData()->hasText());
        clipboard->setText(theirs);
        guard.printScreenTick();
        QVERIFY(clipboard->mimeData()->hasImage());

        // The window goes: the clipboard is theirs again.
        window.hide();
        QTRY_VERIFY(QApplication::activeWindow() == nullptr);
        clipboard->setText(theirs);
        guard.afterNavigation();
        guard.printScreenTick();
        QCOMPARE(clipboard->text(), theirs);
    }

    void printScreenTimerFollowsItsWindowOnceArmed() {
        QWidget window;
        {
            ClipboardGuard guard;
            guard.followWindow(&window);
            window.show();
            QVERIFY(!guard.timerRunning()); // shown during the start-up: not yet
            guard.armTimer();
            QVERIFY(guard.timerRunning());
            window.hide();
            QVERIFY(!guard.timerRunning());
            window.show();
            QVERIFY(guard.timerRunning());
        }
        // The guard gone, the window still shows and hides safely.
        window.hide();
        window.show();
    }

    void loadingAnimationTurnsAndWraps() {
        LoadingAnimation a;
        const QString first = a.text;
        a.tick();
        QCOMPARE(a.bar, 1);
        QCOMPARE(a.text, first.mid(1) + first.front());
        a.advance(2);
        QCOMPARE(a.bar, 3);
        a.advance(kLoadingBarMax - 3); // reaching 20 goes back to 0
        QCOMPARE(a.bar, 0);
    }

    void startsOnTheFirstNamesPage() {
        auto s = start();
        QVERIFY(s);
        KorvandelWindow& w = *s->window;
        QCOMPARE(w.windowTitle(), QString("KORVANDEL"));
        QVERIFY(w.minimumWidth() >= 1220 && w.minimumHeight() >= 700);
        QVERIFY(w.loadingWindow() == nullptr);
        QVERIFY(std::filesystem::is_directory(s->base.path().toStdString() + "/sourcekor"));
        QCOMPARE(w.leftTabs()->currentIndex(), static_cast<int>(LeftTab::NamesBase));
        // The Print Screen timer runs while the window shows.
        QVERIFY(w.browser()->clipboardGuard()->timerRunning());
        w.hide();
        QVERIFY(!w.browser()->clipboardGuard()->timerRunning());
        w.show();
        QVERIFY(w.browser()->clipboardGuard()->timerRunning());

        RegisterBrowser& b = *w.browser();
        QCOMPARE(b.index().drawings.size(), SampleIndex().drawings.size());
        QCOMPARE(b.namesPanel()->nameList()->count(), static_cast<int>(SampleIndex().drawings.size()));
        QCOMPARE(b.namesPanel()->regionList()->currentIndex(), 0);
        QCOMPARE(b.namesPanel()->nameList()->currentIndex(), 0);
        QVERIFY(!b.previousPageButton()->isEnabled());
        QVERIFY(b.nextPageButton()->isEnabled());
        const QUrl first(DataUrl("integral/dravosk/noms3/00/00001.html"));
        QCOMPARE(ShownUrl(b.pageDisplay()), first);
        if (QWebEngineView* view = b.pageDisplay()->view()) {
            QTRY_COMPARE_WITH_TIMEOUT(view->url(), first, 30000);
        }
        QCOMPARE(ShownUrl(w.leftPage(LeftTab::Dictionary)), QUrl(DataUrl("aides/dico/gloss_a.html")));
        QCOMPARE(ShownUrl(w.leftPage(LeftTab::Armorials)), QUrl(DataUrl("aides/armoriaux/index.html")));
        QCOMPARE(ShownUrl(w.leftPage(LeftTab::NamesBase)), QUrl(DataUrl("integral/lasu/ams/am_a_aa.html")));
    }

    void withoutTheServerTheWindowOpensWithEmptyLists() {
        // A port nobody listens on: every fetch fails at once.
        auto s = start("[serveur]\r\nsite=http://127.0.0.1:9/\r\ndonnees=http://127.0.0.1:9/\r\n");
        QVERIFY(s);
        KorvandelWindow& w = *s->window;
        QCOMPARE(w.windowTitle(), QString("KORVANDEL"));
        RegisterBrowser& b = *w.browser();
        QCOMPARE(b.namesPanel()->nameList()->count(), 0);
        QVERIFY(!b.namesPanel()->nameList()->isEnabled());
        QCOMPARE(b.namesPanel()->regionList()->count(), 1); // "Toutes les régions" alone
        QVERIFY(!b.classesPanel()->list(0)->isEnabled());
        QVERIFY(!b.nextPageButton()->isEnabled());
        QCOMPARE(ShownUrl(b.pageDisplay()), QUrl("http://127.0.0.1:9/integral/dravosk/noms3/00/00001.html"));
        QTRY_VERIFY(w.aboutLabel(4)->text().isEmpty());
        b.showPlates();
        QVERIFY(!b.plateView()->building());
        QCOMPARE(b.plateView()->itemCount(), std::size_t{0});
    }

    void choosingRegionRegisterAndNameMovesThePage() {
        auto s = start();
        QVERIFY(s);
        RegisterBrowser& b = *s->window->browser();
        NamesPanel& names = *b.namesPanel();
        const RegisterIndex& index = SampleIndex();
        const Region& region = index.regions.front();
        // The first register of the first region, and its names.
        std::string registerCode;
        for (const Register& r : index.registers) {
            if (r.regionCode == region.code) {
                registerCode = r.code;
                break;
            }
        }
        QVERIFY(!registerCode.empty());

        emit names.regionList()->activated(1);
        QCOMPARE(ShownUrl(b.pageDisplay()), QUrl(DataUrl(NamesPageUrl(RegionNamesPath(1), 1))));
        QCOMPARE(names.registerList()->currentIndex(), 0);
        emit names.registerList()->activated(1);
        QCOMPARE(ShownUrl(b.pageDisplay()), QUrl(DataUrl(NamesPageUrl(RegisterNamesPath(registerCode), 1))));

        // Every region, every register: the 35th name is on page 2.
        emit names.regionList()->activated(0);
        QCOMPARE(ShownUrl(b.pageDisplay()), QUrl(DataUrl("integral/dravosk/noms3/00/00001.html")));
        emit names.nameList()->activated(34);
        QCOMPARE(ShownUrl(b.pageDisplay()), QUrl(DataUrl("integral/dravosk/noms3/00/00002.html")));
        QVERIFY(b.previousPageButton()->isEnabled());
        b.nextPageButton()->click();
        QCOMPARE(ShownUrl(b.pageDisplay()), QUrl(DataUrl("integral/dravosk/noms3/00/00003.html")));
        QCOMPARE(names.nameList()->currentIndex(), 60);

        // The other views show their own pages.
        b.showView(BrowserView::Classes);
        QVERIFY(ShownUrl(b.pageDisplay()).toString().contains("integral/dravosk/cl3/01"));
        b.showView(BrowserView::Communities);
        QVERIFY(ShownUrl(b.pageDisplay()).toString().endsWith("010101.html"));
        QVERIFY(ShownUrl(b.pageDisplay()).toString().contains("integral/dravosk/co3/01"));
    }

    void platesOfAClassShowTheirThumbnails() {
        auto s = start();
        QVERIFY(s);
        RegisterBrowser& b = *s->window->browser();
        b.showPlates();
        QVERIFY(b.platesActive());
        QSignalSpy built(&b, &RegisterBrowser::plateBuilt);
        b.showPlateView(BrowserView::Classes);
        PlateView& plate = *b.plateView();
        QTRY_VERIFY_WITH_TIMEOUT(!plate.building(), 30000);
        const std::size_t expected = SampleIndex().classPlates.size();
        QCOMPARE(plate.itemCount(), expected);
        QCOMPARE(plate.cells().size(), expected);
        for (QLabel* cell : plate.cells()) {
            QVERIFY(cell != nullptr); // every sample thumbnail exists
            QVERIFY(!cell->pixmap().isNull());
        }
        QVERIFY(!built.isEmpty());
        // The first drawing is detailed: its texts, thumbnail and full drawing.
        const Drawing& first = SampleIndex().drawings[SampleIndex().classPlates.front()];
        QVERIFY(b.detailText()->toPlainText().contains(Text(first.name)));
        QTRY_VERIFY_WITH_TIMEOUT(!b.detailThumbnail()->pixmap().isNull(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!b.detailDrawing()->pixmap().isNull(), 30000);

        // The names plates: r x c thumbnails; a wider window takes more
        // columns and rebuilds the plate.
        s->window->resize(1300, 760);
        b.showPlateView(BrowserView::Names);
        QTRY_VERIFY_WITH_TIMEOUT(!plate.building(), 30000);
        const int narrow = plate.columnsForWidth();
        QCOMPARE(plate.itemCount(), static_cast<std::size_t>(6 * narrow));
        s->window->resize(2400, 900);
        QTRY_VERIFY(plate.columnsForWidth() > narrow);
        const int columns = plate.columnsForWidth();
        QTRY_COMPARE(plate.itemCount(), static_cast<std::size_t>(6 * columns));
        QTRY_VERIFY_WITH_TIMEOUT(!plate.building(), 30000);
        QVERIFY(!b.previousPlateButton()->isEnabled());
        if (b.nextPlateButton()->isEnabled()) {
            b.nextPlateButton()->click();
            QCOMPARE(b.plateNamesPanel()->view()->page(), 2);
            QTRY_VERIFY_WITH_TIMEOUT(!plate.building(), 30000);
        }

        // A name of a later plate: its plate is built and the name detailed.
        const int plateSize = 6 * columns;
        const int far = std::min<int>(static_cast<int>(SampleIndex().drawings.size()) - 1, 2 * plateSize + 1);
        emit b.plateNamesPanel()->nameList()->activated(far);
        QCOMPARE(b.plateNamesPanel()->view()->page(), far / plateSize + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!plate.building(), 30000);
        QCOMPARE(plate.itemCount() > 0, true);
        const Drawing& chosen = SampleIndex().drawings[static_cast<std::size_t>(far)];
        QTRY_VERIFY(b.detailText()->toPlainText().contains(Text(chosen.name)));

        b.showPages();
        QVERIFY(!b.platesActive());
    }

    // The index loads off the window thread; its steps arrive as signals
    // that move the loading bar: one a file, two for the names.
    void indexLoadingReportsItsSteps() {
        RegisterBrowserSettings settings;
        settings.server = common::LoadServerSettings(config_.path().toStdString());
        RegisterBrowser browser(settings);
        QSignalSpy steps(&browser, &RegisterBrowser::loadProgress);
        QSignalSpy loaded(&browser, &RegisterBrowser::indexLoaded);
        browser.loadIndex();
        QVERIFY(browser.loading());
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
        int total = 0;
        for (const QList<QVariant>& step : steps) {
            total += step.first().toInt();
        }
        QCOMPARE(steps.count(), 7);
        QCOMPARE(total, 8);
        QCOMPARE(browser.index().drawings.size(), SampleIndex().drawings.size());

        LoadingWindow window;
        LoadingAnimation expected = window.animation();
        expected.advance(2);
        connect(&browser, &RegisterBrowser::loadProgress, &window, &LoadingWindow::advance);
        emit browser.loadProgress(2);
        QCOMPARE(window.bar()->value(), expected.bar);
    }

    // Thumbnails arrive in any order; they are placed in list order, a wide
    // one takes two cells, and a failed one leaves its cell empty.
    void plateIsPlacedInListOrderWhateverTheArrivalOrder() {
        const int widths[] = {100, 0, 200, 100, 200, 90}; // 0: not on the server
        auto cancel = std::make_shared<std::atomic<bool>>(false);
        ImageFetcher fetcher(
            [&widths](const std::string& path) -> common::Fetched {
                const int item = path[path.size() - 5] - '0';
                // The first thumbnails answer last.
                QThread::msleep(static_cast<unsigned long>(60 - 10 * item));
                if (widths[item] == 0) {
                    return common::Fetched::Failure("introuvable");
                }
                return PngOfWidth(widths[item]);
            },
            cancel, 6);
        PlateView plate(fetcher);
        std::vector<PlateItem> items;
        for (int i = 0; i < 6; ++i) {
            items.push_back({"A01000000000" + std::to_string(i), QString::number(i)});
        }
        plate.build(items, 3, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!plate.building(), 10000);
        PlateLayout layout(3);
        for (int i = 0; i < 6; ++i) {
            const PlateCell cell = layout.place(widths[i]);
            QLabel* label = plate.cells()[static_cast<std::size_t>(i)];
            if (widths[i] == 0) {
                QVERIFY(label == nullptr);
                continue;
            }
            QVERIFY(label != nullptr);
            QCOMPARE(label->pos(), QPoint(cell.left, cell.top));
            QCOMPARE(label->toolTip(), QString::number(i));
        }
        QCOMPARE(plate.scrollRange(), layout.scrollRange(2));
    }
};

QTEST_MAIN(KorvandelTest)
#include "korvandel_test.moc"
