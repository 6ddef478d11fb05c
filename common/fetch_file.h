#pragma once
// How the programs' headless loaders reach the data server: a function that
// returns the bytes of a path relative to the server's base
// ("integral/squaero/bases/nSQR104", "integral/dravosk/aN1.txt"), or why the
// file cannot be had. The program plugs in its URL reader (DataServerFetch in
// common/net); tests and tools use a folder on disk or files in memory.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace common {

// A fetched file: its bytes, or nothing and the reason (French, Windows-1252;
// may be empty when the reader gives none). Converts from the optional text
// that simple fetch functions return.
struct Fetched {
    std::optional<std::string> bytes;
    std::string error;

    Fetched() = default;
    Fetched(std::nullopt_t) {}
    Fetched(std::optional<std::string> text) : bytes(std::move(text)) {}
    Fetched(std::string text) : bytes(std::move(text)) {}
    static Fetched Failure(std::string why) {
        Fetched f;
        f.error = std::move(why);
        return f;
    }
};

using FetchFile = std::function<Fetched(const std::string& path)>;

// The largest number of bytes a loader accepts for a server path. A fetch
// that knows it may stop a download as soon as it goes beyond; the loader
// checks the size again before it reads the file.
using FileByteLimit = std::function<std::size_t(const std::string& path)>;

// "fichier trop volumineux (N octets au plus)": why a file over its bound is refused.
std::string TooLargeFileText(std::size_t mostBytes);

// The fetched file, or, when it holds more than `mostBytes`, a failure saying
// so (its bytes released at once).
Fetched RefuseLargerThan(Fetched fetched, std::size_t mostBytes);

// Reads `root`/path from disk. Paths that climb out of the root ("..") or
// are absolute are refused; a missing or unreadable file says so.
FetchFile FileSystemFetch(std::filesystem::path root);

// Whether a server-relative path stays inside the server tree.
bool IsSafeServerPath(const std::string& path);

} // namespace common
