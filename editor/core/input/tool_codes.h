#pragma once
// The tool numbers of the drawing window. The main window sets a base tool
// (the number its tool button stands for); while the mouse hovers, the window
// shows an effective tool that may be one of the hover variants below.

namespace editor::tool {

inline constexpr int kNone = 0; // the arrow: no tool

inline constexpr int kCreatePoint = 10;         // "Créer un point"
inline constexpr int kClosePath = 11;           // over the first anchor of the path under creation
inline constexpr int kSymmetricInflexion = 12;  // "Inflexion symétrique"
inline constexpr int kAsymmetricInflexion = 13; // "Inflexion dyssymétrique"
inline constexpr int kSelectPoints = 14;        // "Sélection de points"
inline constexpr int kSelectPaths = 15;         // "Sélection de tracés"
inline constexpr int kMoveBackground = 16;      // "Déplacer l'image de fond"
inline constexpr int kMoveDrawing = 17;         // "Déplacer", and while Space is held

inline constexpr int kJoin = 18;        // "Réunion de deux tracés"
inline constexpr int kJoinOverEnd = 19; // over an open end of another path

inline constexpr int kSplit = 20;           // "Scinder le tracé"
inline constexpr int kSplitOverPoint = 21;  // over an anchor of the chosen path
inline constexpr int kSplitChoosePath = 22; // Ctrl over a curve

inline constexpr int kDeletePoint = 23; // "Supprimer un point"
inline constexpr int kDeletePointOverPoint = 24;
inline constexpr int kDeletePointChoosePath = 25;

inline constexpr int kAddPoint = 26; // "Ajouter un point"
inline constexpr int kAddPointOverSegment = 27;
inline constexpr int kAddPointChoosePath = 28;

inline constexpr int kCut = 29; // "Découper le tracé"
inline constexpr int kCutOverSegment = 30;
inline constexpr int kCutChoosePath = 31;

inline constexpr int kWeld = 32;         // "Souder les deux tracés"
inline constexpr int kWeldOverEnds = 33; // over two coincident open ends

inline constexpr int kResetPoint = 35; // "Initialiser un point"
inline constexpr int kResetPointOverPoint = 36;
inline constexpr int kResetPointChoosePath = 37;

inline constexpr int kResetHandle = 38; // "Initialiser une poignée"
inline constexpr int kResetHandleOverHandle = 39;
inline constexpr int kResetHandleChoosePath = 40;

// The free-transformation frame's handles (41..48) and its rotation and
// move zones (49..53) are hover variants of the transformation tool.
inline constexpr int kFrameFirst = 41;
inline constexpr int kFrameLast = 53;

} // namespace editor::tool
