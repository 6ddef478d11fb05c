/*
 * Builds, once and lazily, byte tables for Windows-1252 text: which bytes separate words, the
 * upper- and lower-case partner of each byte, and a fold from accented letters to plain capitals.
 * The case and fold functions map each byte through one of these tables, so their output has the
 * input's length and bytes absent from a table pass unchanged. The fixed word lists are
 * function-local statics, so the references returned stay valid for the program's life.
 */
#include "search/db/fixed_tables.h"

#include "common/cp1252.h"

#include <algorithm>

namespace search {
namespace {

// A failed conversion gives an empty string instead of an error; the fold loop then adds nothing.
std::string cp(std::string_view utf8) {
    return common::Utf8ToCp1252(utf8).value_or(std::string());
}

struct ByteTables {
    std::array<bool, 256> separator{};
    std::array<unsigned char, 256> capital{};
    std::array<unsigned char, 256> small{};
    std::array<unsigned char, 256> fold{};
};

const ByteTables& tables() {
    static const ByteTables t = [] {
        ByteTables out;
        for (const char c : std::string_view(" !\"'(),./:;?[]{}")) {
            out.separator[static_cast<unsigned char>(c)] = true;
        }
        for (int b = 0; b < 256; ++b) {
            // Every byte starts as its own partner and its own fold, so only the letters set below
            // change.
            out.capital[b] = out.small[b] = out.fold[b] = static_cast<unsigned char>(b);
        }
        for (int b = 'a'; b <= 'z'; ++b) {
            out.capital[b] = static_cast<unsigned char>(b - 32);
            out.small[b - 32] = static_cast<unsigned char>(b);
        }
        // Here each small letter sits 32 above its capital; 0xF7 is skipped, so it and 0xD7 keep
        // themselves. The range ends at 0xFE, and 0xFF gets its partner from the pair list below.
        for (int b = 0xE0; b <= 0xFE; ++b) {
            if (b != 0xF7) {
                out.capital[b] = static_cast<unsigned char>(b - 32);
                out.small[b - 32] = static_cast<unsigned char>(b);
            }
        }
        // š/Š, œ/Œ, ž/Ž, ÿ/Ÿ
        const std::pair<int, int> pairs[] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
        for (const auto& [lower, upper] : pairs) {
            out.capital[lower] = static_cast<unsigned char>(upper);
            out.small[upper] = static_cast<unsigned char>(lower);
        }
        // Each of these characters is one byte in Windows-1252, so from[i] lines up with to[i];
        // small and capital forms both fold to a capital, so FoldAccents("été") gives "EtE".
        const std::string from = cp("éèàáêâùîçëäïüÉÈÀÁÊÂÙÎÇËÄÏÜãåìíñòóôõöúûýÿÃÅÌÍÑÒÓÔÕÖÚÛÝ");
        const std::string to = "EEAAEAUICEAIUEEAAEAUICEAIUAAIINOOOOOUUYYAAIINOOOOOUUY";
        for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
            out.fold[static_cast<unsigned char>(from[i])] = static_cast<unsigned char>(to[i]);
        }
        return out;
    }();
    return t;
}

std::string mapBytes(std::string_view text, const std::array<unsigned char, 256>& table) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    }
    return out;
}

} // namespace

bool IsSeparator(unsigned char c) {
    return tables().separator[c];
}

bool IsWildcardSeparator(unsigned char c) {
    // The same set without '?', so a '?' stays inside a word.
    return c != '?' && tables().separator[c];
}

const std::vector<std::string>& StopWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> w = {"d",    "l",    "s",      "au",     "aux",   "acc",   "avec",
                                      "un",   "une",  "de",     "du",     "des",   cp("à"), "en",
                                      "la",   "le",   "les",    "et",     "entre", "tout",  "sur",
                                      "pour", "mais", "chacun", "chacune"};
        // Sorted once so that IsStopWord can binary-search; the order is plain byte order on both
        // sides.
        std::sort(w.begin(), w.end());
        return w;
    }();
    return words;
}

bool IsStopWord(std::string_view word) {
    const auto& words = StopWords();
    return std::binary_search(words.begin(), words.end(), word);
}

const std::vector<std::string>& TinctureNames() {
    static const std::vector<std::string> names = {
        "or",      "argent", "azur",    "sable",    "pourpre",        "sinople",         "orange",
        "gueules", "acier",  "hermine", "hermines", "contre-hermine", "contre-hermines", "contre-vair",
        "vair"};
    return names;
}

const std::string& AuNaturel() {
    static const std::string name = "au naturel";
    return name;
}

std::string ToCapitals(std::string_view text) {
    return mapBytes(text, tables().capital);
}

std::string ToSmall(std::string_view text) {
    return mapBytes(text, tables().small);
}

void ToCapitalsInto(std::string_view text, std::string& out) {
    const auto& table = tables().capital;
    // Writing into the caller's string reuses its capacity, so repeated calls need no new
    // allocation once it is large enough.
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
    }
}

void ToSmallInto(std::string_view text, std::string& out) {
    const auto& table = tables().small;
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
    }
}

std::string ToCapitalsAscii(std::string_view text) {
    std::string out(text);
    // Only a to z change; every byte from 0x80 up is left as it is, unlike ToCapitals.
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
    return out;
}

std::string FoldAccents(std::string_view text) {
    return mapBytes(text, tables().fold);
}

std::string FoldedCapitals(std::string_view text) {
    std::string out;
    FoldedCapitalsInto(text, out);
    return out;
}

void FoldedCapitalsInto(std::string_view text, std::string& out) {
    const auto& t = tables();
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Capitals first, then the fold: "été" becomes "ÉTÉ" and then "ETE".
        out[i] = static_cast<char>(t.fold[t.capital[static_cast<unsigned char>(text[i])]]);
    }
}

} // namespace search
