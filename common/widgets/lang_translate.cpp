/*
 * Replaces the texts of controls, action lists and menu bar items with entries from a LangStrings
 * table. Each entry is looked up through LangEntry by the object's "tag" property and decoded from
 * Windows-1252. The object's name decides whether the caption, the hint or nothing changes.
 * setCaption chooses the text setter by class and falls back to setPageCaption for tab and tool
 * box pages. setHint writes both the tool tip and the status tip. LangApply runs the action lists,
 * the menu bar and the form in that order, and only the form pass catches LangLookupError.
 */
#include "common/widgets/lang_translate.h"

#include "common/cp1252.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QVariant>

namespace common {
namespace {

// Sets the tab text of a page of a tab widget (whose pages sit in an inner
// stacked widget) or the item text of a page of a tool box (whose pages sit in
// scroll areas). Returns false when the control is no such page.
bool setPageCaption(QWidget* page, const QString& text) {
    QWidget* up = page->parentWidget();
    // Only three ancestors are checked: a tab page sits under the tab widget's inner stack, and a
    // tool box page sits under a scroll area's viewport and the scroll area itself.
    for (int level = 0; level < 3 && up != nullptr; ++level, up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up); tabs != nullptr && tabs->indexOf(page) >= 0) {
            tabs->setTabText(tabs->indexOf(page), text);
            return true;
        }
        if (auto* box = qobject_cast<QToolBox*>(up); box != nullptr && box->indexOf(page) >= 0) {
            box->setItemText(box->indexOf(page), text);
            return true;
        }
    }
    return false;
}

QString replaceFirstLine(const QString& text, const QString& line) {
    // split always returns at least one element, so lines[0] exists even for an empty text; the
    // later lines are kept unchanged.
    QStringList lines = text.split(QLatin1Char('\n'));
    lines[0] = line;
    return lines.join(QLatin1Char('\n'));
}

void setCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(replaceFirstLine(memo->toPlainText(), text));
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->setPlainText(replaceFirstLine(rich->toPlainText(), text));
    } else {
        // Any other class, such as a line edit, changes only when it is a page of a tab widget or
        // tool box; otherwise nothing happens.
        setPageCaption(control, text);
    }
}

void setHint(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setToolTip(text);
        action->setStatusTip(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setToolTip(text);
        widget->setStatusTip(text);
    }
}

} // namespace

QString LangQString(std::string_view cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

int LangTag(const QObject* object) {
    const QVariant tag = object->property("tag");
    return tag.isValid() ? tag.toInt() : 0;
}

void LangTranslateForm(const LangStrings& strings, QWidget* owner) {
    try {
        for (QWidget* control : owner->findChildren<QWidget*>()) {
            const QString prefix = control->objectName().left(4);
            const bool caption = prefix == QLatin1String("tsxc");
            if (!caption && prefix != QLatin1String("tsxh")) {
                continue;
            }
            const std::string& entry = LangEntry(strings, LangTag(control));
            // An empty entry is skipped, so the designed caption or hint stays.
            if (entry.empty()) {
                continue;
            }
            if (caption) {
                setCaption(control, LangQString(entry));
            } else {
                setHint(control, LangQString(entry));
            }
        }
    } catch (const LangLookupError&) {
        // The remaining controls keep their texts.
    }
}

void LangTranslateActions(const LangStrings& strings, const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        const QString name = action->objectName();
        const QChar first = name.isEmpty() ? QChar() : name.at(0);
        if (first == QLatin1Char('x') || first == QLatin1Char('y')) {
            continue;
        }
        // Unlike the form pass, an empty entry is applied here, and a LangLookupError leaves with
        // the earlier actions already changed.
        const QString text = LangQString(LangEntry(strings, LangTag(action)));
        if (first != QLatin1Char('h')) {
            action->setText(text);
        }
        if (first != QLatin1Char('c')) {
            setHint(action, text);
        }
    }
}

void LangTranslateMenuBar(const LangStrings& strings, QMenuBar* menuBar) {
    for (QAction* item : menuBar->actions()) {
        const QObject* named = item;
        // An unnamed action that opens a menu takes the menu's name instead.
        if (item->objectName().isEmpty() && item->menu() != nullptr) {
            named = item->menu();
        }
        if (!named->objectName().startsWith(QLatin1Char('d'))) {
            continue;
        }
        const QVariant own = item->property("tag");
        // The action's own tag wins over the menu's; for example, an untagged action under a menu
        // "dFichier" tagged 1 gets entry 1.
        const int tag = own.isValid() ? own.toInt() : LangTag(named);
        item->setText(LangQString(LangEntry(strings, tag)));
    }
}

void LangApply(const LangStrings& strings, const std::vector<QList<QAction*>>& actionLists, QMenuBar* menuBar,
               QWidget* window) {
    for (const auto& actions : actionLists) {
        LangTranslateActions(strings, actions);
    }
    if (menuBar != nullptr) {
        LangTranslateMenuBar(strings, menuBar);
    }
    if (window != nullptr) {
        LangTranslateForm(strings, window);
    }
}

} // namespace common
