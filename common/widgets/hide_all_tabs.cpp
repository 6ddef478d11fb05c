/*
 * Hides only the tab bar; the pages and page switching stay.
 */
#include "common/widgets/hide_all_tabs.h"

#include <QTabBar>
#include <QTabWidget>

namespace common {

void HideAllTabs(QTabWidget* pages) {
    pages->tabBar()->hide();
}

} // namespace common
