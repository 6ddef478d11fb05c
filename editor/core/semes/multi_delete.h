#pragma once
// "suppression multiple": while it is ticked, "Nouveau semé", "Dupliquer le
// semé" and "Utiliser le semé" are disabled and any number of rows may be
// ticked. Entering the mode remembers the three commands' enabled states;
// leaving it gives them back. Applying the mode again to rebuilt rows (after
// a deletion) keeps the states remembered when it was entered.

#include <array>

namespace editor {

// New, duplicate, use.
using SemeCommandStates = std::array<bool, 3>;

class MultiDeleteMode {
public:
    bool on() const { return on_; }

    // Remembers `enabledNow` and returns the states to give the commands
    // (all disabled). Entering while on keeps the first remembered states.
    SemeCommandStates enter(const SemeCommandStates& enabledNow);
    // The mode applied again to new rows: the commands stay disabled and the
    // remembered states do not change.
    SemeCommandStates reapply() const { return {}; }
    // The states to give back to the commands.
    SemeCommandStates leave();

    const SemeCommandStates& remembered() const { return remembered_; }

private:
    bool on_ = false;
    SemeCommandStates remembered_{};
};

} // namespace editor
