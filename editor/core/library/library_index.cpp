/*
 * Parses the library index text into entries of folders, name and key. Lines are checked one at a
 * time by readLine, which also enforces the key rules of IsLibraryKey. A refused line is counted,
 * and only the first ten reasons are kept. Bounds on text size or entry count instead reject the
 * whole index. Drawing and thumbnail paths are the library folder plus the validated key.
 */
#include "editor/core/library/library_index.h"

#include "common/text_lines.h"

namespace editor {
namespace {

// Problems kept word for word; the others are only counted.
constexpr std::size_t kKeptProblems = 10;
// IsLibraryKey refuses keys longer than this.
constexpr std::size_t kMostKeyBytes = 200;

// Splits at every backslash and keeps empty parts, so "A\\\\B" gives "A", "" and "B". The result
// always holds at least one part. The parts are views into path, which must outlive them.
std::vector<std::string_view> splitLevels(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = path.find('\\', start);
        parts.push_back(
            path.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) {
            return parts;
        }
        start = cut + 1;
    }
}

// Only spaces and tabs are removed; other control bytes stay and are refused later by
// hasControlCharacter.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Tab counts as a control character here, so a tab inside a name is refused even though trimmed
// removes tabs at its edges.
bool hasControlCharacter(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            return true;
        }
    }
    return false;
}

// The reason a line is refused, empty when it reads into `entry`.
std::string readLine(std::string_view line, LibraryEntry& entry) {
    // Length is checked in bytes before any parsing.
    if (line.size() > kMostLibraryLineBytes) {
        return "ligne trop longue";
    }
    // The last bar splits name from key, so any earlier bar falls into the folder or name part and
    // is refused there as a forbidden character.
    const std::size_t bar = line.rfind('|');
    if (bar == std::string_view::npos) {
        return "le fichier du dessin manque (« | » attendu)";
    }
    // The key is trimmed, so spaces around the bar are allowed.
    const std::string_view key = trimmed(line.substr(bar + 1));
    if (!IsLibraryKey(key)) {
        return "nom de fichier refusé";
    }
    const std::vector<std::string_view> parts = splitLevels(line.substr(0, bar));
    // One part means a name with no folder; more than kMostLibraryLevels + 1 parts means more than
    // three folders.
    if (parts.size() < 2) {
        return "le dessin n'est dans aucun dossier";
    }
    if (parts.size() > kMostLibraryLevels + 1) {
        return "plus de trois niveaux de dossiers";
    }
    // entry may be left partly filled when a later part is refused; the caller drops it in that
    // case.
    entry = {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = trimmed(parts[i]);
        if (part.empty()) {
            // Emptiness is tested after trimming, so a part of only spaces counts as empty; the
            // last part is the drawing's name.
            return i + 1 == parts.size() ? "le dessin n'a pas de nom" : "un dossier n'a pas de nom";
        }
        if (hasControlCharacter(part) || part.find('|') != std::string_view::npos) {
            return "caractère interdit";
        }
        if (i + 1 == parts.size()) {
            entry.name = std::string(part);
        } else {
            entry.folders.emplace_back(part);
        }
    }
    entry.key = std::string(key);
    return {};
}

} // namespace

// Only lower-case ASCII letters, digits, '-', '_' and '/' are allowed, with no '/' at either end
// and no "//". This rules out "..", absolute paths and upper case; "../../secret" fails on its
// first '.'.
bool IsLibraryKey(std::string_view key) {
    if (key.empty() || key.size() > kMostKeyBytes || key.front() == '/' || key.back() == '/') {
        return false;
    }
    // Starting from '/' would also catch a leading slash, which the earlier front check already
    // refuses.
    char previous = '/';
    for (const char c : key) {
        const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        const bool joint = c == '-' || c == '_' || c == '/';
        if (!word && !joint) {
            return false;
        }
        // No empty folder, and no part made only of joints ("--" is harmless,
        // "//" is not a folder).
        if (c == '/' && previous == '/') {
            return false;
        }
        previous = c;
    }
    return true;
}

LibraryIndex ParseLibraryIndex(std::string_view text) {
    LibraryIndex index;
    // Size is checked before any line is read, so even a text of blank lines is refused when too
    // large.
    if (text.size() > kMostLibraryIndexBytes) {
        index.failure = "L'index de la bibliothèque de dessins est trop grand (plus de 4 Mo).";
        return index;
    }
    common::LineCursor cursor(text);
    std::string_view line;
    std::size_t number = 0;
    while (cursor.next(line)) {
        // Every line is counted, blank ones included, so the numbers in problems match the text's
        // own lines.
        ++number;
        if (trimmed(line).empty()) {
            continue;
        }
        // Checked before each non-blank line, so exactly kMostLibraryEntries entries are accepted
        // and the next non-blank line, valid or not, rejects the index. Resetting index also
        // clears problems and refusedLines.
        if (index.entries.size() == kMostLibraryEntries) {
            index = {};
            index.failure = "L'index de la bibliothèque de dessins compte trop de dessins (plus de " +
                            std::to_string(kMostLibraryEntries) + ").";
            return index;
        }
        LibraryEntry entry;
        const std::string problem = readLine(line, entry);
        if (problem.empty()) {
            index.entries.push_back(std::move(entry));
            continue;
        }
        ++index.refusedLines;
        // refusedLines counts every refused line, while problems stops growing at kKeptProblems.
        if (index.problems.size() < kKeptProblems) {
            index.problems.push_back("ligne " + std::to_string(number) + " : " + problem);
        }
    }
    return index;
}

std::string LibraryDrawingPath(const LibraryEntry& entry) {
    // The key has passed IsLibraryKey during parsing, so the result stays under kLibraryFolder.
    return std::string(kLibraryFolder) + entry.key + ".vtg";
}

std::string LibraryThumbnailPath(const LibraryEntry& entry) {
    return std::string(kLibraryFolder) + entry.key + ".jpg";
}

} // namespace editor
