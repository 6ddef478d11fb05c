#pragma once

class QTabWidget;

namespace common {

// Hides every page's tab: the pages are then switched by code only.
void HideAllTabs(QTabWidget* pages);

} // namespace common
