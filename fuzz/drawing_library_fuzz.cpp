// The drawing library's index read from any download: it never crashes,
// keeps within its bounds, and every entry it keeps has one to three folder
// levels, a name and a key that stays inside the library; the folder lists
// and the search over it hold only its entries.

#include "editor/core/library/library_folders.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const editor::LibraryIndex index = editor::ParseLibraryIndex(text);
    if (!index.failure.empty() && !index.entries.empty()) {
        std::abort();
    }
    for (const editor::LibraryEntry& entry : index.entries) {
        if (entry.folders.empty() || entry.folders.size() > editor::kMostLibraryLevels ||
            entry.name.empty() || !editor::IsLibraryKey(entry.key) ||
            entry.key.find("..") != std::string::npos) {
            std::abort();
        }
    }
    const auto firsts = editor::LibraryFirstLevels(index);
    for (const std::string& first : firsts) {
        for (const std::string& second : editor::LibrarySecondLevels(index, first)) {
            editor::LibraryThirdLevels(index, first, second);
        }
    }
    const std::string search = text.substr(0, std::min<std::size_t>(text.size(), 8));
    for (const std::size_t i :
         editor::LibraryListed(index, {firsts.empty() ? "" : firsts[0], "", ""}, search)) {
        if (i >= index.entries.size()) {
            std::abort();
        }
    }
    return 0;
}
