#pragma once
// The HTML pages of the sample collection: every page the names, classes
// and communities views can reach (found by walking the views themselves),
// each listing its drawings with their thumbnails, names and blazons; the
// names base pages and the armorials list.

#include "collection.h"
#include "registers/index/register_index.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace register_samples {

// A page under kRegisterFolder and the drawings it lists.
struct CollectionPage {
    std::string path; // "integral/dravosk/noms3/00/00001.html"
    std::string title;
    std::vector<std::uint32_t> drawings; // indexes into the index's drawings
};

// Every page the views reach, each once, in a fixed order. `index` is the
// collection's index as the programs load it.
std::vector<CollectionPage> ReachablePages(const Collection& collection,
                                           const registers::RegisterIndex& index);

// The page in UTF-8 HTML.
std::string PageHtml(const Collection& collection, const registers::RegisterIndex& index,
                     const CollectionPage& page);

using ServerFiles = std::map<std::string, std::string>; // server path -> bytes

// The names base: one page per initial letter, "integral/lasu/ams/am_a_aa.html" …
void AddNamesBasePages(const Collection& collection, ServerFiles& files);

// The armorials list "aides/armoriaux/index.html" from the armorial sources' armoriaux.tsv.
bool AddArmorialsPage(const std::filesystem::path& armoriauxTsv, ServerFiles& files, std::string& error);
inline constexpr const char* kArmorialsPage = "aides/armoriaux/index.html";

} // namespace register_samples
