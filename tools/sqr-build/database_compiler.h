#pragma once
// sqr-build: compiles an armorial source into the server files of the
// armorial database. The same source always gives the same bytes.

#include "tools/sqr-build/armorial_source.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace sqrbuild {

// File name → Windows-1252 bytes, CR LF lines.
using ServerFiles = std::map<std::string, std::string>;

// Nothing, with a French message in `error`, when the source is inconsistent
// (unknown armorial, volume, place or class word, a reserved character in a
// field, an abbreviation that occurs in a text as it stands …).
std::optional<ServerFiles> CompileArmorialDatabase(const ArmorialSource& source, std::string& error);

// Compiles the source straight into `folder`, each file written as soon as
// it is complete (the tool's way: its memory stays near the size of the
// source), replacing the previous database as a whole.
bool BuildArmorialDatabase(const ArmorialSource& source, const std::filesystem::path& folder,
                           std::string& error);

// Writes every file into `folder` (its parents created when missing),
// replacing the previous database as a whole.
bool WriteServerFiles(const ServerFiles& files, const std::filesystem::path& folder, std::string& error);

} // namespace sqrbuild
