/*
 * Builds the three catalogue file texts from the drawings. Each drawing is first checked: its key
 * length, and no separator or line break in any of its texts. Its descriptive words are then
 * collected. All words are sorted by collation and deduplicated, and each word gets a
 * two-character code from its rank. Finally each drawing's line receives the codes of its own
 * words, in its blazon's order. The first bad drawing, or more distinct words than codes, returns
 * nothing with a French reason.
 */
#include "search/drawings/catalogue_writer.h"

#include "search/db/fixed_tables.h"
#include "search/drawings/drawing_search.h"

#include "registers/index/collation.h"

#include <algorithm>
#include <map>

namespace search {
namespace {

constexpr const char* kLineEnd = "\r\n";

// Words arrive in capitals from DrawingQueryWords, so only A-Z and bytes from 0x80 up count as
// letters. A word such as "3" has none and is dropped.
bool hasLetter(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 'A' && b <= 'Z') || b >= 0x80;
    });
}

// Any of \xA4, CR or LF would split a field or a line when blasons.txt is parsed back.
bool fitsInField(std::string_view text) {
    return text.find_first_of(std::string_view("\xA4\r\n", 3)) == std::string_view::npos;
}

// Rank i becomes two characters of the 62-character alphabet: i / 62 then i % 62. For example, 0
// gives "AA", 6 gives "AG" and 62 gives "BA". The caller keeps i below kMaxCodedWords (3844), so
// both indexes stay in range.
std::string codeNumber(std::size_t i) {
    const std::size_t base = kWordCodeAlphabet.size();
    return {kWordCodeAlphabet[i / base], kWordCodeAlphabet[i % base]};
}

} // namespace

std::vector<std::string> DescriptiveWords(std::string_view blazon) {
    std::vector<std::string> words = DrawingQueryWords(blazon);
    // Stop words are compared in small letters. Each word stays at most once per blazon, as
    // DrawingQueryWords gives it.
    std::erase_if(words, [](const std::string& w) { return !hasLetter(w) || IsStopWord(ToSmall(w)); });
    return words;
}

std::optional<CatalogueFiles> WriteDrawingCatalogue(const std::vector<CatalogueDrawing>& drawings,
                                                    std::string& error) {
    // wordsOf[n] holds drawing n's words, so the second loop can code them without cutting the
    // blazon again.
    std::vector<std::vector<std::string>> wordsOf;
    std::vector<std::string> dictionary;
    for (const CatalogueDrawing& d : drawings) {
        if (d.key.size() != kDrawingKeyLength) {
            error = "cl\xE9 de dessin de " + std::to_string(d.key.size()) + " caract\xE8res : " + d.key;
            return std::nullopt;
        }
        if (!fitsInField(d.key) || !fitsInField(d.name) || !fitsInField(d.comment) ||
            !fitsInField(d.blazon)) {
            error = "s\xE9parateur ou saut de ligne dans les textes du dessin " + d.key;
            return std::nullopt;
        }
        wordsOf.push_back(DescriptiveWords(d.blazon));
        dictionary.insert(dictionary.end(), wordsOf.back().begin(), wordsOf.back().end());
    }
    // Dictionary order, each word once (words differing only by their accents
    // stay apart: the search compares them as typed).
    std::sort(dictionary.begin(), dictionary.end(),
              [](const std::string& a, const std::string& b) { return registers::CollationLess(a, b); });
    // std::unique drops only byte-equal neighbours, so words that differ by accents keep codes of
    // their own.
    dictionary.erase(std::unique(dictionary.begin(), dictionary.end()), dictionary.end());
    // Two characters of 62 give 3844 codes; a further word would index past the alphabet in
    // codeNumber.
    if (dictionary.size() > kMaxCodedWords) {
        error = "trop de mots diff\xE9rents dans les blasons (" + std::to_string(dictionary.size()) + ")";
        return std::nullopt;
    }
    CatalogueFiles files;
    std::map<std::string, std::string> codeOf;
    for (std::size_t i = 0; i < dictionary.size(); ++i) {
        const std::string code = codeNumber(i);
        // The code is the word's rank in sorted order: the first word is "AA", the seventh "AG".
        codeOf[dictionary[i]] = code;
        files.wordCodes += code + dictionary[i] + kLineEnd;
        files.wordList += ToSmall(dictionary[i]) + kLineEnd;
    }
    for (std::size_t n = 0; n < drawings.size(); ++n) {
        const CatalogueDrawing& d = drawings[n];
        std::string codes;
        for (const std::string& w : wordsOf[n]) {
            // Every word of wordsOf is in the dictionary, so each lookup finds a code. For
            // example, "De gueules à neuf macles d'or, 3, 3 et 3" gives "ADAFAEAG" in the writer
            // test.
            codes += codeOf[w];
        }
        // The key has no separator after it because it is fixed at 13 characters.
        files.blazons += d.key + d.name + kCatalogueSeparator + d.comment + kCatalogueSeparator + d.blazon +
                         kCatalogueSeparator + codes + kLineEnd;
    }
    return files;
}

} // namespace search
