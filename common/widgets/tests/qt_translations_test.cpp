/*
 * Checks that InstallQtTranslations changes the texts in Qt's own dialogs. After each install, the
 * test builds a fresh message box and compares its standard button texts with the expected
 * translation. After an install that fails, it expects Qt's untranslated English texts. Installs
 * are made both by LanguageCode and by plain code strings. Cleanup goes back to "en" after every
 * test, so each test starts from the same state.
 */
#include "common/widgets/qt_translations.h"

#include "common/lang/language_names.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The texts of a message box's Yes, No and Cancel buttons, without their
// mnemonic marks.
QStringList standardButtonTexts() {
    // A new box is built on each call so that its buttons are created, and take their texts, under
    // whatever translation is installed at that moment.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        texts << box.button(which)->text().remove(QLatin1Char('&'));
    }
    return texts;
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs cleanup after every test function, so a translation installed by one test does
    // not carry into the next.
    void cleanup() { common::InstallQtTranslations("en"); }

    void messageBoxButtonsFollowTheLanguage() {
        QVERIFY(common::InstallQtTranslations(common::LanguageCode(0)));
        QCOMPARE(standardButtonTexts(), (QStringList{"Oui", "Non", "Annuler"}));
        // A switch replaces the translation rather than stacking on it.
        common::InstallQtTranslations(common::LanguageCode(1));
        QCOMPARE(standardButtonTexts(), (QStringList{"Yes", "No", "Cancel"}));
        QVERIFY(common::InstallQtTranslations(common::LanguageCode(3)));
        QCOMPARE(standardButtonTexts().at(2), QStringLiteral("Abbrechen"));
        QVERIFY(common::InstallQtTranslations("fr"));
        QCOMPARE(standardButtonTexts().at(1), QStringLiteral("Non"));
    }

    void aMissingTranslationLeavesQtsOwnTexts() {
        QVERIFY(common::InstallQtTranslations("fr"));
        QTemporaryDir empty;
        // Installing from an empty directory finds no file and returns false. As the next
        // comparison shows, it also drops the translation installed just before instead of keeping
        // it.
        QVERIFY(!common::InstallQtTranslations("fr", empty.path()));
        QCOMPARE(standardButtonTexts(), (QStringList{"Yes", "No", "Cancel"}));
        // An unknown code string and a LanguageCode the test expects to lack a translation both
        // report failure and leave the English texts in place.
        QVERIFY(!common::InstallQtTranslations("xx"));
        QVERIFY(!common::InstallQtTranslations(common::LanguageCode(99)));
        QCOMPARE(standardButtonTexts(), (QStringList{"Yes", "No", "Cancel"}));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
