#pragma once
// The run-time pictures of a layer: its decoded background image and the
// last colouring built for it. Copies of a layer share them.

#include "drawing/model.h"

#include <QImage>

#include <string>

namespace drawing {

struct LayerRuntime {
    std::string backgroundFile; // the file `background` was decoded from
    bool backgroundTried = false;
    QImage background; // RGB32; null when there is none or it cannot be read
};

} // namespace drawing

namespace render {

drawing::LayerRuntime& EnsureRuntime(drawing::Calq& layer);

// The layer's background image, decoded from the file named in s0 the first
// time it is needed (again when s0 changes); null when there is none or the
// file has vanished.
const QImage& LayerBackground(drawing::Calq& layer);

} // namespace render
