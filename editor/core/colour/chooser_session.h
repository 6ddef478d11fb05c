#pragma once
// The floating chooser's session: which target its colour goes to (codes 0 to
// 18), the colour it was opened with, and what closing or cancelling asks of
// the window (undo steps, colouring redraw, colour click mode).

#include "editor/core/colour/current_colour.h"

#include <cstdint>

namespace editor {

enum class ChooserTarget : int {
    LayerTrace = 0,        // a layer row's colour
    WorkArea = 1,          // shZonT
    PreviewLine = 2,       // shTApe
    CurrentTrace = 3,      // shTsel
    OtherLayers = 4,       // shTaut
    AssociatedLayers = 5,  // shTass
    MainGrid = 6,          // tsxh_shG1
    SecondaryGrid = 7,     // tsxh_shG2
    EveryCurrentTrace = 8, // tsxh_CSel
    OtherTraces = 9,       // tsxh_CAut
    AssociatedTraces = 10, // tsxh_CAss
    LayerBackgrounds = 11, // tsxh_CoFd
    TextColour = 12,       // tsxh_CoP
    TextBorder = 13,       // tsxh_CoB
    ExportFramePref = 14,  // tsxh_CoT6
    PrintFramePref = 15,   // tsxh_CoT7
    ExportFrame = 16,      // tsxh_CoT4
    PrintFrame = 17,       // tsxh_CoT5
    ColouringColour = 18,  // Image1 on the colouring page
};

inline constexpr int kLastChooserTarget = 18;

// The undo step a live change of the target records (background of every
// layer 33, text colour 19, text border 23), 0 for none.
int LiveUndoStep(ChooserTarget target);

// Whether changes of the colour go to the target at once (codes 0 to 17).
bool AppliedLive(ChooserTarget target);

// Whether a live change also recolours the layer shown in colouring mode.
bool RecoloursColouring(ChooserTarget target);

struct ChooserClose {
    int undoStep = 0; // 75 for codes up to 13 outside colouring mode
    bool redrawColouring = false;
    bool applyAgain = false;        // "Annuler": the colour before goes to the target
    bool startColourClicks = false; // code 18: colouring colour and colour clicks
    std::int32_t colour = 0;        // the colour left in the target
};

class ChooserSession {
public:
    void open(ChooserTarget target, std::int32_t colourBefore);
    bool isOpen() const { return open_; }
    ChooserTarget target() const { return target_; }
    std::int32_t colourBefore() const { return before_; }
    Rgb current() const { return current_; }
    void setCurrent(Rgb rgb) { current_ = rgb; }

    // "Fermer" and "Annuler"; both reset the target code to 0.
    ChooserClose close(bool colouringMode);
    ChooserClose cancel(bool colouringMode);

private:
    ChooserClose finish(bool colouringMode);

    bool open_ = false;
    ChooserTarget target_ = ChooserTarget::LayerTrace;
    std::int32_t before_ = 0;
    Rgb current_;
};

} // namespace editor
