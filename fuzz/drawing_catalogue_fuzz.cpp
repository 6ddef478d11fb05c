// The drawing search's catalogue: the input, cut at NUL bytes, becomes
// blasons.txt, codesmots.txt, motslst.txt and a query; the load, the search
// and the pages of its results must never crash or read out of bounds.

#include "search/drawings/drawing_catalogue.h"
#include "search/drawings/drawing_search.h"
#include "search/drawings/thumbnail_pages.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces(4);
    std::size_t piece = 0;
    for (const char c : input) {
        // Unlike the other harness, NULs past the third stay as data in the last piece, the query.
        // For example, "a\0b" fills the blazons with "a" and the word codes with "b", leaving the
        // list and the query empty.
        if (c == '\0' && piece + 1 < pieces.size()) {
            ++piece;
        } else {
            pieces[piece] += c;
        }
    }
    const std::string folder = search::kDrawingsFolder;
    const std::map<std::string, std::string> files = {
        {folder + search::kBlazonsFile, pieces[0]},
        {folder + search::kWordCodesFile, pieces[1]},
        {folder + search::kWordListFile, pieces[2]},
    };
    // Paths outside the map yield nullopt, so missing catalogue files are exercised too.
    const auto load = search::LoadDrawingCatalogue([&files](const std::string& path) -> common::Fetched {
        const auto it = files.find(path);
        return it == files.end() ? common::Fetched(std::nullopt) : common::Fetched(it->second);
    });
    const auto& catalogue = load.catalogue;
    const auto found = search::SearchDrawings(catalogue, pieces[3]);
    // Three pages at each size are tried, which reaches pages past the end of the results.
    for (const int pageSize : search::kThumbnailPageSizes) {
        for (std::size_t page = 0; page < 3; ++page) {
            const auto shown = search::ThumbnailPageOf(found.size(), pageSize, page);
            // At most four results per page bound the work for each input. at() throws rather than
            // reading outside the drawings list.
            for (std::size_t i = shown.first; i < shown.end && i < shown.first + 4; ++i) {
                (void)search::DrawingThumbnailPath(catalogue.drawings.at(found[i]));
                (void)search::ThumbnailCellAt(i - shown.first,
                                              search::ThumbnailColumns(static_cast<int>(i) * 37));
            }
        }
    }
    return 0;
}
