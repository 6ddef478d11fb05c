#pragma once
// A coat of arms drawn from its description with the sample shapes: the
// shield, the partition and ordinary lines clipped to it, the charges and the
// supporters, every zone coloured by a colour click. The clicks are found
// from the description itself: a grid of points over the shield, each
// coloured with the tincture the description gives there, kept only away
// from every line.

#include "arms_description.h"
#include "viewer/samples/sample_drawings.h"

#include <QImage>

#include <string>

namespace register_samples {

// The drawing's text (the blazon, UTF-8, as its first free text).
viewer::samples::SampleDrawing DrawArms(const ArmsDescription& arms, const std::string& blazon);

// The drawing rendered as the viewer renders it (smoothed), as a picture;
// a null picture when it cannot be rendered.
QImage RenderArms(const viewer::samples::SampleDrawing& drawing);

} // namespace register_samples
