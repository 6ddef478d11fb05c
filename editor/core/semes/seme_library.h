#pragma once
// The semé library: the records (USeme) and the file source/semes.txt, one
// semé per line, each line passed through SwapAlphabet. A decoded line is
//   name "§" extra "§" staggered "§" L "§" H "§" motif
// where the motif, one layer in its file form "<" ... ">", is all the rest
// of the line: it holds "§" characters of its own (layer offset, display
// style), so only the first five separators cut fields.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

struct Seme {
    int staggered = 1; // 1: odd rows shifted by half a horizontal step
    int stepX = 0;     // L, drawing pixels between two motifs across
    int stepY = 0;     // H, drawing pixels between two motifs down
    std::string motif; // "<" layer ">", coordinates as stored
    std::string name;
    std::string extra; // kept as read; empty in the semés the editor makes
    bool operator==(const Seme&) const = default;
};

// The decoded lines, in row order.
using SemeLibrary = std::vector<std::string>;

inline constexpr char kSemeSeparator = '\xA7'; // "§"

// A decoded line read into a record; nothing when it has fewer than five
// separators or a number does not convert.
std::optional<Seme> ParseSemeLine(std::string_view line);
std::string FormatSemeLine(const Seme& seme);

// source/semes.txt under the settings folder.
std::filesystem::path SemeLibraryPath(const std::filesystem::path& sourceFolder);

struct SemeLoad {
    SemeLibrary lines;
    bool ok = true; // false: the file could not be read or a line is no semé
};

// Loads and decodes the file. A missing file is created empty. A file that
// cannot be read, is larger than kMostSemeLibraryBytes or holds a line that
// is no semé fails the load: the list starts empty and the file is left as
// it is.
SemeLoad LoadSemeLibrary(const std::filesystem::path& file);

// Every line encoded, CR LF after each, written atomically.
bool SaveSemeLibrary(const std::filesystem::path& file, const SemeLibrary& lines);

// A library far beyond any real one (a motif is a few kilobytes) is not read.
inline constexpr std::uintmax_t kMostSemeLibraryBytes = std::uintmax_t{64} << 20;

// The name of a new semé: `sourceName` when it is not empty, else `word`
// ("Semé"), a space and the first n = 1, 2, ... that no semé of `library` bears.
std::string NewSemeName(const std::string& sourceName, const std::string& word, const SemeLibrary& library);

} // namespace editor
