/*
 * Tracks one opening of the floating colour chooser: open records the target and the colour
 * before, setCurrent follows the edits, and close or cancel hands back what the window must do.
 * Both go through finish, which reads the target before resetting it to code 0.
 */
#include "editor/core/colour/chooser_session.h"

namespace editor {

int LiveUndoStep(ChooserTarget target) {
    switch (target) {
    case ChooserTarget::LayerBackgrounds:
        return 33;
    case ChooserTarget::TextColour:
        return 19;
    case ChooserTarget::TextBorder:
        return 23;
    default:
        return 0;
    }
}

// Codes 0 to 17 are applied live; only ColouringColour (18) waits for the close.
bool AppliedLive(ChooserTarget target) {
    return static_cast<int>(target) <= 17;
}

bool RecoloursColouring(ChooserTarget target) {
    return target == ChooserTarget::LayerTrace || target == ChooserTarget::EveryCurrentTrace;
}

void ChooserSession::open(ChooserTarget target, std::int32_t colourBefore) {
    open_ = true;
    target_ = target;
    before_ = colourBefore;
    current_ = RgbOf(colourBefore);
}

ChooserClose ChooserSession::finish(bool colouringMode) {
    ChooserClose out;
    const int code = static_cast<int>(target_);
    // Codes up to 13 (TextBorder) either redraw the colouring or record undo step 75, depending on
    // the mode.
    if (code <= 13) {
        if (colouringMode) {
            out.redrawColouring = true;
        } else {
            out.undoStep = 75;
        }
    }
    out.startColourClicks = target_ == ChooserTarget::ColouringColour;
    out.colour = ValueOf(current_);
    open_ = false;
    target_ = ChooserTarget::LayerTrace;
    return out;
}

ChooserClose ChooserSession::close(bool colouringMode) {
    return finish(colouringMode);
}

ChooserClose ChooserSession::cancel(bool colouringMode) {
    // The colour before goes back into current_ first, so finish reports it as the colour left in
    // the target.
    current_ = RgbOf(before_);
    // Read before finish, because finish resets target_ to code 0, which would always count as
    // live.
    const bool live = AppliedLive(target_);
    ChooserClose out = finish(colouringMode);
    out.applyAgain = live;
    return out;
}

} // namespace editor
