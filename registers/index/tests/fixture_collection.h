#pragma once
// A small register collection written in memory: 3 regions, 8 registers,
// 40 names, communities and classes (one class without further lists),
// as the seven index files of either variant.

#include "common/fetch_file.h"
#include "registers/index/register_index.h"

#include <map>
#include <string>
#include <vector>

namespace registers::testing {

using ServerFiles = std::map<std::string, std::string>; // server path -> bytes

// The decoded lines of each file, in load order.
std::map<IndexFile, std::vector<std::string>> FixtureLines(int nameCount = 40);

// The files as the server holds them: lines encoded for the Encoded
// variant, CR LF after every line.
ServerFiles FixtureFiles(IndexVariant variant, int nameCount = 40);
ServerFiles FilesFromLines(const std::map<IndexFile, std::vector<std::string>>& lines, IndexVariant variant);

// Reads from the map; a path it lacks is "introuvable".
common::FetchFile MemoryFetch(ServerFiles files);

} // namespace registers::testing
