#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace common {

// Writes the bytes to a temporary file beside `target`, flushes it to disk and
// renames it over `target`, so an interrupted write never destroys the
// previous file. Returns false (with a reason in `error` when given) and
// leaves `target` untouched on failure. `mode` gives the permissions of the
// new file (0600 for files that hold a secret), less the process's umask.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr, unsigned mode = 0644);

} // namespace common
