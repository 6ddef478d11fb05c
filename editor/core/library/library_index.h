#pragma once
// The drawing library's index, read from the data server: one line per
// drawing, Windows-1252,
//
//   Meubles\Animaux\Lion rampant|meubles/lion-rampant
//
// the folder levels (one to three) and the drawing's name separated by "\",
// then "|" and the drawing's key: the server file of the drawing is the key
// followed by ".vtg", its thumbnail the key followed by ".jpg", both under the
// library's folder. Keys are lower-case ASCII words joined by "/", "-" and "_"
// so that a hostile index cannot point outside the library.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::string_view kLibraryFolder = "integral/tramel/bibliotheque/";
inline constexpr std::string_view kLibraryIndexPath = "integral/tramel/bibliotheque/index.txt";

// Bounds of what an index may hold: larger is no library of ours.
inline constexpr std::size_t kMostLibraryIndexBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMostLibraryEntries = 20000;
inline constexpr std::size_t kMostLibraryLineBytes = 1000;
inline constexpr std::size_t kMostLibraryLevels = 3;
// A drawing of the library downloaded whole: larger is refused.
inline constexpr std::size_t kMostLibraryDrawingBytes = std::size_t{32} << 20;
inline constexpr std::size_t kMostLibraryThumbnailBytes = std::size_t{1} << 20;

struct LibraryEntry {
    std::vector<std::string> folders; // one to three levels, Windows-1252
    std::string name;                 // Windows-1252
    std::string key;                  // "meubles/lion-rampant"
};

struct LibraryIndex {
    std::vector<LibraryEntry> entries; // in the index's order
    // Lines left out, each as "ligne N : reason" (French, UTF-8); at most a few are kept.
    std::vector<std::string> problems;
    std::size_t refusedLines = 0;
    // Set when the whole index is refused (French, UTF-8); `entries` is then empty.
    std::string failure;
};

// Reads an index text. Empty lines are skipped; a malformed line is left out
// and counted; a text too large or with too many entries is refused whole.
LibraryIndex ParseLibraryIndex(std::string_view text);

// Whether a key is one the library may hold (see above).
bool IsLibraryKey(std::string_view key);

// Server paths of an entry's drawing and thumbnail.
std::string LibraryDrawingPath(const LibraryEntry& entry);
std::string LibraryThumbnailPath(const LibraryEntry& entry);

} // namespace editor
