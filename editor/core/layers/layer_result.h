#pragma once
// What a layer command asks of the window once it returns.
//
// How the window drives the layer commands: a handler reads its controls,
// calls one function of this folder on the active window's document and
// looks at the result:
// - `message` not 0: show that language entry in an information box (its
//   text comes from the interface strings; nothing changed);
// - `operation` not 0: Register(operation) on the undo history, except in
//   the zone-colouring mode, where a layer change redraws the colouring view
//   instead (for the row boxes, the thickness and the colour: recolour the
//   layer);
// - `changed`: rebuild the layer rows and redraw the drawing window;
// - `clearLayerOptions`: uncheck "op. sur tous les calques" and "op. sur
//   calques associés".
// Where each command lives:
//   unCQ01 NewLayer, unCQ08 DuplicateLayer, unCQ05 DeleteLayer (layer_stack.h);
//   unCQ09 / unCQ10 the main window's LayerClipboard (layer_clipboard.h);
//   unCQ02 / unCQ03 / unCQ04 MergeLayers with "fusion sur nouveau calque"
//   (layer_merge.h); unCQ06 / unCQ07 MoveLayerUp / MoveLayerDown
//   (layer_order.h); unDABS .. unDEBD AlignOrSpace with the action's tag
//   (layer_alignment.h); unTR15 ProportionalPositioningFrames
//   (proportional_frames.h); the row controls: layer_rows.h, layer_flags.h,
//   layer_names.h, layer_association.h; the status bar's trace controls
//   trace_display.h and its background colour SetBackgroundColour; the
//   working set of the two layer options layer_scope.h.
// Every command keeps the document's settings and clicks parallel to its
// layers, and keeps the stored settings text (s2) of each touched layer equal
// to its settings.

namespace editor {

// Language entries of the layers panel.
inline constexpr int kEntryLayerName = 409;       // "Calque"
inline constexpr int kEntryTwoAssociated = 435;   // "Au moins deux calques doivent être associés."
inline constexpr int kEntryThreeAssociated = 436; // "Au moins trois calques doivent être associés."
inline constexpr int kEntryTickLayerOption =
    437;                                     // Cochez l'une des cases "Tous calques" ou "Calques associés".
inline constexpr int kEntryTwoVisible = 448; // "Au moins deux calques doivent être visibles."
inline constexpr int kEntryCurrentHidden = 466; // "Le calque sélectionné n'est pas visible."

// Undo operation numbers of the layer commands.
enum LayerOperation {
    kOpBackgroundColour = 33,
    kOpThickness = 34,
    kOpMoveLayers = 37, // alignment and spacing
    kOpDelete = 62,
    kOpOrder = 63,
    kOpNewLayer = 64,
    kOpMergeVisible = 65,
    kOpMergeAssociated = 66,
    kOpMergeAll = 67,
    kOpRename = 68,
    kOpVisibility = 69,
    kOpAssociate = 70,
    kOpDissociate = 71,
    kOpDuplicate = 74,
    kOpTraceColour = 75,
    kOpTextsShown = 76,
    kOpPathsShown = 77,
    kOpOwnColourLines = 78,
};

struct LayerResult {
    int operation = 0;
    int message = 0;
    bool changed = false;
    bool clearLayerOptions = false;

    static LayerResult Nothing() { return {}; }
    static LayerResult Refused(int message) { return {0, message, false, false}; }
    static LayerResult Done(int operation) { return {operation, 0, true, false}; }
};

} // namespace editor
