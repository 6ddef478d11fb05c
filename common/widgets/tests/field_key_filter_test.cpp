/*
 * Checks FieldKeyFilter against a table of single key clicks, each on a fresh QLineEdit, comparing
 * the final text and the number of textEdited signals. A separate test checks that a read-only
 * field ignores typing. The rules come from NumberFieldKey, DigitKeyFilter and a local
 * letters-only rule.
 */
#include "common/widgets/field_key_filter.h"

#include "common/key_filters.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace common;

namespace {

// Two NumberFieldKey rules that differ only in the last argument; the table shows a replaced key
// becoming '1' with percentKey and '0' with sizeKey.
char percentKey(char key) {
    return NumberFieldKey(key, true, '1');
}

char sizeKey(char key) {
    return NumberFieldKey(key, true, '0');
}

// Keeps a to z and one byte above 127 and drops the rest, so a kept non-ASCII character can be
// tested.
char lettersOnly(char key) {
    return (key >= 'a' && key <= 'z') || static_cast<unsigned char>(key) == 0xE9 ? key : 0;
}

struct KeyCase {
    const char* what;
    FieldKeyFilter::Rule rule;
    FieldKeyFilter::WhenEmpty whenEmpty;
    QString before;
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    QString after;
    // Expected textEdited signals: one for a kept key typed by the field, one for a replacement
    // inserted by the filter, and one more for the 0 put into an empty W::Zero field.
    int editsReported;
};

} // namespace

class FieldKeyFilterTest : public QObject {
    Q_OBJECT
private slots:
    void typedKeysGoThroughTheRule() {
        using W = FieldKeyFilter::WhenEmpty;
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const KeyCase cases[] = {
            {"kept digit", percentKey, W::Nothing, "1", Qt::Key_5, "5", none, "15", 1},
            {"kept point", percentKey, W::Nothing, "1", Qt::Key_Period, ".", none, "1.", 1},
            {"letter replaced", percentKey, W::Nothing, "2", Qt::Key_A, "a", none, "21", 1},
            {"comma replaced", sizeKey, W::Nothing, "2", Qt::Key_Comma, ",", none, "20", 1},
            {"accent replaced", sizeKey, W::Nothing, "", Qt::Key_unknown, QStringLiteral("\u00E9"), none, "0",
             1},
            {"outside the code page", percentKey, W::Nothing, "", Qt::Key_unknown, QStringLiteral("\u4E00"),
             none, "1", 1},
            {"dropped", DigitKeyFilter, W::Nothing, "3", Qt::Key_Minus, "-", none, "3", 0},
            {"kept accent", lettersOnly, W::Nothing, "a", Qt::Key_unknown, QStringLiteral("\u00E9"), none,
             QStringLiteral("a\u00E9"), 1},
            {"zero before a key", sizeKey, W::Zero, "", Qt::Key_7, "7", none, "07", 2},
            {"zero before a replaced key", sizeKey, W::Zero, "", Qt::Key_X, "x", none, "00", 2},
            {"no zero when not empty", sizeKey, W::Zero, "4", Qt::Key_7, "7", none, "47", 1},
            {"backspace not filtered", sizeKey, W::Zero, "45", Qt::Key_Backspace, "\b", none, "4", 1},
            {"delete not filtered", sizeKey, W::Nothing, "45", Qt::Key_Delete, QStringLiteral("\u007F"), none,
             "45", 0},
            {"ctrl shortcut not filtered", sizeKey, W::Nothing, "45", Qt::Key_A, "a", Qt::ControlModifier,
             "45", 0},
            {"letter with alt replaced", sizeKey, W::Nothing, "45", Qt::Key_A, "a", Qt::AltModifier, "450",
             1},
        };
        for (const KeyCase& c : cases) {
            QLineEdit field(c.before);
            // The filter is owned by the field and freed with it at the end of the iteration.
            new FieldKeyFilter(&field, c.rule, c.whenEmpty);
            QSignalSpy edits(&field, &QLineEdit::textEdited);
            QTest::sendKeyEvent(QTest::Click, &field, c.key, c.text, c.modifiers);
            const QByteArray seen = QByteArray(c.what) + ": \"" + field.text().toUtf8() + "\", " +
                                    QByteArray::number(edits.count()) + " edits";
            // The message names the case and what was seen, because the loop stops at the first
            // failure.
            QVERIFY2(field.text() == c.after && edits.count() == c.editsReported, seen.constData());
        }
    }

    void readOnlyFieldTakesNothing() {
        QLineEdit field(QStringLiteral("12"));
        field.setReadOnly(true);
        new FieldKeyFilter(&field, sizeKey, FieldKeyFilter::WhenEmpty::Zero);
        QTest::keyClicks(&field, QStringLiteral("x5"));
        QCOMPARE(field.text(), QStringLiteral("12"));
    }
};

QTEST_MAIN(FieldKeyFilterTest)
#include "field_key_filter_test.moc"
