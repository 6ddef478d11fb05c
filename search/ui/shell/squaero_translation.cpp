/*
 * Sorts each widget into a ControlKind by its Qt class, and chooses caption, hint or nothing from
 * its name prefix and that kind. TranslateSquaero first translates the actions, then every
 * descendant of the window, taking the entry from each control's "tag". A missing entry throws,
 * which is caught once around the whole pass, so the pass stops at the first gap. Controls after
 * that point keep their current text.
 */
#include "search/ui/shell/squaero_translation.h"

#include "common/widgets/lang_translate.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace search::ui {
namespace {

// A tab page's parent is the tab widget's inner stack, whose parent is the tab widget. The indexOf
// check rejects other children of that stack.
QTabWidget* OwningTabs(const QWidget* control) {
    // A tab sheet sits in the tab widget's inner stack.
    QWidget* stack = control->parentWidget();
    auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    // The const_cast is needed only because indexOf takes a non-const pointer.
    return tabs != nullptr && tabs->indexOf(const_cast<QWidget*>(control)) >= 0 ? tabs : nullptr;
}

// The static_casts rely on `kind` coming from KindOf for this same widget. Edit, ComboBox and
// Other get no caption.
void SetCaption(QWidget* control, ControlKind kind, const QString& text) {
    switch (kind) {
    case ControlKind::Label:
        static_cast<QLabel*>(control)->setText(text);
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
        static_cast<QAbstractButton*>(control)->setText(text);
        break;
    case ControlKind::Panel:
        static_cast<QGroupBox*>(control)->setTitle(text);
        break;
    case ControlKind::TabSheet:
        // A page no longer found in a tab widget is left unchanged.
        if (QTabWidget* tabs = OwningTabs(control)) {
            tabs->setTabText(tabs->indexOf(control), text);
        }
        break;
    default:
        break;
    }
}

} // namespace

TranslationTarget ControlTarget(std::string_view objectName, ControlKind kind) {
    // For example, "wcLangue" on a label gives Caption, while "wc" on an edit or combo box gives
    // None.
    if (objectName.starts_with("wc")) {
        switch (kind) {
        case ControlKind::Label:
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::TabSheet:
        case ControlKind::Panel:
            return TranslationTarget::Caption;
        default:
            return TranslationTarget::None;
        }
    }
    // Labels, tab sheets and panels named "wh…" get nothing. A name with neither prefix also gets
    // nothing.
    if (objectName.starts_with("wh")) {
        switch (kind) {
        case ControlKind::Edit:
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::ComboBox:
            return TranslationTarget::Hint;
        default:
            return TranslationTarget::None;
        }
    }
    return TranslationTarget::None;
}

std::string CriterionCaption(const std::string& entry) {
    return entry + " ... ";
}

ControlKind KindOf(const QWidget* control) {
    // Checked before QAbstractButton because a check box is also an abstract button; swapping the
    // checks would make every check box a Button.
    if (qobject_cast<const QCheckBox*>(control) != nullptr) {
        return ControlKind::CheckBox;
    }
    if (qobject_cast<const QAbstractButton*>(control) != nullptr) {
        return ControlKind::Button;
    }
    if (qobject_cast<const QLabel*>(control) != nullptr) {
        return ControlKind::Label;
    }
    if (qobject_cast<const QGroupBox*>(control) != nullptr) {
        return ControlKind::Panel;
    }
    if (qobject_cast<const QComboBox*>(control) != nullptr) {
        return ControlKind::ComboBox;
    }
    if (qobject_cast<const QLineEdit*>(control) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(control) != nullptr ||
        qobject_cast<const QTextEdit*>(control) != nullptr ||
        qobject_cast<const QAbstractSpinBox*>(control) != nullptr) {
        return ControlKind::Edit;
    }
    // Tested last, so only a tab page that matches none of the classes above counts as a TabSheet.
    if (OwningTabs(control) != nullptr) {
        return ControlKind::TabSheet;
    }
    return ControlKind::Other;
}

void TranslateSquaero(const common::LangStrings& strings, const QList<QAction*>& actions, QWidget* window) {
    try {
        common::LangTranslateActions(strings, actions);
        // findChildren is recursive, so controls nested inside pages and panels are included.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const ControlKind kind = KindOf(control);
            const TranslationTarget target = ControlTarget(control->objectName().toStdString(), kind);
            if (target == TranslationTarget::None) {
                continue;
            }
            // Throws LangLookupError when the tag's entry is missing, which ends the loop.
            const std::string& entry = common::LangEntry(strings, common::LangTag(control));
            // A hint goes to both the tooltip and the status bar tip.
            if (target == TranslationTarget::Hint) {
                control->setToolTip(common::LangQString(entry));
                control->setStatusTip(common::LangQString(entry));
            } else if (control->property("criterion").toBool()) {
                SetCaption(control, kind, common::LangQString(CriterionCaption(entry)));
            } else {
                SetCaption(control, kind, common::LangQString(entry));
            }
        }
    } catch (const common::LangLookupError&) {
        // The actions and controls not yet reached keep their texts.
    }
}

} // namespace search::ui
