#pragma once
// Whole reads of the small text files the programs keep beside their
// drawings (lists, libraries, settings): the size is checked before a byte is
// read, so a file grown out of bounds is refused instead of filling memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace common {

// The bytes of `file`, or nothing when it cannot be read or is larger than
// `mostBytes`.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::uintmax_t mostBytes);

// What reading a list file found.
enum class ListFileState {
    Missing, // the file was not there: it has been created empty when it could be
    Read,
    Refused, // unreadable or larger than allowed
};

struct ListFileRead {
    ListFileState state = ListFileState::Missing;
    std::string bytes;
};

// Reads a list file that the program keeps itself: a missing file is created
// empty (so that the next read finds it), otherwise read as ReadSmallFile does.
ListFileRead ReadOrCreateListFile(const std::filesystem::path& file, std::uintmax_t mostBytes);

} // namespace common
