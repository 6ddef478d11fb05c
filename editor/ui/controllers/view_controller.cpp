/*
 * Connects the view toggles and the window-menu commands to the shell's parts. Each toggle shows
 * or hides a toolbar pair, the main toolbar or the side panel. Cascading is left to QMdiArea.
 * Tiling and arranging minimised windows are computed here over the sub-windows in creation order.
 */
#include "editor/ui/controllers/view_controller.h"

#include "editor/ui/tfev.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

namespace editor {

ViewController::ViewController(EditorContext& context) : Controller(context) {
    const ShellParts& parts = context.parts();
    // The lambdas hold a reference into the context's parts, which must outlive this controller's
    // connections.
    handleToggle(ActionId::unAF01_pr, [&parts](bool shown) { parts.mainToolbar->setVisible(shown); });
    handleToggle(ActionId::unAF02_an, [&parts](bool shown) {
        parts.secondaryToolbar->setVisible(shown);
        parts.commandsToolbar->setVisible(shown);
    });
    handleToggle(ActionId::unAF09_pn, [this](bool shown) { showSidePanel(shown); });

    QMdiArea* mdi = parts.mdi;
    connect(context.windowCommand(WindowCommand::Cascade), &QAction::triggered, mdi,
            &QMdiArea::cascadeSubWindows);
    connect(context.windowCommand(WindowCommand::TileHorizontal), &QAction::triggered, this,
            [this] { tile(Qt::Horizontal); });
    connect(context.windowCommand(WindowCommand::TileVertical), &QAction::triggered, this,
            [this] { tile(Qt::Vertical); });
    connect(context.windowCommand(WindowCommand::MinimiseAll), &QAction::triggered, this,
            &ViewController::minimiseAll);
    connect(context.windowCommand(WindowCommand::Arrange), &QAction::triggered, this,
            &ViewController::arrangeIcons);
}

void ViewController::showSidePanel(bool shown) {
    context().parts().sidePanel->setVisible(shown);
    // The drawing area changed size: the picture is centred again.
    if (TFEV* drawing = context().activeDrawing()) {
        drawing->redraw();
    }
}

// Minimised windows are left out. For each window, both edges are computed from i/n on the full
// size, so integer rounding never leaves a gap. With a height of 100 and 3 windows, the tops are
// 0, 33 and 66, and the heights are 33, 33 and 34.
void ViewController::tile(Qt::Orientation rows) {
    QMdiArea* mdi = context().parts().mdi;
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized()) {
            windows.append(sub);
        }
    }
    if (windows.isEmpty()) {
        return;
    }
    const QRect area = mdi->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        // showNormal first brings a maximised window back, so the geometry set next applies to it.
        windows[i]->showNormal();
        if (rows == Qt::Horizontal) {
            const int top = area.height() * i / n;
            windows[i]->setGeometry(0, top, area.width(), area.height() * (i + 1) / n - top);
        } else {
            const int left = area.width() * i / n;
            windows[i]->setGeometry(left, 0, area.width() * (i + 1) / n - left, area.height());
        }
    }
}

void ViewController::minimiseAll() {
    for (QMdiSubWindow* sub : context().parts().mdi->subWindowList()) {
        sub->showMinimized();
    }
}

// Minimised windows are placed left to right along the viewport's bottom edge, each after the
// previous window's width. Other windows keep their places.
void ViewController::arrangeIcons() {
    QMdiArea* mdi = context().parts().mdi;
    int left = 0;
    for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isMinimized()) {
            sub->move(left, mdi->viewport()->height() - sub->height());
            left += sub->width();
        }
    }
}

} // namespace editor
