#pragma once
// Loading of ArmorialDb from the data server, with the loading window's steps
// and the files that could not be read.

#include "search/db/armorial_db.h"
#include "search/db/database_file_limits.h"
#include "search/db/fetch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace search {

// Language entries of the loading window's messages; the window shows the
// entry's text followed by " ... ".
enum LoadStepEntry {
    kLoadStepSplit = 251,
    kLoadStepArmorials = 257,
    kLoadStepIndexes = 258,
    kLoadStepTables = 259,
    kLoadStepLists = 260,
};

// Called at every step of the loading window with the entry of its message.
using LoadProgress = std::function<void(int entry)>;

// A database file that could not be read, and why (French, Windows-1252).
struct LoadFailure {
    std::string file; // "nSQR107"
    std::string reason;
    bool operator==(const LoadFailure&) const = default;
};

// "Impossible de lire nSQR107 : fichier introuvable", as the loading window
// and the tools show it.
std::string LoadFailureText(const LoadFailure& failure);

// Tables grown from counts in the files are bounded: country-region links
// beyond this number are refused (a real collection has a few thousand).
inline constexpr std::size_t kMaxCountryRegionLinks = std::size_t{1} << 22;

struct ArmorialLoad {
    std::unique_ptr<ArmorialDb> db;    // never null
    std::vector<LoadFailure> failures; // in load order; empty when every file was read
};

// Fetches every database file and fills the tables. A file that cannot be
// fetched, or that is refused, leaves its tables empty (or cut at their
// bound) and is named in `failures`; malformed lines are skipped. A file
// larger than `limit` gives for its path is refused before it is read (an
// empty `limit` sets no bound); the blazon text parts fetched later are held
// to the same bounds.
ArmorialLoad LoadArmorialDb(const FetchFile& fetch, const LoadProgress& progress = {},
                            const common::FileByteLimit& limit = DatabasePathByteLimit);

} // namespace search
