#pragma once
// What a path operation gives back: the undo operation number to register
// (its label is the operation name of the language table), or, when its
// precondition fails, a French message and no change at all.

#include <string>

namespace editor::paths {

// Undo operation numbers of the path operations.
namespace op {
inline constexpr int kCut = 2;                // "couper"
inline constexpr int kCopy = 3;               // "copier"
inline constexpr int kPaste = 4;              // "coller"
inline constexpr int kReverse = 6;            // "inversion du tracé"
inline constexpr int kJoin = 8;               // "réunion de deux tracés"
inline constexpr int kSplit = 9;              // "scission d'un tracé"
inline constexpr int kMirrorJoinedH = 10;     // "symétrie horizontale jointive"
inline constexpr int kMirrorJoinedV = 11;     // "symétrie verticale jointive"
inline constexpr int kPointsMoved = 36;       // "déplacement de points"
inline constexpr int kRemoveAnchor = 38;      // "suppression d'un point"
inline constexpr int kMirrorCopyH = 39;       // "symétrie horiz. non jointive"
inline constexpr int kMirrorCopyV = 40;       // "symétrie vert. non jointive"
inline constexpr int kAddAnchor = 43;         // "ajout de point"
inline constexpr int kClose = 46;             // "fermeture d'un tracé"
inline constexpr int kCutPath = 55;           // "découpe du tracé"
inline constexpr int kWeld = 56;              // "soudure"
inline constexpr int kResetAnchor = 57;       // "initialisation d'un point"
inline constexpr int kPointsCoordinated = 59; // "points coordonnés"
inline constexpr int kPointsAdjusted = 60;    // "points ajustés"
inline constexpr int kPointsPlaced = 61;      // "disposition"
inline constexpr int kDelete = 62;            // "suppression"
inline constexpr int kResetHandle = 80;       // "initialisation d'une poignée"
} // namespace op

struct EditResult {
    int operation = 0;   // the undo step to register; 0 when nothing changed
    std::string failure; // why nothing changed (French, UTF-8); empty on success

    bool ok() const { return operation != 0; }
    static EditResult Done(int operation) { return {operation, {}}; }
    static EditResult Failed(std::string why) { return {0, std::move(why)}; }
};

} // namespace editor::paths
