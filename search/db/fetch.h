#pragma once
// The database reaches the data server through the suite's injected fetch
// (common/fetch_file.h); its files lie in one server folder.

#include "common/fetch_file.h"

namespace search {

using common::Fetched;
using common::FetchFile;
using common::FileSystemFetch;
using common::IsSafeServerPath;

// The server folder that holds the database files.
inline constexpr const char* kBasesFolder = "integral/squaero/bases/";

} // namespace search
