// The actions of the command table, their toolbars and the menus.
#include "editor/ui/tfp.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace editor {
namespace {

QToolBar* toolbar(QWidget* parent, const char* name) {
    // Every toolbar is fixed in place and shows captions only, so what the user sees is the text
    // set by the translation pass.
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

// The window menu's commands keep their French captions in every language.
constexpr std::array<std::pair<const char*, const char*>, static_cast<int>(WindowCommand::Count)>
    kWindowCommands{{
        {"xFN_cascade", "&Cascade"},
        {"xFN_mosaiqueH", "Mosaïque &horizontale"},
        {"xFN_mosaiqueV", "Mosaïque &verticale"},
        {"xFN_reduire", "&Tout réduire"},
        {"xFN_reorganiser", "Tout ré&organiser"},
    }};

// The action of a twin pair that carries the handlers: the toolbar one.
ActionId primaryOf(const ActionSpec& spec) {
    // A spec with no toolbar place whose twin has one defers to that twin. In every other case,
    // including a pair where both or neither sit on a toolbar, the spec is its own primary.
    if (spec.toolbar == ToolbarPlace::None && Spec(spec.twin).toolbar != ToolbarPlace::None) {
        return spec.twin;
    }
    return spec.id;
}

} // namespace

void TFP::buildActions(ShellParts& parts) {
    parts.mainToolbar = toolbar(this, "toolBP");
    parts.secondaryToolbar = toolbar(this, "toolBB");
    parts.commandsToolbar = toolbar(this, "toolBC");
    // The vector is sized to the action count and filled by id, so parts.actions[id] finds each
    // action whatever order the table lists them in.
    parts.actions.resize(kActionCount);
    for (const ActionSpec& spec : ActionTable()) {
        auto* act = new QAction(this);
        act->setObjectName(QString::fromLatin1(spec.name.data(), static_cast<qsizetype>(spec.name.size())));
        // Tag and group are kept as dynamic properties, so they can be read from the action alone,
        // without its spec.
        act->setProperty("tag", spec.tag);
        act->setProperty("group", spec.group);
        // Until applyLanguage runs, the caption is the action's table name.
        act->setText(act->objectName());
        if (!spec.shortcut.empty()) {
            act->setShortcut(QKeySequence(
                QString::fromLatin1(spec.shortcut.data(), static_cast<qsizetype>(spec.shortcut.size()))));
        }
        // Anything that is not a plain command, toggles included, is checkable. keepTwinsInStep
        // relies on this to choose how to link a pair.
        act->setCheckable(spec.kind != ActionKind::Command);
        // Shown once a controller handles it.
        act->setVisible(false);
        parts.actions[static_cast<std::size_t>(spec.id)] = act;
        switch (spec.toolbar) {
        case ToolbarPlace::Main:
            parts.mainToolbar->addAction(act);
            break;
        case ToolbarPlace::Secondary:
            parts.secondaryToolbar->addAction(act);
            break;
        case ToolbarPlace::Commands:
            parts.commandsToolbar->addAction(act);
            break;
        case ToolbarPlace::None:
            break;
        }
        // Any change to an action, such as a controller making it visible, re-evaluates which
        // menus have visible entries.
        connect(act, &QAction::changed, this, &TFP::showMenusWithEntries);
    }
    // Toggles start on: every bar and panel is shown.
    for (const ActionSpec& spec : ActionTable()) {
        // Every action already has its changed connection by now, so each setChecked here calls
        // showMenusWithEntries, which returns at once while context_ is still null.
        if (spec.kind == ActionKind::Toggle) {
            parts.actions[static_cast<std::size_t>(spec.id)]->setChecked(true);
        }
    }
    // The window commands are not in the action table. They are made apart, captioned straight
    // from the French table and stored by index in windowCommands.
    for (std::size_t i = 0; i < kWindowCommands.size(); ++i) {
        auto* act = new QAction(QString::fromUtf8(kWindowCommands[i].second), this);
        act->setObjectName(QString::fromLatin1(kWindowCommands[i].first));
        parts.windowCommands[i] = act;
    }
}

void TFP::keepTwinsInStep(const ShellParts& parts) {
    for (const ActionSpec& spec : ActionTable()) {
        // Specs without a twin, and the primary of each pair, are skipped, so only the non-primary
        // side is wired to its primary.
        if (spec.twin == ActionId::Count || primaryOf(spec) == spec.id) {
            continue;
        }
        QAction* twin = parts.actions[static_cast<std::size_t>(spec.id)];
        QAction* primary = parts.actions[static_cast<std::size_t>(spec.twin)];
        // Triggering the twin sets the primary's state, and the primary's toggled signal echoes
        // back to the twin. setChecked emits no triggered, so the echo cannot loop.
        if (primary->isCheckable()) {
            connect(twin, &QAction::triggered, primary, &QAction::setChecked);
            connect(primary, &QAction::toggled, twin, &QAction::setChecked);
        } else {
            // A command twin simply triggers the primary, which carries the handlers.
            connect(twin, &QAction::triggered, primary, &QAction::trigger);
        }
    }
}

void TFP::buildMenus(ShellParts& parts) {
    QMenuBar* bar = menuBar();
    for (const MenuSpec& spec : MenuTable()) {
        const QString name = QString::fromLatin1(spec.name.data(), static_cast<qsizetype>(spec.name.size()));
        auto* menu = new QMenu(name, bar);
        menu->setObjectName(name);
        menu->setProperty("tag", spec.tag);
        menu->menuAction()->setProperty("tag", spec.tag);
        bar->addMenu(menu);
        // The menu named x_FN gets the window commands instead of its table items, and a French
        // title.
        if (spec.name == "x_FN") {
            menu->setTitle(QStringLiteral("Fe&nêtre"));
            for (QAction* command : parts.windowCommands) {
                menu->addAction(command);
            }
            parts.windowMenu = menu;
            continue;
        }
        for (const ActionId id : spec.items) {
            // ActionId::Count in a menu's items stands for a separator.
            if (id == ActionId::Count) {
                menu->addSeparator();
                continue;
            }
            // The recent-files submenu goes just before the quit entry and starts hidden.
            // applyLanguage retitles it from text 4.
            if (id == ActionId::unFH20_qu) {
                // The recent files sit above "Quitter"; the files controller fills and shows them.
                parts.recentFiles = menu->addMenu(QStringLiteral("Derniers fichiers ouverts"));
                parts.recentFiles->setObjectName(QStringLiteral("mnRecents"));
                parts.recentFiles->setProperty("tag", 4);
                parts.recentFiles->menuAction()->setVisible(false);
                menu->addSeparator();
            }
            menu->addAction(parts.actions[static_cast<std::size_t>(id)]);
        }
    }
    // When the table has no x_FN menu, one is appended at the end of the bar, so windowMenu is
    // never null afterwards.
    if (parts.windowMenu == nullptr) {
        parts.windowMenu = bar->addMenu(QStringLiteral("Fe&nêtre"));
        parts.windowMenu->setObjectName(QStringLiteral("x_FN"));
        for (QAction* command : parts.windowCommands) {
            parts.windowMenu->addAction(command);
        }
    }
    if (parts.recentFiles == nullptr) {
        // When no menu holds the quit entry, the recent-files menu is made outside the bar, so
        // recentFiles is never null afterwards either.
        parts.recentFiles = new QMenu(QStringLiteral("Derniers fichiers ouverts"), this);
        parts.recentFiles->setObjectName(QStringLiteral("mnRecents"));
    }
}

void TFP::showMenusWithEntries() {
    if (context_ == nullptr) {
        return;
    }
    for (QAction* item : menuBar()->actions()) {
        QMenu* menu = item->menu();
        // The window menu is left out and keeps its own visibility.
        if (menu == nullptr || menu == context_->parts().windowMenu) {
            continue;
        }
        bool any = false;
        for (const QAction* entry : menu->actions()) {
            // Separators don't count, so a menu that holds only separators and hidden actions is
            // hidden.
            any = any || (!entry->isSeparator() && entry->isVisible());
        }
        item->setVisible(any);
    }
}

void TFP::showToggleCaptions() {
    for (const ActionSpec& spec : ActionTable()) {
        if (spec.kind != ActionKind::Toggle || spec.offTag == 0) {
            continue;
        }
        QAction* act = action(spec.id);
        // A checked toggle shows the text of its tag and an unchecked one the text of its offTag.
        // For example, with tag 40 and offTag 41, unchecking switches the caption and tooltip to
        // text 41.
        const QString caption = context_->text(act->isChecked() ? spec.tag : spec.offTag);
        act->setText(caption);
        act->setToolTip(caption);
    }
}

} // namespace editor
