/*
 * Lists Pol's 22 integer members as member pointers in declaration order, so code can walk them by
 * position.
 */
#include "drawing/model.h"

namespace drawing {

// Entry order is stored order; swapping two entries swaps those fields in any loop over kIntegers.
const std::array<std::int32_t Pol::*, Pol::kIntegerCount> Pol::kIntegers = {
    &Pol::fontSize,     &Pol::styleCode,     &Pol::fontColour,  &Pol::patternIndex,   &Pol::borderThickness,
    &Pol::borderColour, &Pol::inclination,   &Pol::fixedAngleOn, &Pol::fixedAngle,    &Pol::approach,
    &Pol::leftMarginOn, &Pol::leftMargin,    &Pol::spaceOn,     &Pol::spaceValue,     &Pol::weight,
    &Pol::width,        &Pol::alignment,     &Pol::position,    &Pol::measuredHeight, &Pol::transparent,
    &Pol::reserved22,   &Pol::reserved23,
};

} // namespace drawing
