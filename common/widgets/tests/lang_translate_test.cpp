/*
 * Tests the translation passes against a five-entry table. It covers which classes take captions
 * and which take hints, and how empty entries and failing lookups behave in the form pass and in
 * the action pass. It also covers the menu bar's "d" rule and the order LangApply runs in. Every
 * control starts with "design" texts, so an untouched one is easy to tell.
 */
#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace common;

namespace {

// Entry 0 is the program's name, 2 is empty, 3 has an accent.
const LangStrings kStrings = {"TRAMEL", "Fichier", "",
                              "\xC9"
                              "dition",
                              "Aide"};

template <typename W> W* add(QWidget* parent, const char* name, int tag, const QString& text = {}) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setProperty("tag", tag);
    // Classes without setText, such as QGroupBox and a plain QWidget, get only the name and the
    // tag.
    if constexpr (requires { w->setText(text); }) {
        w->setText(text);
    }
    return w;
}

QAction* action(QObject* parent, const char* name, int tag) {
    // Every action starts with the caption "design" and the tool tip "design hint"; its status tip
    // is left unset.
    auto* a = new QAction(QStringLiteral("design"), parent);
    a->setObjectName(QString::fromLatin1(name));
    a->setProperty("tag", tag);
    a->setToolTip(QStringLiteral("design hint"));
    return a;
}

} // namespace

class LangTranslateTest : public QObject {
    Q_OBJECT
private slots:
    void captionsOfEveryCaptionedClass() {
        QWidget form;
        auto* label = add<QLabel>(&form, "tsxc_lb", 1, "design");
        auto* button = add<QPushButton>(&form, "tsxc_bt", 3, "design");
        auto* check = add<QCheckBox>(&form, "tsxc_ck", 1, "design");
        auto* tool = add<QToolButton>(&form, "tsxc_img", 4, "design");
        auto* group = add<QGroupBox>(&form, "tsxc_gb", 1);
        group->setTitle(QStringLiteral("design"));
        auto* memo = add<QPlainTextEdit>(&form, "tsxc_memo", 1);
        memo->setPlainText(QStringLiteral("design\nsecond line"));
        auto* tabs = new QTabWidget(&form);
        auto* page = add<QWidget>(nullptr, "tsxc_page", 4);
        tabs->addTab(page, QStringLiteral("design"));
        auto* edit = add<QLineEdit>(&form, "tsxc_ed", 1, "design");
        auto* named0 = add<QLabel>(&form, "tsxc_zero", 0, "design");
        auto* untagged = new QLabel(QStringLiteral("design"), &form);
        untagged->setObjectName(QStringLiteral("tsxc_untagged"));
        auto* plain = add<QLabel>(&form, "lbPlain", 1, "design");

        LangTranslateForm(kStrings, &form);

        QCOMPARE(label->text(), QStringLiteral("Fichier"));
        QCOMPARE(button->text(), QStringLiteral("Édition"));
        QCOMPARE(check->text(), QStringLiteral("Fichier"));
        QCOMPARE(tool->text(), QStringLiteral("Aide"));
        QCOMPARE(group->title(), QStringLiteral("Fichier"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("Fichier\nsecond line"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Aide"));
        // QLineEdit has setText, but setCaption does not handle it and it is no tab page, so its
        // text stays.
        QCOMPARE(edit->text(), QStringLiteral("design")); // not a captioned class
        // Tag 0 and a missing tag both read as 0 and take entry 0, the program's name.
        QCOMPARE(named0->text(), QStringLiteral("TRAMEL"));
        QCOMPARE(untagged->text(), QStringLiteral("TRAMEL"));
        // Without a tsxc or tsxh prefix, the tag is ignored.
        QCOMPARE(plain->text(), QStringLiteral("design"));
    }

    void hintsOfAnyClassAndEmptyEntriesKeepTheDesign() {
        QWidget form;
        auto* edit = add<QLineEdit>(&form, "tsxh_ed", 1);
        auto* label = add<QLabel>(&form, "tsxh_lb", 3, "design");
        auto* empty = add<QLabel>(&form, "tsxc_empty", 2, "design");
        empty->setToolTip(QStringLiteral("design hint"));
        auto* emptyHint = add<QLabel>(&form, "tsxh_empty", 2);
        emptyHint->setToolTip(QStringLiteral("design hint"));

        LangTranslateForm(kStrings, &form);

        QCOMPARE(edit->toolTip(), QStringLiteral("Fichier"));
        QCOMPARE(label->toolTip(), QStringLiteral("Édition"));
        // A hint name changes only the tool tip, never the caption.
        QCOMPARE(label->text(), QStringLiteral("design"));
        // A tsxc control whose entry is empty (entry 2) keeps its caption.
        QCOMPARE(empty->text(), QStringLiteral("design"));
        QCOMPARE(emptyHint->toolTip(), QStringLiteral("design hint"));
    }

    void aFailingLookupEndsThePassSilently() {
        QWidget form;
        auto* before = add<QLabel>(&form, "tsxc_before", 1, "design");
        // Tag 99 lies past the five entries, so its lookup fails and the failure is caught inside
        // LangTranslateForm.
        add<QLabel>(&form, "tsxc_bad", 99, "design");
        auto* after = add<QLabel>(&form, "tsxc_after", 1, "design");
        auto* inner = new QWidget(&form); // a frame created later: visited after
        auto* nested = add<QLabel>(inner, "tsxc_nested", 1, "design");

        LangTranslateForm(kStrings, &form);

        QCOMPARE(before->text(), QStringLiteral("Fichier"));
        QCOMPARE(after->text(), QStringLiteral("design"));
        // findChildren reaches the widgets created after the failing label later, so the nested
        // label stays untouched as well.
        QCOMPARE(nested->text(), QStringLiteral("design"));
    }

    void nestedFramesAreTranslatedWithTheirWindow() {
        QWidget form;
        auto* frame = new QWidget(&form);
        auto* nested = add<QLabel>(frame, "tsxc_nested", 3, "design");
        LangTranslateForm(kStrings, &form);
        // findChildren searches recursively, so a label inside a child frame is reached from the
        // window.
        QCOMPARE(nested->text(), QStringLiteral("Édition"));
    }

    void actionsByTheFirstLetterOfTheirName() {
        QObject owner;
        auto* both = action(&owner, "unFH01_nw", 1);
        auto* captionOnly = action(&owner, "cAction", 3);
        auto* hintOnly = action(&owner, "hAction", 4);
        auto* internal = action(&owner, "xInternal", 0);
        // Its name starts with y, so the action is skipped even though its tag is valid.
        auto* other = action(&owner, "ynDAHO", 1);
        auto* emptied = action(&owner, "unAF01", 2);

        LangTranslateActions(kStrings, {both, captionOnly, hintOnly, internal, other, emptied});

        QCOMPARE(both->text(), QStringLiteral("Fichier"));
        QCOMPARE(both->toolTip(), QStringLiteral("Fichier"));
        QCOMPARE(both->statusTip(), QStringLiteral("Fichier"));
        QCOMPARE(captionOnly->text(), QStringLiteral("Édition"));
        // An action whose name starts with c keeps its design tool tip.
        QCOMPARE(captionOnly->toolTip(), QStringLiteral("design hint"));
        QCOMPARE(hintOnly->text(), QStringLiteral("design"));
        QCOMPARE(hintOnly->toolTip(), QStringLiteral("Aide"));
        // Tag 0 would resolve, but a name starting with x skips the action.
        QCOMPARE(internal->text(), QStringLiteral("design"));
        QCOMPARE(internal->toolTip(), QStringLiteral("design hint"));
        QCOMPARE(other->text(), QStringLiteral("design"));
        // Actions take even an empty entry.
        QCOMPARE(emptied->text(), QString());
        // Entry 2 is empty and is still written to both the text and the status tip.
        QCOMPARE(emptied->statusTip(), QString());
    }

    void aFailingActionLookupIsRaisedAfterTheActionsBeforeIt() {
        QObject owner;
        auto* first = action(&owner, "unA", 1);
        auto* bad = action(&owner, "unB", 99);
        auto* last = action(&owner, "unC", 1);
        QVERIFY_THROWS_EXCEPTION(LangLookupError, LangTranslateActions(kStrings, {first, bad, last}));
        QCOMPARE(first->text(), QStringLiteral("Fichier"));
        // The action after the failing one is never reached.
        QCOMPARE(last->text(), QStringLiteral("design"));
    }

    void menuBarItemsNamedWithDOnly() {
        QMenuBar bar;
        // The name and tag are set on the menu, not on its bar item's action, so the pass must
        // fall back to the menu.
        auto* file = bar.addMenu(QStringLiteral("design"));
        file->setObjectName(QStringLiteral("dFichier"));
        file->setProperty("tag", 1);
        auto* window = bar.addMenu(QStringLiteral("Fe&nêtre"));
        // Named x_FN: its tag would resolve, but without a leading d the item keeps its designed
        // text.
        window->setObjectName(QStringLiteral("x_FN"));
        window->setProperty("tag", 1);
        QAction* help = bar.addAction(QStringLiteral("design"));
        help->setObjectName(QStringLiteral("dAide"));
        // An action added directly, whose own name and tag are read without turning to a menu.
        help->setProperty("tag", 4);

        LangTranslateMenuBar(kStrings, &bar);

        QCOMPARE(file->title(), QStringLiteral("Fichier"));
        QCOMPARE(window->title(), QStringLiteral("Fe&nêtre"));
        QCOMPARE(help->text(), QStringLiteral("Aide"));
    }

    void applyRunsActionsThenMenusThenControls() {
        QWidget window;
        auto* label = add<QLabel>(&window, "tsxc_lb", 1, "design");
        QMenuBar bar;
        auto* menu = bar.addMenu(QStringLiteral("design"));
        menu->setObjectName(QStringLiteral("dMenu"));
        menu->setProperty("tag", 3);
        QObject owner;
        auto* main = action(&owner, "unMain", 1);
        auto* popup = action(&owner, "unPopup", 4);

        // The two action lists run first, then the bar, then the window's controls; each object
        // takes the entry of its own tag.
        LangApply(kStrings, {{main}, {popup}}, &bar, &window);
        QCOMPARE(main->text(), QStringLiteral("Fichier"));
        QCOMPARE(popup->text(), QStringLiteral("Aide"));
        QCOMPARE(menu->title(), QStringLiteral("Édition"));
        QCOMPARE(label->text(), QStringLiteral("Fichier"));

        // A failing action lookup reaches the caller before the controls are visited.
        label->setText(QStringLiteral("design"));
        auto* bad = action(&owner, "unBad", 99);
        // The failing list throws before LangTranslateForm runs, so the label that was reset to
        // "design" keeps that text.
        QVERIFY_THROWS_EXCEPTION(LangLookupError, LangApply(kStrings, {{bad}}, &bar, &window));
        QCOMPARE(label->text(), QStringLiteral("design"));
    }
};

QTEST_MAIN(LangTranslateTest)
#include "lang_translate_test.moc"
