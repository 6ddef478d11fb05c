#pragma once
// The undo operation numbers the point tools register (their labels are the
// operation names of the language table). Drags with the mouse and moves by
// the arrow keys are told apart by their two numbers each.

namespace editor::operation {

inline constexpr int kPointsMovedByKeys = 36; // "déplacement de points"
inline constexpr int kPathsMovedByKeys = 37;  // "déplacement de tracés"
inline constexpr int kPathsDragged = 41;      // "déplacement de tracés"
inline constexpr int kPointsDragged = 42;     // "déplacement de points"
inline constexpr int kInflexion = 44;         // "inflexion d'un point"
inline constexpr int kHandleMoved = 45;       // "déplacement d'une poignée"
inline constexpr int kPathClosed = 46;        // "fermeture d'un tracé"
inline constexpr int kPointCreated = 48;      // "insertion d'un point"
inline constexpr int kDrawingMoved = 51;      // "déplacement tracé et/ou image"

} // namespace editor::operation
