/*
 * Serves files from a root folder under relative paths, refusing paths that could leave that
 * folder, and caps the size of what was fetched. Failures come back as French reasons inside a
 * Fetched.
 */
#include "common/fetch_file.h"

#include <fstream>
#include <sstream>

namespace common {

bool IsSafeServerPath(const std::string& path) {
    // Refuses absolute paths, backslashes and embedded NULs; the loop catches any ".." component,
    // as in "a/../../x".
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::string TooLargeFileText(std::size_t mostBytes) {
    return "fichier trop volumineux (" + std::to_string(mostBytes) + " octets au plus)";
}

Fetched RefuseLargerThan(Fetched fetched, std::size_t mostBytes) {
    // A failed fetch, which has no bytes, passes through unchanged; only a success larger than
    // mostBytes becomes a failure.
    if (fetched.bytes && fetched.bytes->size() > mostBytes) {
        return Fetched::Failure(TooLargeFileText(mostBytes));
    }
    return fetched;
}

FetchFile FileSystemFetch(std::filesystem::path root) {
    return [root = std::move(root)](const std::string& path) -> Fetched {
        if (!IsSafeServerPath(path)) {
            return Fetched::Failure("chemin refus\xE9");
        }
        std::ifstream in(root / path, std::ios::binary);
        if (!in) {
            return Fetched::Failure("fichier introuvable");
        }
        std::string bytes;
        // Learns the size from the end position, then reads the whole file in one call; an empty
        // file returns empty bytes without a read.
        in.seekg(0, std::ios::end);
        const auto size = in.tellg();
        if (size > 0) {
            bytes.resize(static_cast<size_t>(size));
            in.seekg(0);
            in.read(bytes.data(), size);
            if (!in) {
                return Fetched::Failure("erreur de lecture");
            }
        }
        return bytes;
    };
}

} // namespace common
