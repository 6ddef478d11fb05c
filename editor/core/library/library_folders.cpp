/*
 * Builds the three folder lists of the library page and the filtered, sorted list of drawings from
 * a parsed index. Every query walks all entries again; nothing is cached between calls.
 * FoldForSearch gives the case- and accent-free form that both sorting and substring search
 * compare. Folder names themselves are matched exactly, so the lists keep folders that differ only
 * in case apart.
 */
#include "editor/core/library/library_folders.h"

#include <algorithm>
#include <numeric>

namespace editor {
namespace {

// Windows-1252 letters from 0xC0 to 0xFF without their accent, lower case;
// 0 where the character is no letter of that kind (kept as it is).
constexpr char kUpperHalf[] = "aaaaaaaceeeeiiii"    // C0-CF (C6 Æ handled apart)
                              "dnooooo\0ouuuuy\0s"  // D0-DF (D7 ×, DE Þ kept; DF ß -> s)
                              "aaaaaaaceeeeiiii"    // E0-EF
                              "dnooooo\0ouuuuy\0y"; // F0-FF

// An empty chosen level matches any entry, and a non-empty one needs the entry to have a folder at
// that depth equal byte for byte. Selection {"Meubles", "Animaux", ""} matches an entry at
// Meubles, Animaux, Oiseaux because the third level is not checked.
bool matchesSelection(const LibraryEntry& entry, const LibrarySelection& selection) {
    const auto levelIs = [&](std::size_t level, const std::string& chosen) {
        return chosen.empty() || (entry.folders.size() > level && entry.folders[level] == chosen);
    };
    return levelIs(0, selection.first) && levelIs(1, selection.second) && levelIs(2, selection.third);
}

// The distinct values of folder `level` among the entries whose earlier levels are `parents`.
std::vector<std::string> levelsUnder(const LibraryIndex& index,
                                     const std::vector<std::string_view>& parents) {
    std::vector<std::string> levels;
    const std::size_t level = parents.size();
    for (const LibraryEntry& entry : index.entries) {
        // Entries too shallow for this level are skipped first, which also keeps std::equal from
        // reading past the end of folders.
        if (entry.folders.size() <= level ||
            !std::equal(parents.begin(), parents.end(), entry.folders.begin())) {
            continue;
        }
        // The first spelling seen is kept, and comparison is exact, so two folders differing only
        // in case both appear.
        if (std::find(levels.begin(), levels.end(), entry.folders[level]) == levels.end()) {
            levels.push_back(entry.folders[level]);
        }
    }
    // Stable sort on folded names keeps index order among folders that fold to the same text.
    std::stable_sort(levels.begin(), levels.end(), [](const std::string& a, const std::string& b) {
        return FoldForSearch(a) < FoldForSearch(b);
    });
    return levels;
}

} // namespace

// Works byte by byte on Windows-1252. A ligature adds one extra byte, so the result can be longer
// than the input. Bytes from 0x80 to 0xBF other than the listed ones, and all other ASCII, are
// copied unchanged.
std::string FoldForSearch(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') {
            folded += static_cast<char>(byte - 'A' + 'a');
        } else if (byte == 0xC6 || byte == 0xE6) { // Æ æ
            folded += "ae";
        } else if (byte == 0x8C || byte == 0x9C) { // Œ œ
            folded += "oe";
        } else if (byte == 0x8A || byte == 0x9A) { // Š š
            folded += 's';
        } else if (byte == 0x8E || byte == 0x9E) { // Ž ž
            folded += 'z';
        } else if (byte == 0x9F) { // Ÿ
            folded += 'y';
        } else if (byte >= 0xC0 && kUpperHalf[byte - 0xC0] != '\0') {
            folded += kUpperHalf[byte - 0xC0];
        } else {
            folded += c;
        }
    }
    return folded;
}

std::vector<std::string> LibraryFirstLevels(const LibraryIndex& index) {
    // The number of parents given selects the level: none for level 0, one for level 1, two for
    // level 2.
    return levelsUnder(index, {});
}

std::vector<std::string> LibrarySecondLevels(const LibraryIndex& index, std::string_view first) {
    return levelsUnder(index, {first});
}

std::vector<std::string> LibraryThirdLevels(const LibraryIndex& index, std::string_view first,
                                            std::string_view second) {
    return levelsUnder(index, {first, second});
}

std::vector<std::size_t> LibraryListed(const LibraryIndex& index, const LibrarySelection& selection,
                                       std::string_view search) {
    // The search is folded once. An empty search matches every name, since find of an empty string
    // returns 0.
    const std::string wanted = FoldForSearch(search);
    std::vector<std::size_t> listed;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < index.entries.size(); ++i) {
        const LibraryEntry& entry = index.entries[i];
        if (!matchesSelection(entry, selection)) {
            continue;
        }
        std::string name = FoldForSearch(entry.name);
        if (name.find(wanted) == std::string::npos) {
            continue;
        }
        listed.push_back(i);
        // Folded names are kept alongside the indices so the sort does not fold them again.
        names.push_back(std::move(name));
    }
    std::vector<std::size_t> order(listed.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting a permutation of positions and then mapping it to entry indices keeps index order
    // among equal folded names.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
    std::vector<std::size_t> sorted;
    sorted.reserve(order.size());
    for (const std::size_t k : order) {
        sorted.push_back(listed[k]);
    }
    return sorted;
}

} // namespace editor
