#pragma once
// The drawing search: the words of a query looked up in the catalogue's word
// codes, and the drawings whose coded description holds every code.

#include "search/drawings/drawing_catalogue.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// The words of a text as the drawing search takes them: the text in capitals
// (accented letters included), cut at the separators of the criteria, each
// word of more than one character once, in the order first met.
std::vector<std::string> DrawingQueryWords(std::string_view text);

// The codes of the query words the catalogue knows, in the words' order;
// words it does not know are left out.
std::vector<std::string> DrawingQueryCodes(std::string_view text, const DrawingCatalogue& catalogue);

// Whether a coded description holds `code` as one of its 2-character codes
// (compared at even positions only; a last lone character is no code).
bool DescriptionHasCode(std::string_view codes, std::string_view code);

// Told the number of drawings walked and their total now and then.
using DrawingSearchProgress = std::function<void(std::size_t walked, std::size_t total)>;

// The drawings matching the query: those with a coded description that holds
// every query code. Their numbers come each once, in the order of their
// decimal texts ("10" before "2"). A query without a known word finds
// nothing. Raising `stop` ends the walk with the drawings found so far.
std::vector<std::size_t> SearchDrawings(const DrawingCatalogue& catalogue, std::string_view text,
                                        const DrawingSearchProgress& progress = {},
                                        const std::atomic<bool>* stop = nullptr);

} // namespace search
