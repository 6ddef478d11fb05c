/*
 * Gives the byte bound of a database file: an exact-name table for the known files, a pattern
 * check for text store parts, and a fallback bound for any other name. DatabasePathByteLimit
 * strips the database folder before that lookup and leaves every other path unbounded.
 */
#include "search/db/database_file_limits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace search {
namespace {

bool isTextPartName(std::string_view name) {
    constexpr std::string_view prefix = "oBLcombl";
    constexpr std::string_view suffix = ".txt";
    // At least one character must lie between prefix and suffix, all ASCII digits:
    // "oBLcombl12.txt" passes, while "oBLcombl.txt" and "oBLcomblx.txt" do not.
    if (!name.starts_with(prefix) || !name.ends_with(suffix) ||
        name.size() == prefix.size() + suffix.size()) {
        return false;
    }
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::size_t DatabaseFileByteLimit(std::string_view fileName) {
    static constexpr std::array<std::pair<std::string_view, std::size_t>, 13> kLimits = {{
        {"nSQR104", kMaxMainBundleBytes},
        {"nSQR107", kMaxSecondBundleBytes},
        {"SQR102", kMaxFamilyFileBytes},
        {"nSQR103", kMaxNamesBytes},
        {"SQR105", kMaxBlazonPostingBytes},
        {"SQR106", kMaxCodedBlazonsBytes},
        {"SQR108", kMaxCodedSideBytes},
        {"SQR109", kMaxCodedSideBytes},
        {"SQR110", kMaxPlacesFileBytes},
        {"nSQR111", kMaxNameWordsBytes},
        {"SQR112", kMaxNamePostingsBytes},
        {"nSQR114", kMaxCommentWordsBytes},
        {"SQR115", kMaxCommentPostingsBytes},
    }};
    // Names compare exactly, case included; a miss falls through to the checks below.
    for (const auto& [name, limit] : kLimits) {
        if (name == fileName) {
            return limit;
        }
    }
    return isTextPartName(fileName) ? kMaxTextPartBytes : kMaxUnreadFileBytes;
}

std::size_t DatabasePathByteLimit(const std::string& path) {
    const std::string_view folder = kBasesFolder;
    if (!std::string_view(path).starts_with(folder)) {
        return SIZE_MAX;
    }
    // Only what follows the folder is looked up, so a path into a subfolder matches no table name
    // and gets the bound of the files never read.
    return DatabaseFileByteLimit(std::string_view(path).substr(folder.size()));
}

} // namespace search
