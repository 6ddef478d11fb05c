/*
 * The base controller is parented to the context, so Qt deletes it with the context; handle wires
 * an action's triggered signal to a stored handler.
 */
#include "raster/ui/controllers/controller.h"

#include <QAction>

namespace raster {

Controller::Controller(RasterContext& context) : QObject(&context), context_(context) {}

void Controller::handle(ActionId id, std::function<void()> handler) {
    connect(action(id), &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
}

} // namespace raster
