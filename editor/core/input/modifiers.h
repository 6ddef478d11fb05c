#pragma once
// The modifier keys as the drawing window keeps them: each state is 5 while
// its key is held and 1 otherwise, so that a step can be multiplied by it.
// Shift and Caps Lock count as one key.

namespace editor {

inline constexpr int kHeld = 5;
inline constexpr int kReleased = 1;

struct Modifiers {
    int shift = kReleased; // Shift or Caps Lock
    int ctrl = kReleased;
    int alt = kReleased;

    static Modifiers fromKeys(bool shiftOrCapsLock, bool ctrlHeld, bool altHeld) {
        return {shiftOrCapsLock ? kHeld : kReleased, ctrlHeld ? kHeld : kReleased,
                altHeld ? kHeld : kReleased};
    }
    bool shiftHeld() const { return shift == kHeld; }
    bool ctrlHeld() const { return ctrl == kHeld; }
    bool altHeld() const { return alt == kHeld; }
    bool operator==(const Modifiers&) const = default;
};

} // namespace editor
