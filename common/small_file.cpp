#include "common/small_file.h"

#include "common/atomic_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace common {

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::uintmax_t mostBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > mostBytes) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

ListFileRead ReadOrCreateListFile(const std::filesystem::path& file, std::uintmax_t mostBytes) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (!error) {
            WriteFileAtomically(file, "");
        }
        return {};
    }
    std::optional<std::string> bytes = ReadSmallFile(file, mostBytes);
    if (!bytes) {
        return {ListFileState::Refused, {}};
    }
    return {ListFileState::Read, std::move(*bytes)};
}

} // namespace common
