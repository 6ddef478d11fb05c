#pragma once
// Result files (".txt" in the results folder): their names, contents, list
// and deletion.

#include "search/db/armorial_db.h"
#include "search/engine/family_sets.h"
#include "search/query/search_message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace search {

inline constexpr std::size_t kResultNameLength = 150;

// The summary with "\", "/", "<" and ">" made "-" and "*" made "{cl}",
// leading spaces removed, cut to 150 characters, then ".txt"; "" for an
// empty summary. Windows-1252.
std::string ResultFileName(const std::string& summary);

// The names one per line; "sans doublon": sorted and without repeats; "sur
// 1 ligne": joined by ", " and ended by ".". CR LF lines, Windows-1252.
std::string ResultFileContent(std::vector<std::string> names, bool withoutDuplicates, bool onOneLine);

// The detailed variant: for every family its name, short reference, first
// and second text, then an empty line.
std::string DetailedResultFileContent(const ArmorialDb& db, const FamilySet& results);

struct ResultFileOptions {
    bool withoutDuplicates = false; // "sans doublon"
    bool onOneLine = false;         // "sur 1 ligne"
    bool detailed = false;          // Ctrl and Shift held
};

// Whether "Créer Fichier" writes the detailed variant: requested, both options
// ticked and a summary beginning with "µ".
bool WritesDetailedFile(const std::string& summary, const ResultFileOptions& options);

// "Créer Fichier": writes the file (replacing one of that name) and returns
// its path; nothing when the summary is empty or the write fails (`error`).
// The detailed variant applies when requested with both options ticked and a
// summary beginning with "µ", and is then named without the "µ".
std::optional<std::filesystem::path>
WriteResultFile(const std::filesystem::path& folder, const std::string& summary, const ArmorialDb& db,
                const FamilySet& results, const ResultFileOptions& options, std::string* error = nullptr);

// Entry 244, the path (Windows-1252), entry 245.
SearchMessage ResultFileCreatedMessage(const std::filesystem::path& path);

// The ".txt" files of the folder, sorted, as the file system spells them (UTF-8).
std::vector<std::string> ListResultFiles(const std::filesystem::path& folder);
// The largest result file shown or printed: a detailed file of a whole
// collection is larger, and is better opened in an editor of its own.
inline constexpr std::uintmax_t kMaxShownResultFileBytes = std::uintmax_t{64} << 20;

struct ResultFileText {
    std::optional<std::string> bytes; // Windows-1252, as written
    bool tooLarge = false;            // larger than kMaxShownResultFileBytes; not read
};
// Reads a file of the results folder (a name only, no path) for the memo and
// for printing; nothing when it cannot be read or is too large.
ResultFileText ReadResultFile(const std::filesystem::path& folder, const std::string& name);

// "Supprimer": deletes the named files of the folder (names only, no paths).
void DeleteResultFiles(const std::filesystem::path& folder, const std::vector<std::string>& names);

} // namespace search
