/*
 * Enters the mode once, remembering the first command states it is given, and returns them on
 * leaving.
 */
#include "editor/core/semes/multi_delete.h"

namespace editor {

SemeCommandStates MultiDeleteMode::enter(const SemeCommandStates& enabledNow) {
    if (!on_) {
        remembered_ = enabledNow;
        on_ = true;
    }
    return {};
}

SemeCommandStates MultiDeleteMode::leave() {
    on_ = false;
    return remembered_;
}

} // namespace editor
