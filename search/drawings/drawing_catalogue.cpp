/*
 * Parses the three drawing catalogue files and loads them through a fetch. Each parser first
 * refuses a text over kMaxCatalogueFileBytes, then walks its lines, numbered from 1 for the French
 * error text. LoadDrawingCatalogue fetches the two word files, then blasons.txt, and calls `step`
 * before each stage. A file that cannot be fetched or parsed leaves its part empty and adds one
 * issue, while the other parts still load.
 */
#include "search/drawings/drawing_catalogue.h"

#include "search/db/fixed_tables.h"

#include "common/text_lines.h"

#include <array>

namespace search {
namespace {

// For example: "blasons.txt, ligne 2 : clé du dessin incomplète".
std::string lineError(const char* file, std::size_t line, const std::string& why) {
    return std::string(file) + ", ligne " + std::to_string(line) + " : " + why;
}

// The check runs before any parsing. The message gives the text's actual size, not the bound.
bool checkSize(std::string_view text, const char* file, std::string& error) {
    if (text.size() > kMaxCatalogueFileBytes) {
        error = std::string(file) + " : fichier trop volumineux (" + std::to_string(text.size()) + " octets)";
        return false;
    }
    return true;
}

} // namespace

// The pointer points into codeOfWord and holds while that entry is kept and the catalogue lives.
const std::string* DrawingCatalogue::codeOf(const std::string& capitals) const {
    const auto it = codeOfWord.find(capitals);
    return it == codeOfWord.end() ? nullptr : &it->second;
}

std::optional<std::vector<DrawingEntry>> ParseBlazonsFile(std::string_view text, std::string& error) {
    if (!checkSize(text, kBlazonsFile, error)) {
        return std::nullopt;
    }
    // Every line holds at least a key and three separators: the line count
    // bounds the entries by the size already checked.
    std::vector<DrawingEntry> drawings;
    drawings.reserve(common::LineCount(text));
    common::LineCursor cursor(text);
    std::string_view line;
    std::size_t number = 0;
    while (cursor.next(line)) {
        ++number;
        // A line too short to hold the 13-character key is refused, for example "R0100".
        if (line.size() < kDrawingKeyLength) {
            error = lineError(kBlazonsFile, number, "cl\xE9 du dessin incompl\xE8te");
            return std::nullopt;
        }
        std::array<std::string_view, 4> fields;
        std::string_view rest = line.substr(kDrawingKeyLength);
        // Each of the first three fields must end at a separator. The fourth, the codes, takes the
        // rest of the line unsearched. For example, "R010000000001Rohan¤vicomte" fails at the
        // comment, which has no separator after it.
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::size_t sep = rest.find(kCatalogueSeparator);
            if (f + 1 < fields.size() && sep == std::string_view::npos) {
                error = lineError(kBlazonsFile, number, "nom, commentaire, blason et codes attendus");
                return std::nullopt;
            }
            fields[f] = f + 1 < fields.size() ? rest.substr(0, sep) : rest;
            rest = f + 1 < fields.size() ? rest.substr(sep + 1) : std::string_view();
        }
        // Empty fields are kept: "Rohan¤¤¤AA" gives an empty comment and blazon.
        drawings.push_back({std::string(line.substr(0, kDrawingKeyLength)), std::string(fields[0]),
                            std::string(fields[1]), std::string(fields[2]), std::string(fields[3])});
    }
    return drawings;
}

std::optional<std::vector<std::string>> ParseWordListFile(std::string_view text, std::string& error) {
    if (!checkSize(text, kWordListFile, error)) {
        return std::nullopt;
    }
    std::vector<std::string> words;
    common::ForEachLine(text, [&](std::string_view line) {
        // Blank lines give no word.
        if (!line.empty()) {
            words.emplace_back(line);
        }
    });
    return words;
}

std::optional<std::unordered_map<std::string, std::string>> ParseWordCodesFile(std::string_view text,
                                                                               std::string& error) {
    if (!checkSize(text, kWordCodesFile, error)) {
        return std::nullopt;
    }
    std::unordered_map<std::string, std::string> codes;
    common::LineCursor cursor(text);
    std::string_view line;
    std::size_t number = 0;
    while (cursor.next(line)) {
        ++number;
        // Blank lines are skipped and still counted, so later error numbers match the file.
        if (line.empty()) {
            continue;
        }
        // A line needs at least three bytes, a code followed by one word byte. "AB" alone is
        // refused.
        if (line.size() <= kWordCodeLength) {
            error = lineError(kWordCodesFile, number, "un code de 2 caract\xE8res suivi d'un mot attendu");
            return std::nullopt;
        }
        // The word is stored in capitals, matching codeOf's lookup. emplace keeps the first code
        // when a word repeats.
        codes.emplace(ToCapitals(line.substr(kWordCodeLength)), std::string(line.substr(0, kWordCodeLength)));
    }
    return codes;
}

DrawingCatalogueLoad LoadDrawingCatalogue(const common::FetchFile& fetch,
                                          const std::function<void(int)>& step) {
    DrawingCatalogueLoad load;
    // Each file read by its parser into its part of the catalogue; a file
    // missing or refused leaves its part empty and says why.
    const auto read = [&](const char* file, auto parse, auto& into) {
        const common::Fetched fetched = fetch(std::string(kDrawingsFolder) + file);
        if (!fetched.bytes) {
            load.issues.push_back(
                std::string(file) + " : " +
                (fetched.error.empty() ? std::string("fichier introuvable") : fetched.error));
            return;
        }
        std::string error;
        if (auto parsed = parse(*fetched.bytes, error)) {
            into = std::move(*parsed);
        } else {
            load.issues.push_back(error);
        }
    };
    // `step` is optional, so it is called only when set.
    if (step) {
        step(kLoadingTextsEntry);
    }
    // The word files come before blasons.txt, matching the two loading messages.
    read(kWordListFile, ParseWordListFile, load.catalogue.wordList);
    read(kWordCodesFile, ParseWordCodesFile, load.catalogue.codeOfWord);
    if (step) {
        step(kLoadingBlazonsEntry);
    }
    read(kBlazonsFile, ParseBlazonsFile, load.catalogue.drawings);
    return load;
}

} // namespace search
