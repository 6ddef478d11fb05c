#pragma once
// The base of PINCELLO's feature controllers: each owns the handlers of its
// actions and reaches the window through the RasterContext.

#include "raster/ui/raster_context.h"

#include <QObject>

#include <functional>

namespace raster {

class Controller : public QObject {
    Q_OBJECT
public:
    explicit Controller(RasterContext& context);

protected:
    RasterContext& context() const { return context_; }
    QAction* action(ActionId id) const { return context_.action(id); }
    const ShellParts& parts() const { return context_.parts(); }
    // Runs `handler` when the action is triggered.
    void handle(ActionId id, std::function<void()> handler);

private:
    RasterContext& context_;
};

} // namespace raster
