#pragma once
// Loading of ArmorialDb from the data server, with the loading window's steps.

#include "search/db/armorial_db.h"
#include "search/db/fetch.h"

#include <functional>
#include <memory>
#include <string>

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

// Fetches every database file and fills the tables. A file that cannot be
// fetched leaves its tables empty; malformed lines are skipped.
std::unique_ptr<ArmorialDb> LoadArmorialDb(const FetchFile& fetch, const LoadProgress& progress = {});

} // namespace search
