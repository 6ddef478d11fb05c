#pragma once
// The language table of a program: one line per entry, eight cells per line
// (French, English, Italian, German, Spanish, Dutch, Portuguese, Brazilian
// Portuguese) separated by the byte 0xA4, every line ended by CR LF, all in
// Windows-1252. This file holds the table in memory and the string lists built
// from it for one language; it knows nothing of widgets.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr char kLangCellSeparator = '\xA4';
inline constexpr int kLangCellCount = 8;
inline constexpr int kLanguageCount = 8;

// Editor table zones: entries 0..700 are interface strings, 701 and above
// operation names keyed "1", "2", ...; 378..390 are the transformation guide.
inline constexpr int kLangLastInterfaceEntry = 700;
inline constexpr int kLangGuideFirstEntry = 378;
inline constexpr int kLangGuideLastEntry = 390;

// The table's lines, unchanged, in order.
using LangTable = std::vector<std::string>;
// The cells of the chosen language, indexed by entry number.
using LangStrings = std::vector<std::string>;

// Raised when code asks for an entry the string list does not hold.
class LangLookupError : public std::out_of_range {
public:
    explicit LangLookupError(int entry);
    int entry() const { return entry_; }

private:
    int entry_;
};

// Undo operation names: parallel lists of keys ("1" to "199") and texts.
struct LangOpNames {
    std::vector<std::string> keys;
    std::vector<std::string> texts;

    // The text of the first key equal to the decimal operation number, or
    // nothing when the key is absent (the caller then adds no label).
    std::optional<std::string> Find(int operation) const;
};

// Everything the editor builds from its table for one language.
struct EditorLang {
    LangStrings strings;
    LangOpNames opNames;
    std::vector<std::string> guide; // the thirteen lines of the transformation guide
};

// Splits the resource bytes into lines at CR LF. A last line without CR LF is
// kept; empty bytes give an empty table.
LangTable SplitLangTable(std::string_view resource);

// Text of cell c of one table line: c times drop everything up to and including
// the first separator (when there is one), then keep what comes before the next
// separator. An empty cell is an empty string; a line without separators gives
// the whole line for every cell.
std::string LangCell(std::string_view line, int c);

// Entry n of the strings; LangLookupError when n is outside the list.
const std::string& LangEntry(const LangStrings& strings, int n);

// Editor version: rebuilds the interface strings (entries 0..700), the
// operation names (701 and above) and the guide (entries 378..390) for
// language c. The guide lookup fails with LangLookupError when the table is
// shorter than the guide; the strings and names are then already rebuilt.
void LangBuild(const LangTable& table, int c, EditorLang& lang);

// Viewer and search program version: the whole table in language c.
LangStrings LangBuildWhole(const LangTable& table, int c);

} // namespace common
