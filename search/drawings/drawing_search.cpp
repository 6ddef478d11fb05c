/*
 * Turns a query into word codes through the catalogue and walks every drawing, keeping those whose
 * coded description holds all the codes. DrawingQueryWords cuts the text in capitals into distinct
 * words of two or more characters. DrawingQueryCodes keeps the codes of the words the catalogue
 * knows. SearchDrawings checks the stop flag and reports progress every 4096 drawings, then orders
 * the matches by their decimal text.
 */
#include "search/drawings/drawing_search.h"

#include "search/db/fixed_tables.h"

#include <algorithm>
#include <unordered_set>

namespace search {
namespace {

// Progress is told every this many drawings.
constexpr std::size_t kProgressEvery = 4096;

} // namespace

std::vector<std::string> DrawingQueryWords(std::string_view text) {
    const std::string capitals = ToCapitals(text);
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    std::string word;
    // A word of one character is dropped. `seen` keeps a repeated word at its first place only.
    const auto flush = [&] {
        if (word.size() > 1 && seen.insert(word).second) {
            words.push_back(word);
        }
        word.clear();
    };
    for (const char c : capitals) {
        if (IsSeparator(static_cast<unsigned char>(c))) {
            flush();
        } else {
            word += c;
        }
    }
    // A last word with no separator after it is flushed here.
    flush();
    return words;
}

std::vector<std::string> DrawingQueryCodes(std::string_view text, const DrawingCatalogue& catalogue) {
    std::vector<std::string> codes;
    for (const std::string& word : DrawingQueryWords(text)) {
        if (const std::string* code = catalogue.codeOf(word)) {
            codes.push_back(*code);
        }
    }
    return codes;
}

bool DescriptionHasCode(std::string_view codes, std::string_view code) {
    // The walk steps by two, so codes are matched only at even offsets. In "ADAFAEAG", "FA" is not
    // found even though it appears at offset 3.
    for (std::size_t i = 0; i + kWordCodeLength <= codes.size(); i += kWordCodeLength) {
        if (codes.substr(i, kWordCodeLength) == code) {
            return true;
        }
    }
    return false;
}

std::vector<std::size_t> SearchDrawings(const DrawingCatalogue& catalogue, std::string_view text,
                                        const DrawingSearchProgress& progress,
                                        const std::atomic<bool>* stop) {
    const std::vector<std::string> query = DrawingQueryCodes(text, catalogue);
    std::vector<std::size_t> found;
    // With no known word, nothing is found, rather than every drawing.
    if (query.empty()) {
        return found;
    }
    const std::size_t total = catalogue.drawings.size();
    std::size_t walked = 0;
    // `walked` is set to n after each step. When the loop ends it is the total; on a stop it is
    // the number of drawings already checked.
    for (std::size_t n = 0; n < total; ++n, walked = n) {
        // The stop flag is checked only at every 4096th drawing, including the first, so a stop
        // takes effect at the next such point.
        if (n % kProgressEvery == 0) {
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
                break;
            }
            if (progress) {
                progress(n, total);
            }
        }
        const std::string& codes = catalogue.drawings[n].codes;
        // A drawing without codes never matches.
        if (!codes.empty() && std::all_of(query.begin(), query.end(), [&](const std::string& code) {
                return DescriptionHasCode(codes, code);
            })) {
            found.push_back(n);
        }
    }
    if (progress) {
        progress(walked, total);
    }
    // The drawings are walked once each, so every number is already unique;
    // the list is kept in the order of the numbers' texts.
    std::vector<std::pair<std::string, std::size_t>> texts;
    texts.reserve(found.size());
    for (const std::size_t n : found) {
        texts.emplace_back(std::to_string(n), n);
    }
    // Numbers are unique, so pairs are ordered by their text alone. For example, found {2, 10}
    // becomes {10, 2}, since "10" sorts before "2".
    std::sort(texts.begin(), texts.end());
    // texts has found's size, so found is rewritten in place.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        found[i] = texts[i].second;
    }
    return found;
}

} // namespace search
