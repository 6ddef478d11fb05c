#pragma once
// The folder lists of the drawing library page and the drawings they show:
// the first level fills tsxh_cbVQ, the second (under the chosen first)
// tsxh_cbVR and the third (under both) tsxh_cbVS; the index list cbVNDX holds
// the drawings under the chosen folders whose name holds the search field's
// text (edVNDX), ignoring case and accents.

#include "editor/core/library/library_index.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The folders chosen on the page: the first level always, the second and
// third when chosen (empty: every folder of that level).
struct LibrarySelection {
    std::string first;
    std::string second;
    std::string third;
};

// The distinct folders of a level, sorted by their folded names: level 0 of
// every entry, level 1 under `first`, level 2 under `first` and `second`.
std::vector<std::string> LibraryFirstLevels(const LibraryIndex& index);
std::vector<std::string> LibrarySecondLevels(const LibraryIndex& index, std::string_view first);
std::vector<std::string> LibraryThirdLevels(const LibraryIndex& index, std::string_view first,
                                            std::string_view second);

// The entries listed for a selection and a search text, as indices into
// `index.entries`, sorted by folded name (index order among equals).
std::vector<std::size_t> LibraryListed(const LibraryIndex& index, const LibrarySelection& selection,
                                       std::string_view search);

// A Windows-1252 text in lower case without accents ("É" -> "e", "Œ" -> "oe"),
// for searching and sorting.
std::string FoldForSearch(std::string_view text);

} // namespace editor
