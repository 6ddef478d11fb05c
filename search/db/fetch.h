#pragma once
// How the database reaches the data server: a function that returns the bytes
// of a path relative to the server's base ("integral/squaero/bases/nSQR104"),
// or nothing when the file cannot be had. The program plugs in its URL reader;
// tests and tools use a folder on disk.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace search {

using FetchFile = std::function<std::optional<std::string>(const std::string& path)>;

// The server folder that holds the database files.
inline constexpr const char* kBasesFolder = "integral/squaero/bases/";

// Reads `root`/path from disk. Paths that climb out of the root ("..") or
// are absolute are refused.
FetchFile FileSystemFetch(std::filesystem::path root);

// Whether a server-relative path stays inside the server tree.
bool IsSafeServerPath(const std::string& path);

} // namespace search
