#pragma once
// The bounding box of model points, rounded to whole drawing pixels.

#include "drawing/layer_settings.h"
#include "drawing/model.h"

namespace render {

class PointBounds {
public:
    void add(const drawing::Segm& path);
    void add(const drawing::Calq& layer);
    // Width, height, left, top with each edge rounded (ties to even); all
    // zero when no point was added.
    drawing::RectValues rounded() const;

private:
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    bool any_ = false;
};

} // namespace render
