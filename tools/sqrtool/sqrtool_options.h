#pragma once
// sqrtool's command line and how each option ticks the assistant's criteria.

#include "search/query/criteria.h"

#include <optional>
#include <string>
#include <vector>

namespace sqrtool {

struct Options {
    std::string server; // "" = the bundled sample server
    std::string user;
    std::string password;
    bool passwordFromStdin = false; // --password -
    std::optional<std::string> blazon, groups, crest, supporters, motto, name, comment, exclude,
        excludeGroups, simple;
    bool strict = false;
    bool ignoreTinctures = false;
    std::optional<std::vector<std::string>> armorials, places;
    std::optional<long> textOf; // --text N
};

// Arguments as UTF-8; criterion texts are converted to Windows-1252.
// Nothing, with a French message in `error`, on a bad command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// Ticks the criteria as the assistant would for these options; nothing, with
// `error`, for an unknown class, armorial or place code.
std::optional<search::SearchCriteria> MakeCriteria(const Options& options, const search::ArmorialDb& db,
                                                   std::string& error);

std::string Usage();

} // namespace sqrtool
