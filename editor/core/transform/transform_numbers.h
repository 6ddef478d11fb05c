#pragma once
// The undo operation numbers of the transformations (their labels are the
// operation names of the language table) and the cursor numbers of the free
// transformation frame.

namespace editor::operation {

inline constexpr int kFlipHorizontalAxis = 12; // "retournement axe horizontal"
inline constexpr int kFlipVerticalAxis = 13;   // "retournement axe vertical"
inline constexpr int kTurnRight = 14;          // "pivotement 90° droite"
inline constexpr int kTurnLeft = 15;           // "pivotement 90° gauche"
inline constexpr int kPointsTransformed = 49;  // "transformation de points": free and typed transformations
inline constexpr int kPathsCentred = 51;       // "déplacement tracé et/ou image"
inline constexpr int kLayersLaidOut = 81;      // "disposition multi-calques": proportional positioning

} // namespace editor::operation

namespace editor::tool {

// Handles 1..8 of the frame (reading order: 1 top-left, 2 top-middle,
// 3 top-right, 4 middle-left, 5 middle-right, 6 bottom-left, 7 bottom-middle,
// 8 bottom-right) are the cursors 41..48.
inline constexpr int kFrameHandle1 = 41;
inline constexpr int FrameHandleTool(int handle) {
    return kFrameHandle1 + handle - 1;
}
// Inside the frame: the whole frame moves.
inline constexpr int kFrameMove = 49;
// Just outside a corner: the frame turns about its centre. 50 top-left,
// 51 top-right, 52 bottom-left, 53 bottom-right.
inline constexpr int kFrameRotateFirst = 50;

} // namespace editor::tool
