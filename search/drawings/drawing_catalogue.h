#pragma once
// The catalogue of the register collection's drawings that the drawing search
// walks: three Windows-1252 files of the data server's dessins/ folder.
//
//   blasons.txt    characters 1-13 the drawing key, then
//                  family name ¤ comment ¤ blazon ¤ coded description,
//                  the description a string of 2-character word codes
//   motslst.txt    one word a line: the word list offered to the user
//   codesmots.txt  characters 1-2 a word code, then the word
//
// A drawing is known by its 0-based line number in blasons.txt.

#include "common/fetch_file.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace search {

inline constexpr const char* kDrawingsFolder = "integral/squaero/dessins/";
inline constexpr const char* kBlazonsFile = "blasons.txt";
inline constexpr const char* kWordListFile = "motslst.txt";
inline constexpr const char* kWordCodesFile = "codesmots.txt";

inline constexpr std::size_t kDrawingKeyLength = 13;
inline constexpr std::size_t kWordCodeLength = 2;
inline constexpr char kCatalogueSeparator = '\xA4';

// A catalogue file larger than this is refused before it is read: the whole
// collection's catalogue is a few megabytes, and a refused file's lines (at
// least 17 bytes each) can never become more than a few hundred megabytes of
// entries.
inline constexpr std::size_t kMaxCatalogueFileBytes = std::size_t{16} << 20;
// The same bound for a fetch to stop a download at: kMaxCatalogueFileBytes.
inline std::size_t CatalogueFileByteLimit(const std::string&) {
    return kMaxCatalogueFileBytes;
}

// The loading window's messages while the catalogue loads: "Chargement des
// textes" for the two word files, "Chargement des Blasons" for blasons.txt.
inline constexpr int kLoadingTextsEntry = 262;
inline constexpr int kLoadingBlazonsEntry = 263;

struct DrawingEntry {
    std::string key; // 13 characters, as in the register index
    std::string name;
    std::string comment;
    std::string blazon;
    std::string codes; // 2-character word codes
};

struct DrawingCatalogue {
    std::vector<DrawingEntry> drawings;
    std::vector<std::string> wordList;
    // Each word of codesmots.txt in capitals, with its code (the first one
    // when a word is listed twice).
    std::unordered_map<std::string, std::string> codeOfWord;

    // The code of a word in capitals; null when the dictionary lacks it.
    const std::string* codeOf(const std::string& capitals) const;
};

// Each parser reads one file's text; nothing, with a French reason in
// `error` (Windows-1252), for a text it refuses.
std::optional<std::vector<DrawingEntry>> ParseBlazonsFile(std::string_view text, std::string& error);
std::optional<std::vector<std::string>> ParseWordListFile(std::string_view text, std::string& error);
std::optional<std::unordered_map<std::string, std::string>> ParseWordCodesFile(std::string_view text,
                                                                               std::string& error);

struct DrawingCatalogueLoad {
    DrawingCatalogue catalogue;
    // One French line per file that could not be fetched (its name and the
    // fetch's reason) or read; that file's part of the catalogue stays empty.
    std::vector<std::string> issues;
};

// Fetches and reads the three files (the two word files, then blasons.txt);
// `step` is told the loading message's entry before each part.
DrawingCatalogueLoad LoadDrawingCatalogue(const common::FetchFile& fetch,
                                          const std::function<void(int entry)>& step = {});

} // namespace search
