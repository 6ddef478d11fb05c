// The real window, offscreen: a folder of the sample drawings opened and
// stepped through, images saved in each format under the proposed names,
// a print to a PDF file, and the language switched.
#include "common/testing/pdf_pictures.h"
#include "viewer/samples/sample_drawings.h"
#include "viewer/ui/file_panel.h"
#include "viewer/ui/viewer_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

using namespace viewer;

// Each private slot is one test on its own window; initTestCase writes the samples once and
// cleanup resets the settings after every test, so a test never depends on another's saved
// choices.
class ViewerWindowTest : public QObject {
    Q_OBJECT

private:
    // Holds the sample drawings for every test; it and its files are removed when the test object
    // is destroyed.
    QTemporaryDir folder_;
    QTemporaryDir config_; // the settings file of the window's runs
    // Gathers every message the window would show the user, in order; tests clear it just before
    // the action they check and compare the whole list.
    QStringList told_;

    // A window on the samples folder with its messages captured.
    std::unique_ptr<ViewerWindow> makeWindow() {
        auto window = std::make_unique<ViewerWindow>(folder_.path());
        // With tell and askYesNo replaced, the run needs no one at the screen: messages land in
        // told_ and every yes/no question gets yes.
        window->tell = [this](const QString& text) { told_ << text; };
        window->askYesNo = [](const QString&) { return true; };
        // Shown, so checks such as isVisible() and the view's size see real values.
        window->show();
        return window;
    }

    static QString shownFile(const ViewerWindow& w) {
        // Only the file name is compared, so the checks do not depend on the temporary folder's
        // path.
        return QString::fromStdString(w.session().currentPath().filename().string());
    }

    static void openRow(ViewerWindow& w, int row) {
        // The open command comes first, so the list holds the folder's files and btCop opens the
        // selected row, as a user's click would.
        w.FICH_OuvrirTrace(true);
        w.findChild<QListWidget*>("flb")->setCurrentRow(row);
        w.findChild<QPushButton*>("btCop")->click();
    }

private slots:
    void initTestCase() {
        // The windows never read nor write the user's own settings.
        QVERIFY(config_.isValid());
        // Set before any window exists, so on Unix-like systems QSettings keeps its file under
        // config_.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        QVERIFY(folder_.isValid());
        // The row numbers used below come from this folder's listing: row 0 is bande, row 1
        // bordure, row 2 chevron, and the last of the five is devise.
        QVERIFY(samples::WriteSampleDrawings(folder_.path().toStdString()));
    }

    // Each test starts from the defaults, as on a first run.
    void cleanup() {
        // Removing and recreating the folder drops any settings file a test wrote, such as the
        // language and blur stored by remembersTheLanguageAndTheBlurBetweenRuns.
        QDir(config_.path()).removeRecursively();
        QDir().mkpath(config_.path());
        told_.clear();
    }

    void startsCentredInFrench() {
        auto w = makeWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("TRAMEL Visuel"));
        QCOMPARE(w->size(), QSize(890, 636));
        QCOMPARE(w->minimumSize(), QSize(380, 420));
        QCOMPARE(w->findChild<QAction*>("unPar")->text(), QStringLiteral("Paramètes"));
    }

    void opensAndStepsThroughTheFolderWithWrapping() {
        auto w = makeWindow();
        w->FICH_OuvrirTrace(true);
        auto* list = w->findChild<QListWidget*>("flb");
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->item(0)->text(), QStringLiteral("bande.vtg"));
        openRow(*w, 0);
        QVERIFY(w->session().available());
        QVERIFY(w->windowTitle().startsWith("TRAMEL Visuel - Us.Mem.: "));
        QVERIFY(w->windowTitle().endsWith("/bande.vtg"));
        // Opening a drawing hides the file panel.
        QVERIFY(!w->findChild<QWidget*>("pnGEST")->isVisible());
        // The view is the view's size, hatched around the bordered drawing.
        QCOMPARE(w->viewPicture().size(), w->findChild<QWidget*>("imVue")->size());

        w->FICH_Preced(); // wraps to the last
        QCOMPARE(shownFile(*w), QStringLiteral("devise.vtg"));
        w->FICH_Suivant(); // wraps to the first
        QCOMPARE(shownFile(*w), QStringLiteral("bande.vtg"));
        w->FICH_Suivant();
        QCOMPARE(shownFile(*w), QStringLiteral("bordure.vtg"));

        w->FICH_Fermer();
        QVERIFY(!w->session().available());
        // After closing, the view holds only its 1×1 picture.
        QCOMPARE(w->viewPicture().size(), QSize(1, 1));
        QVERIFY(w->windowTitle().startsWith("TRAMEL Visuel - Us.Mem.: "));
        QVERIFY(!w->windowTitle().contains(".vtg"));

        // The list is read again: no selection; next re-selects the last
        // opened file (bande, opened from the list) and moves on from it.
        w->FICH_OuvrirTrace(true);
        w->FICH_Preced();
        QVERIFY(!w->session().available());
        w->FICH_Suivant();
        QCOMPARE(shownFile(*w), QStringLiteral("bordure.vtg"));
    }

    void savesUnderTheProposedNameInEachFormat() {
        auto w = makeWindow();
        QTemporaryDir images;
        w->FICH_EnregDessin(true); // no drawing yet: the panel does not open
        QVERIFY(!w->findChild<QAction*>("unEnr")->isChecked());
        openRow(*w, 2); // chevron.vtg
        w->FICH_EnregDessin(true);
        QCOMPARE(w->windowTitle(), QStringLiteral("TRAMEL Visuel - Enregistrer l'image"));
        // Saves go to this folder, so each check below reads the written file from images.
        w->chooseFolder(images.path());
        auto* name = w->findChild<QLineEdit*>("edNF");
        auto* formats = w->findChild<FilePanel*>("pnGEST")->formats;
        auto* save = w->findChild<QPushButton*>("btCop");
        QCOMPARE(save->text(), QStringLiteral("Enregistrer"));
        w->findChild<QLineEdit*>("edEnrPC")->setText("50");
        // setText does not emit textEdited, so the signal is sent by hand to make the window
        // recompute the sizes as if the value had been typed.
        emit w->findChild<QLineEdit*>("edEnrPC")->textEdited("50");
        const int sl = w->findChild<QLineEdit*>("edEnrSL")->text().toInt();
        const int sh = w->findChild<QLineEdit*>("edEnrSH")->text().toInt();
        // Fifty percent must give half the width in whole pixels: for a width of 801, 400.
        QCOMPARE(sl, w->session().finalImage().width() / 2);

        const struct {
            int id;
            const char* file;
        } formatsToTry[] = {
            {0, "image chevron 1.bmp"}, {1, "image chevron 1.jpg"}, {2, "image chevron 1.gif"}};
        for (const auto& f : formatsToTry) {
            // Each format proposes "image chevron 1", because no file of that format has been
            // written yet.
            formats->button(f.id)->click();
            QCOMPARE(name->text(), QStringLiteral("image chevron 1"));
            told_.clear();
            save->click();
            QCOMPARE(told_, QStringList{QStringLiteral("Opération effectuée.")});
            const QImage written(images.filePath(f.file));
            QVERIFY2(!written.isNull(), f.file);
            // The file is 20 pixels larger than the output fields each way: for 400 by 300, 420 by
            // 320.
            QCOMPARE(written.size(), QSize(sl + 20, sh + 20));
            // A save empties the name, so the next format click proposes a fresh one.
            QVERIFY(name->text().isEmpty());
        }
        formats->button(0)->click();
        // Back on BMP, the next free number is 2, since "image chevron 1.bmp" now exists.
        QCOMPARE(name->text(), QStringLiteral("image chevron 2"));
        // A typed name is filtered and given the format's extension.
        name->setText("lion/bleu?.BMP");
        save->click();
        QVERIFY(QFileInfo::exists(images.filePath("lionbleu.bmp")));
        // Both characters are filtered out, leaving no name, and the button must then be disabled.
        name->setText("??");
        save->click();
        QVERIFY(!save->isEnabled());
    }

    void typedKeysFollowEachFieldsRule() {
        auto w = makeWindow();
        openRow(*w, 2);
        w->FICH_EnregDessin(true);
        const struct {
            const char* field;
            QString typed;
            QString entered;
        } fields[] = {
            {"edEnrSL", "5.x", "500"},
            {"edEnrPC", "5x", "51"},
            {"edNF", QStringLiteral("a-\u00E9!b"), "a-b"},
        };
        for (const auto& f : fields) {
            auto* field = w->findChild<QLineEdit*>(f.field);
            field->clear();
            for (const QChar c : f.typed) {
                // Key_unknown with the character as text drives the filters by the key's text
                // alone.
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
            QCOMPARE(field->text(), f.entered);
        }
        // The replaced key counts as typed: the sizes follow the percentage.
        QCOMPARE(w->findChild<QLineEdit*>("edEnrSL")->text().toInt(),
                 w->session().finalImage().width() * 51 / 100);
    }

    void printsToPdfAtThePlaceAndSizeOfThePage() {
        auto w = makeWindow();
        openRow(*w, 1); // bordure.vtg
        QTemporaryDir out;
        const QString pdf = out.filePath("page.pdf");
        // The printer dialog is replaced: output goes to a PDF file at 300 dpi on A4 with no
        // margins.
        w->askPrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(300);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(0, 0, 0, 0));
            return true;
        };
        w->FICH_ImprimDessin(true);
        QCOMPARE(w->windowTitle(), QStringLiteral("TRAMEL Visuel - Imprimer l'image"));
        const int sl = w->findChild<QLineEdit*>("edImpSL")->text().toInt();
        const int sh = w->findChild<QLineEdit*>("edImpSH")->text().toInt();
        w->findChild<QPushButton*>("tsxc_btImp")->click();
        const auto pictures = PdfPictures(pdf);
        QCOMPARE(pictures.size(), size_t(1));
        // Ratio 3 and margins of 150 screen pixels: 450 printer pixels at 300 dpi = 108 points.
        QCOMPARE(pictures[0].pixels, QSize(sl * 3, sh * 3));
        // PDF positions are in points, 72 to the inch, so one printer pixel at 300 dpi is 0.24
        // point.
        const double points = 72.0 / 300;
        // Half a point of tolerance absorbs rounding in placement.
        QVERIFY(qAbs(pictures[0].placed.x() - 450 * points) < 0.5);
        QVERIFY(qAbs(pictures[0].placed.y() - 450 * points) < 0.5);
        QVERIFY(qAbs(pictures[0].placed.width() - sl * 3 * points) < 0.5);
        QVERIFY(qAbs(pictures[0].placed.height() - sh * 3 * points) < 0.5);

        // Full page: as wide as the page between the margins, centred.
        QFile::remove(pdf);
        // With the full page box checked, the same print must fill the page width between the
        // margins.
        w->findChild<QCheckBox*>("tsxc_ckPP")->setChecked(true);
        w->findChild<QPushButton*>("tsxc_btImp")->click();
        const auto full = PdfPictures(pdf);
        QCOMPARE(full.size(), size_t(1));
        // A4 at 300 dpi is 2480 pixels wide, give or take the printer's rounding.
        QVERIFY(qAbs(full[0].pixels.width() - (2480 - 900)) <= 1);
        // The page centre is 1240 pixels across, 297.6 points, and 1754 pixels down, 420.96
        // points, with A4 3508 pixels high at 300 dpi.
        QVERIFY(qAbs(full[0].placed.center().x() - 2480 / 2.0 * points) < 0.5);
        QVERIFY(qAbs(full[0].placed.center().y() - 3508 / 2.0 * points) < 0.5);
    }

    void sizesStartAtOneHundredPercent() {
        auto w = makeWindow();
        openRow(*w, 2);
        const QImage& f = w->session().finalImage();
        // The save and print panels both start at 100 percent, with output sizes equal to the
        // final image's.
        for (const char* list : {"cbEnrPC", "cbImpPC"}) {
            QCOMPARE(w->findChild<QComboBox*>(list)->currentText(), QStringLiteral("100"));
        }
        for (const char* pc : {"edEnrPC", "edImpPC"}) {
            QCOMPARE(w->findChild<QLineEdit*>(pc)->text(), QStringLiteral("100"));
        }
        for (const char* sl : {"edEnrSL", "edImpSL"}) {
            QCOMPARE(w->findChild<QLineEdit*>(sl)->text().toInt(), f.width());
        }
        for (const char* sh : {"edEnrSH", "edImpSH"}) {
            QCOMPARE(w->findChild<QLineEdit*>(sh)->text().toInt(), f.height());
        }
    }

    void aSizeThatLeavesNoPictureIsRefused() {
        auto w = makeWindow();
        openRow(*w, 2);
        QTemporaryDir images;
        bool printerAsked = false;
        w->askPrinter = [&](QPrinter&) {
            printerAsked = true;
            return false;
        };
        const struct {
            const char* width;
            const char* height;
        } sizes[] = {{"0", "50"}, {"50", "0"}, {"0", "0"}, {"-3", "50"}};
        for (const auto& size : sizes) {
            // The save panel is opened again in each round, before its fields are set.
            w->FICH_EnregDessin(true);
            w->chooseFolder(images.path());
            w->findChild<QLineEdit*>("edEnrSL")->setText(size.width);
            w->findChild<QLineEdit*>("edEnrSH")->setText(size.height);
            told_.clear();
            w->findChild<QPushButton*>("btCop")->click();
            QCOMPARE(told_, QStringList{QStringLiteral("Erreur de saisie.")});
            // A refused save writes nothing into the folder.
            QVERIFY(QDir(images.path()).isEmpty());

            w->FICH_ImprimDessin(true);
            w->findChild<QLineEdit*>("edImpSL")->setText(size.width);
            w->findChild<QLineEdit*>("edImpSH")->setText(size.height);
            told_.clear();
            w->findChild<QPushButton*>("tsxc_btImp")->click();
            QCOMPARE(told_, QStringList{QStringLiteral("Erreur de saisie.")});
            // The size is refused before the printer is asked for, so the replaced dialog is never
            // called.
            QVERIFY(!printerAsked);
        }
    }

    void aDrawingThatCannotBeReadSaysSoAndCannotBeSavedOrPrinted() {
        QTemporaryDir broken;
        for (const char* name : {"casse.vtg", "vide.vtg"}) {
            QFile file(broken.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One file gets a few bytes and the other stays empty, so neither holds a readable
            // drawing.
            file.write(QByteArray(name).startsWith("casse") ? "8<1\xA4x\xA4>\r\n" : "");
        }
        auto w = makeWindow();
        w->FICH_OuvrirTrace(true);
        w->chooseFolder(broken.path());
        for (int row : {0, 1}) {
            told_.clear();
            openRow(*w, row);
            // The listing puts casse before vide, so row 0 is casse and row 1 vide.
            const QString name = row == 0 ? QStringLiteral("casse.vtg") : QStringLiteral("vide.vtg");
            QCOMPARE(told_.size(), 1);
            // The single message starts with the file name and " : " and says the file is not
            // readable.
            QVERIFY2(told_[0].startsWith(name + " : ") && told_[0].contains("lisible"), qPrintable(told_[0]));
            QVERIFY(!w->windowTitle().contains(name));
            QVERIFY(!w->session().available());
            w->FICH_EnregDessin(true);
            // With no drawing shown, the save panel does not open and the print button stays
            // disabled.
            QVERIFY(!w->findChild<QAction*>("unEnr")->isChecked());
            w->FICH_ImprimDessin(true);
            QVERIFY(!w->findChild<QPushButton*>("tsxc_btImp")->isEnabled());
        }
    }

    void everyToolbarButtonHasATooltip() {
        auto w = makeWindow();
        auto* toolbar = w->findChild<QToolBar*>("tbCommandes");
        // Checked in both French and English.
        for (int language : {0, 1}) {
            w->ANEX_LangChange(language);
            for (QAction* action : toolbar->actions()) {
                const QWidget* button = toolbar->widgetForAction(action);
                QVERIFY2(!button->toolTip().isEmpty(), qPrintable(action->objectName()));
                // Each toolbar button's tooltip is its action's text.
                QCOMPARE(button->toolTip(), action->text());
            }
        }
    }

    void keysOpenSaveAndPrintAndStepThroughTheFolder() {
        auto w = makeWindow();
        // Shortcuts reach only the active window, so the test waits until it is active.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(w->findChild<QAction*>("unOuv")->isChecked());
        openRow(*w, 0); // bande.vtg
        // Focus goes back to the window, so the arrow keys step through drawings instead of moving
        // in the list.
        w->setFocus();
        const struct {
            Qt::Key key;
            const char* shown;
        } steps[] = {{Qt::Key_Right, "bordure.vtg"}, {Qt::Key_PageDown, "chevron.vtg"},
                     {Qt::Key_Left, "bordure.vtg"},  {Qt::Key_PageUp, "bande.vtg"},
                     {Qt::Key_Up, "devise.vtg"},     {Qt::Key_Down, "bande.vtg"}};
        // Right and PageDown go to the next file, Left and PageUp to the previous; Up from bande
        // wraps to devise and Down wraps back to bande.
        for (const auto& step : steps) {
            QTest::keyClick(w.get(), step.key);
            QCOMPARE(shownFile(*w), QString::fromLatin1(step.shown));
        }
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(w->findChild<QAction*>("unEnr")->isChecked());
        // An edit field keeps its arrows: the drawing stays.
        auto* name = w->findChild<QLineEdit*>("edNF");
        name->setText("abc");
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Left);
        // Left moves the cursor from the end, 3, to 2.
        QCOMPARE(name->cursorPosition(), 2);
        QTest::keyClick(name, Qt::Key_PageDown);
        // PageDown inside the field does not change the drawing.
        QCOMPARE(shownFile(*w), QStringLiteral("bande.vtg"));
        QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->findChild<QAction*>("unImp")->isChecked());
    }

    void remembersTheLanguageAndTheBlurBetweenRuns() {
        {
            // The first window is destroyed before the second is made, so the second sees only
            // what was stored between them.
            auto w = makeWindow();
            w->ANEX_LangChange(1);
            auto* blur = w->findChild<QComboBox*>("cbPreFlou");
            blur->setCurrentIndex(4);
            // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's
            // choice would send it.
            emit blur->activated(4);
        }
        auto w = makeWindow();
        QCOMPARE(w->language(), 1);
        QCOMPARE(w->findChild<QComboBox*>("cbLG")->currentIndex(), 1);
        QCOMPARE(w->findChild<QAction*>("unOuv")->text(), QStringLiteral("Open (.vtg)"));
        // Index 4 of the blur list carries the value 5.
        QCOMPARE(w->findChild<QComboBox*>("cbPreFlou")->currentData().toInt(), 5);
    }

    void qtsOwnButtonsSpeakTheChosenLanguage() {
        auto w = makeWindow();
        const auto noText = [] {
            // A fresh message box each time, so the No text comes from whatever translation is
            // loaded now; the '&' of the shortcut is removed.
            QMessageBox box;
            box.setStandardButtons(QMessageBox::No);
            return box.button(QMessageBox::No)->text().remove('&');
        };
        QCOMPARE(noText(), QStringLiteral("Non"));
        w->ANEX_LangChange(1);
        QCOMPARE(noText(), QStringLiteral("No"));
        w->ANEX_LangChange(0);
        QCOMPARE(noText(), QStringLiteral("Non"));
    }

    void theFolderTreeOpensAtTheFolderAndTakesTheKeyboard() {
        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkdir("sous"));
        auto w = makeWindow();
        w->FICH_OuvrirTrace(true);
        auto* tree = w->findChild<QTreeView*>("dlb");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        const QModelIndex shown = model->index(folder_.path());
        QCOMPARE(tree->currentIndex(), shown);
        // Every ancestor of the folder must be expanded so the folder is visible in the tree.
        for (QModelIndex up = shown.parent(); up.isValid(); up = up.parent()) {
            QVERIFY2(tree->isExpanded(up), qPrintable(model->filePath(up)));
        }
        // Enter on the current folder of the tree reads it, as a click does.
        w->chooseFolder(other.path());
        // The other folder holds only a subfolder, so the list is empty.
        QCOMPARE(w->findChild<QListWidget*>("flb")->count(), 0);
        tree->setCurrentIndex(model->index(folder_.path()));
        tree->setFocus();
        // Enter fires activated on the tree, which chooses the folder as a click does.
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(w->openFolder(), folder_.path());
        QCOMPARE(w->findChild<QListWidget*>("flb")->count(), 5);
    }

    void switchesTheLanguage() {
        auto w = makeWindow();
        w->FICH_Parametres(true);
        QCOMPARE(w->windowTitle(), QStringLiteral("TRAMEL Visuel - Paramètes"));
        w->ANEX_LangChange(1);
        QCOMPARE(w->windowTitle(), QStringLiteral("TRAMEL Visuel - Settings"));
        QCOMPARE(w->findChild<QAction*>("unOuv")->text(), QStringLiteral("Open (.vtg)"));
        QCOMPARE(w->findChild<QAction*>("unSui")->toolTip(), QStringLiteral("Next Image"));
        QCOMPARE(w->findChild<QPushButton*>("tsxc_btImp")->text(), QStringLiteral("Print"));
        QCOMPARE(w->findChild<QLabel*>("tsxc_lbCF")->text(), QStringLiteral("Coefficient of blurring"));
        // This label keeps the same text after switching to English.
        QCOMPARE(w->findChild<QLabel*>("lb61")->text(), QStringLiteral("Rapport (dpi) Ecran / Imprimante"));
        // Language 3 gives German.
        w->ANEX_LangChange(3);
        QCOMPARE(w->findChild<QAction*>("unQui")->text(), QStringLiteral("Beenden"));
        w->ANEX_LangChange(0);
        QCOMPARE(w->findChild<QAction*>("unOuv")->text(), QStringLiteral("Ouvrir un dessin (.vtg)"));
        // Back in French, the open button reads "Ouvrir" again.
        QCOMPARE(w->findChild<QPushButton*>("btCop")->text(), QStringLiteral("Ouvrir"));
    }
};

QTEST_MAIN(ViewerWindowTest)
#include "viewer_window_test.moc"
