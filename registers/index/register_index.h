#pragma once
// The register collection's index: regions, registers, one record per
// drawing, the community and class rows and the two plate lists, as read
// from the seven index files of the data server. Read-only once loaded.
// Texts are Windows-1252 bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace registers {

// The server folder of the collection: index files, pages and pictures.
inline constexpr const char* kRegisterFolder = "integral/dravosk/";

// The byte 0xA4 that separates the fields of an index line.
inline constexpr char kFieldSeparator = '\xA4';

// The seven index files, in the order they are loaded.
enum class IndexFile { Regions, Registers, Names, Communities, CommunityPlates, Classes, ClassPlates };
inline constexpr std::array<IndexFile, 7> kIndexFiles = {
    IndexFile::Regions,         IndexFile::Registers, IndexFile::Names,      IndexFile::Communities,
    IndexFile::CommunityPlates, IndexFile::Classes,   IndexFile::ClassPlates};

// How the files are named and stored on the server.
enum class IndexVariant {
    Encoded, // aN1.txt … aL2.txt, every line passed through SwapAlphabet (KORVANDEL)
    Plain,   // zaN1.txt … zaL2.txt, read as stored (S_QUAERO)
};

// "aN1.txt", or "zaN1.txt" for the plain copy.
std::string IndexFileName(IndexFile file, IndexVariant variant);
// The server-relative path: "integral/dravosk/aN1.txt".
std::string IndexFilePath(IndexFile file, IndexVariant variant);

// Bounds on what an index file may claim; beyond them the file is refused
// (a real collection holds a few hundred thousand drawings).
inline constexpr std::size_t kMaxIndexLines = 1'000'000;
inline constexpr std::size_t kMaxIndexLineLength = 2048;
inline constexpr std::size_t kMaxIndexFileBytes = std::size_t{128} << 20;

// Lengths of the fixed fields.
inline constexpr std::size_t kCodeLength = 3;
inline constexpr std::size_t kKeyLength = 13;

struct Region {
    std::string code; // characters 1-3 of an aN1 line
    std::string name;
};

struct Register {
    std::string regionCode;
    std::string code; // its characters 2-3 give its number
    std::string name;
};

// One drawing (one aN3 line).
struct Drawing {
    std::string regionCode;
    std::string key; // 13 characters, beginning with the register code
    std::string name;
    std::string complement; // may be empty

    std::string_view registerCode() const { return std::string_view(key).substr(0, kCodeLength); }
};

struct CommunityRow {
    std::string community;
    std::string heading;
    std::string city; // may be empty
};

// class, sub-class, field, sort keys 1 to 3; later fields may be empty.
inline constexpr int kClassLevels = 6;
using ClassRow = std::array<std::string, kClassLevels>;

// One line of aO2 or aL2: whether the drawing of aN3 line `line` (1-based)
// belongs to the plates.
struct PlateFlag {
    bool flagged = false;
    std::size_t line = 0;
};

// Line parsers, one per file, on a decoded line without its break. Nothing
// for a malformed line (too short, too long, missing fields, a line number
// that is not a positive decimal).
std::optional<Region> ParseRegionLine(std::string_view line);
std::optional<Register> ParseRegisterLine(std::string_view line);
std::optional<Drawing> ParseNameLine(std::string_view line);
std::optional<CommunityRow> ParseCommunityLine(std::string_view line);
std::optional<ClassRow> ParseClassLine(std::string_view line);
std::optional<PlateFlag> ParsePlateLine(std::string_view line);

struct RegisterIndex {
    std::vector<Region> regions;     // aN1 order
    std::vector<Register> registers; // aN2 order
    std::vector<Drawing> drawings;   // aN3 order (malformed lines left out)
    std::vector<CommunityRow> communities;
    std::vector<ClassRow> classes;
    // Drawings (indexes into `drawings`) of the community and class plates,
    // in the order of their flagged lines.
    std::vector<std::uint32_t> communityPlates;
    std::vector<std::uint32_t> classPlates;

    // The register a drawing key points to: characters 2-3 of the key give
    // its 1-based position in `registers`. Null when they do not.
    const Register* registerOfKey(std::string_view key) const;
    // The 1-based number read from characters 2-3 of a register code or a
    // key; 0 when they are not two digits.
    static int RegisterNumber(std::string_view codeOrKey);
};

} // namespace registers
