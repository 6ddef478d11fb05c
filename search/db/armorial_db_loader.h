#pragma once
// Loading of ArmorialDb from the data server, with the loading window's steps.

#include "search/db/armorial_db.h"
#include "search/db/fetch.h"

#include <functional>
#include <memory>
#include <string>

namespace search {

// Called at every step of the loading window with the language entry of its
// message (251, 257, 258, 259 or 260).
using LoadProgress = std::function<void(int entry)>;

// The French message of a loading step ("Découpage de la base" …), Windows-1252.
std::string LoadStepText(int entry);

// Fetches every database file and fills the tables. A file that cannot be
// fetched leaves its tables empty; malformed lines are skipped.
std::unique_ptr<ArmorialDb> LoadArmorialDb(const FetchFile& fetch, const LoadProgress& progress = {});

} // namespace search
