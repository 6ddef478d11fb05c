#pragma once
// Writes the three catalogue files from the drawings of the register
// collection and their blazons: the words of every blazon that describe the
// arms get a 2-character code each, and each drawing's coded description is
// the codes of its blazon's words. The search reads these files back with
// the same cutting of words, so a word of a blazon typed in a query finds it.

#include "search/drawings/drawing_catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

struct CatalogueDrawing {
    std::string key; // 13 characters
    std::string name;
    std::string comment;
    std::string blazon;
};

struct CatalogueFiles {
    std::string blazons;   // blasons.txt
    std::string wordList;  // motslst.txt
    std::string wordCodes; // codesmots.txt
};

// The codes handed out, in order: two characters of this alphabet.
inline constexpr std::string_view kWordCodeAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t kMaxCodedWords = kWordCodeAlphabet.size() * kWordCodeAlphabet.size();

// The words of a blazon that describe the arms: its query words without the
// small words of the criteria ("de", "la", "et" …) and without numbers.
std::vector<std::string> DescriptiveWords(std::string_view blazon);

// The three files (Windows-1252, CR LF after each line): words coded in
// dictionary order, the word list in small letters in that order, one
// blazons line per drawing in the given order. Nothing, with the reason, when
// a key is not 13 characters, a text holds the field separator or a line
// break, or the blazons hold more words than there are codes.
std::optional<CatalogueFiles> WriteDrawingCatalogue(const std::vector<CatalogueDrawing>& drawings,
                                                    std::string& error);

} // namespace search
