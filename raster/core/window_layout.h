#pragma once
// Where a new document window goes in the main window's client area, and its
// size: windows cascade 22 pixels apart and fit the free area beside the
// right-hand panel.

#include <QRect>

namespace raster {

struct ClientArea {
    int width = 0;
    int height = 0;
    int rightPanelWidth = 0;
};

// The window's rectangle for an image of W x H with `cascadeIndex` documents
// open when the opening started.
QRect ChildWindowGeometry(int cascadeIndex, int imageWidth, int imageHeight, const ClientArea& client);

} // namespace raster
