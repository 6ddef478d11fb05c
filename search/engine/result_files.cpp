/*
 * Names, builds, writes, lists, reads and deletes the ".txt" result files of a results folder.
 * WriteResultFile chooses detailed or plain content through WritesDetailedFile, names the file
 * with ResultFileName, turns the Windows-1252 name into UTF-8 for the path and writes through
 * WriteFileAtomically. ResultFileCreatedMessage turns the written path back to Windows-1252 for
 * the message. Listing, reading and deleting work with names as the file system spells them, and
 * reading and deleting refuse any name that has a folder part.
 */
#include "search/engine/result_files.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"

#include <algorithm>
#include <fstream>

namespace search {
namespace {

// A single Windows-1252 byte; summaries are compared byte by byte, so it matches only a summary
// held in Windows-1252.
constexpr char kMicro = '\xB5'; // µ

// A name of the results folder itself: no folder part, no "." or "..".
bool isPlainName(const std::string& name) {
    // has_parent_path rejects "a/b" and "/x"; "." and ".." have no parent part and need their own
    // check.
    return !name.empty() && !std::filesystem::path(name).has_parent_path() && name != "." && name != "..";
}

std::filesystem::path pathOf(const std::filesystem::path& folder, const std::string& cp1252Name) {
    // Names are held in Windows-1252, while the path is built from UTF-8.
    return folder / common::Cp1252ToUtf8(cp1252Name);
}

} // namespace

std::string ResultFileName(const std::string& summary) {
    std::string name;
    size_t start = 0;
    // Only leading spaces are removed; trailing ones stay in the name.
    while (start < summary.size() && summary[start] == ' ') {
        ++start;
    }
    for (size_t i = start; i < summary.size(); ++i) {
        const char c = summary[i];
        if (c == '\\' || c == '/' || c == '<' || c == '>') {
            name += '-';
        } else if (c == '*') {
            name += "{cl}";
        } else if (static_cast<unsigned char>(c) < ' ') {
            name += ' '; // line breaks and controls have no place in a file name
        } else {
            name += c;
        }
    }
    // A summary of spaces only also ends here, and callers treat "" as "write no file".
    if (name.empty()) {
        return {};
    }
    // The cut counts characters after replacement, so each "{cl}" uses four of the 150.
    return name.substr(0, kResultNameLength) + ".txt";
}

std::string ResultFileContent(std::vector<std::string> names, bool withoutDuplicates, bool onOneLine) {
    if (withoutDuplicates) {
        std::sort(names.begin(), names.end());
        // Sorting first puts equal names next to each other, which std::unique needs to remove
        // every repeat.
        names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    std::string out;
    if (onOneLine) {
        for (size_t i = 0; i < names.size(); ++i) {
            // E.g. {"A", "B"} gives "A, B.\r\n"; an empty list gives ".\r\n".
            out += (i ? ", " : "") + names[i];
        }
        return out + ".\r\n";
    }
    for (const auto& n : names) {
        out += n + "\r\n";
    }
    return out;
}

std::string DetailedResultFileContent(const ArmorialDb& db, const FamilySet& results) {
    std::string out;
    for (const FamilyNumber f : results) {
        const auto labels = db.familyVolumeLabels(f);
        const auto [first, second] = SplitBlazonText(db.FetchBlazonText(f));
        out += std::string(db.names[f]) + "\r\n";
        // A family without volume labels gets an empty reference line.
        out += (labels ? labels->shortReference : std::string()) + "\r\n";
        out += first + "\r\n" + second + "\r\n\r\n";
    }
    return out;
}

bool WritesDetailedFile(const std::string& summary, const ResultFileOptions& options) {
    // All three options must hold, and "µ" must be the very first byte.
    return options.detailed && options.withoutDuplicates && options.onOneLine && !summary.empty() &&
           summary.front() == kMicro;
}

std::optional<std::filesystem::path> WriteResultFile(const std::filesystem::path& folder,
                                                     const std::string& summary, const ArmorialDb& db,
                                                     const FamilySet& results,
                                                     const ResultFileOptions& options, std::string* error) {
    const bool detailed = WritesDetailedFile(summary, options);
    // The "µ" is dropped before naming, so "µLion" names "Lion.txt".
    const std::string name = ResultFileName(detailed ? summary.substr(1) : summary);
    if (name.empty()) {
        // Nothing is written and `error` is left untouched for an empty name.
        return std::nullopt;
    }
    std::string content;
    if (detailed) {
        content = DetailedResultFileContent(db, results);
    } else {
        std::vector<std::string> names;
        names.reserve(results.size());
        for (const FamilyNumber f : results) {
            // Names follow the order of `results`; repeats go only with withoutDuplicates.
            names.emplace_back(db.names[f]);
        }
        content = ResultFileContent(std::move(names), options.withoutDuplicates, options.onOneLine);
    }
    const std::filesystem::path path = pathOf(folder, name);
    // An existing file of the same name is replaced.
    if (!common::WriteFileAtomically(path, content, error)) {
        return std::nullopt;
    }
    return path;
}

SearchMessage ResultFileCreatedMessage(const std::filesystem::path& path) {
    constexpr int kEntryFileCreated = 244;
    constexpr int kEntryCompleted = 245;
    const std::string name = path.string();
    // When the path cannot be turned into Windows-1252, the unconverted text is shown instead.
    return SearchMessage{{MessagePart{kEntryFileCreated, {}},
                          MessagePart{MessagePart::kValuePart, common::Utf8ToCp1252(name).value_or(name)},
                          MessagePart{kEntryCompleted, {}}}};
}

std::vector<std::string> ListResultFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code form makes a missing or unreadable folder give an empty list instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".txt") {
            names.push_back(entry.path().filename().string());
        }
    }
    // Sorted byte by byte, whatever the directory order.
    std::sort(names.begin(), names.end());
    return names;
}

ResultFileText ReadResultFile(const std::filesystem::path& folder, const std::string& name) {
    ResultFileText out;
    if (!isPlainName(name)) {
        // A refused, missing or unreadable file all give empty bytes with tooLarge false, so
        // callers cannot tell them apart.
        return out;
    }
    const std::filesystem::path path = folder / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return out;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        return out;
    }
    // A file over 64 MiB is not opened at all.
    if (size > kMaxShownResultFileBytes) {
        out.tooLarge = true;
        return out;
    }
    std::ifstream in(path, std::ios::binary);
    // The buffer is sized from the earlier size; if the file has shrunk since, the read fails and
    // nothing is returned.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return out;
    }
    out.bytes = std::move(bytes);
    return out;
}

void DeleteResultFiles(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        if (!isPlainName(name)) {
            continue; // only files of the results folder itself
        }
        std::error_code ec;
        // A missing file or a failed removal is ignored, and the other names are still tried.
        std::filesystem::remove(folder / name, ec);
    }
}

} // namespace search
