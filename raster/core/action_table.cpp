/*
 * Defines the action table as one constant array in ActionId order, built by three helpers that
 * set each entry's kind and tag, with the object name taken from the enumerator's own spelling.
 * Two compile-time checks hold the array to one entry per ActionId, in order, which lets Spec find
 * an action by using its enum value as the index. Three further arrays list the tool actions of
 * the selection, drawing and filter groups. All accessors return views over these static arrays,
 * which live for the whole program.
 */
#include "raster/core/action_table.h"

#include "raster/core/tool_tags.h"

namespace raster {
namespace {

// The enumerator and the object name are one spelling.
#define ACTION(id) ActionId::id, #id
using Keys = std::array<std::string_view, 2>;

// A command entry with tag 0; picture, key and familiar keys are optional and default to empty.
constexpr ActionSpec Command(ActionId id, std::string_view name, std::string_view caption,
                             std::string_view icon = {}, std::string_view shortcut = {}, Keys familiar = {}) {
    return ActionSpec{id, name, caption, 0, ActionKind::Command, icon, shortcut, familiar};
}

// A change of the selection: its tag is the change's number.
constexpr ActionSpec Change(ActionId id, std::string_view name, std::string_view caption, int tag) {
    // Kind stays Command; the tag carries the change's number, with no picture or keys.
    return ActionSpec{id, name, caption, tag, ActionKind::Command, {}, {}, {}};
}

// A tool entry takes its tag from the tool tags and needs a picture; it has no key of its own.
constexpr ActionSpec Tool(ActionId id, std::string_view name, std::string_view caption, int tag,
                          std::string_view icon) {
    return ActionSpec{id, name, caption, tag, ActionKind::Tool, icon, {}, {}};
}

// The entries must keep the order of ActionId: the static_asserts below reject a missing, extra or
// moved entry. Where an entry has a key but no picture, an empty text stands in the picture's
// place.
constexpr ActionSpec kActions[] = {
    Command(ACTION(actFI01), "Nouveau", "new"),
    Command(ACTION(actFI02), "Ouvrir", "open", "", {"Ctrl+O"}),
    Command(ACTION(actFI03), "Fermer", "", "F4"),
    // Ctrl+B is the shortcut of the menu entry.
    Command(ACTION(actFI04), "Enregistrer (bmp, jpg, gif)", "save", "Ctrl+B", {"Ctrl+S"}),
    Command(ACTION(actFI05), "Enregistrer sous... (bmp, jpg, gif)", "save-as", "F3"),
    Command(ACTION(actFI10), "Imprimer", "print", "", {"Ctrl+P"}),
    Command(ACTION(actFI06), "Quitter"),
    Command(ACTION(actED04), "Annuler", "undo", "", {"Ctrl+Z"}),
    Command(ACTION(actED05), "Refaire", "redo", "", {"Ctrl+Y", "Ctrl+Shift+Z"}),
    Command(ACTION(actED01), "Effacer", "erase"),
    Command(ACTION(actAF01), "Zoom plus", "zoom-in", "", {"Ctrl++", "Ctrl+="}),
    Command(ACTION(actAF02), "Zoom moins", "zoom-out", "", {"Ctrl+-"}),
    Command(ACTION(actAF03), "Panneau des options"),
    Command(ACTION(actAD01), "Afficher / Masquer l'aide", "help"),
    Command(ACTION(actAD02), "À propos"),
    Command(ACTION(actSE01), "Désélectionner", "deselect"),
    Command(ACTION(actSE02), "Inverser la sélection", "invert-selection"),
    Command(ACTION(actSE03), "Tout sélectionner"),
    Change(ACTION(actSE195), "Dilater", 195),
    Change(ACTION(actSE196), "Contracter", 196),
    Change(ACTION(actSE197), "Frange", 197),
    Command(ACTION(actCA01), "Préparation enregistrement"),
    Command(ACTION(actCA02), "Capture d'écran", "", "F2"),
    Command(ACTION(actCA03), "Interrompre la capture"),
    Command(ACTION(actCA04), "Découpage", "cutting"),
    Tool(ACTION(actSE150), "Rectangle de sélection", kToolRectangle, "select-rectangle"),
    Tool(ACTION(actSE151), "Ellipse de sélection", kToolEllipse, "select-ellipse"),
    Tool(ACTION(actSE152), "Polygone de sélection", kToolPolygon, "select-polygon"),
    Tool(ACTION(actSE153), "Crayon de sélection", kToolFreehand, "select-freehand"),
    Tool(ACTION(actSE155), "Baguette de sélection", kToolWand, "select-wand"),
    Tool(ACTION(actDE700), "Dessiner avec le crayon", kToolPencil, "pencil"),
    Tool(ACTION(actDE701), "Dessiner avec le trait", kToolLine, "line"),
    Tool(ACTION(actDE702), "Gommer", kToolEraser, "eraser"),
    Tool(ACTION(actDE600), "Pot de peinture", kToolPaintPot, "paint-pot"),
    Tool(ACTION(actDE500), "Sélection couleur", kToolPicker, "picker"),
    Tool(ACTION(actFL604), "Luminosité", kToolBrightness, "brightness"),
    Tool(ACTION(actFL605), "Contraste", kToolContrast, "contrast"),
    Tool(ACTION(actFL602), "Négatif", kToolNegative, "negative"),
    Tool(ACTION(actFL603), "Griser l'image", kToolGrey, "grey"),
    Tool(ACTION(actSE350), "Détourage", kToolCrop, "crop"),
};
#undef ACTION
// Adding an enumerator without its entry, or an entry without its enumerator, stops the build
// here.
static_assert(std::size(kActions) == kActionCount, "one entry per ActionId");

// Compares each entry's id with its position, evaluated by the compiler through the static_assert;
// for actFI10, sixth in ActionId, the sixth entry must be actFI10.
constexpr bool InIdOrder() {
    for (int i = 0; i < kActionCount; ++i) {
        if (static_cast<int>(kActions[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InIdOrder(), "the table follows the order of ActionId");

using enum ActionId;
// The groups follow the tool box order; the crop tool, actSE350, is in none of them.
constexpr ActionId kSelectionTools[] = {actSE150, actSE151, actSE152, actSE153, actSE155};
constexpr ActionId kDrawingTools[] = {actDE700, actDE701, actDE702, actDE600, actDE500};
constexpr ActionId kFilterTools[] = {actFL604, actFL605, actFL602, actFL603};

} // namespace

// The span covers the static array, so it stays valid for the program's life.
std::span<const ActionSpec> ActionTable() {
    return kActions;
}

// The id must be a real action below ActionId::Count; the order check above makes the entry at
// IndexOf(id) the one for id.
const ActionSpec& Spec(ActionId id) {
    return kActions[IndexOf(id)];
}

// Each of the three group accessors returns a view over a static array, valid for the program's
// life.
std::span<const ActionId> SelectionToolActions() {
    return kSelectionTools;
}

std::span<const ActionId> DrawingToolActions() {
    return kDrawingTools;
}

std::span<const ActionId> FilterToolActions() {
    return kFilterTools;
}

} // namespace raster
