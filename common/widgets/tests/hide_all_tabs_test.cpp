/*
 * Verifies that after HideAllTabs the tab bar is hidden, while setCurrentWidget still shows the
 * chosen page and hides the other.
 */
#include "common/widgets/hide_all_tabs.h"

#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

class HideAllTabsTest : public QObject {
    Q_OBJECT
private slots:
    void tabsHiddenPagesStillSwitchedByCode() {
        QTabWidget pages;
        auto* first = new QWidget;
        auto* second = new QWidget;
        pages.addTab(first, QStringLiteral("un"));
        pages.addTab(second, QStringLiteral("deux"));
        common::HideAllTabs(&pages);
        // Shown before checking, since isVisible is false for any widget whose window is not
        // shown.
        pages.show();
        QVERIFY(!pages.tabBar()->isVisible());
        pages.setCurrentWidget(second);
        QVERIFY(second->isVisible());
        QVERIFY(!first->isVisible());
    }
};

QTEST_MAIN(HideAllTabsTest)
#include "hide_all_tabs_test.moc"
