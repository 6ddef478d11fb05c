#pragma once
// The sample register collection as its sources describe it (registres.tsv,
// familles.tsv), the class row of every drawing, and the seven index files.

#include "arms_description.h"
#include "registers/index/register_index.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace register_samples {

// One drawing of the collection (texts in Windows-1252).
struct Entry {
    registers::Drawing drawing; // region code, key, name, complement
    std::string blazon;
    ArmsDescription arms;
    std::string description;                          // the arms' description as written
    std::optional<registers::CommunityRow> community; // for the "personnes morales"
    registers::ClassRow classRow;
};

struct Collection {
    std::vector<registers::Region> regions;
    std::vector<registers::Register> registers;
    std::vector<Entry> entries; // in register order, then source order
};

// Reads the sources; nothing, with the reason, on the first fault.
std::optional<Collection> ReadCollection(const std::filesystem::path& sourceFolder, std::string& error);

// Where a drawing stands in the classes: class, sub-class, field and three
// sort keys, derived from its description. Plain fields have only a class
// and a sub-class.
registers::ClassRow ClassOf(const ArmsDescription& arms);

// Whether a drawing belongs to the class plates: the honourable ordinaries.
bool InClassPlates(const Entry& entry);

// The decoded lines of the seven index files.
std::map<registers::IndexFile, std::vector<std::string>> IndexLines(const Collection& collection);

// The bytes of an index file as the server stores it: every line encoded
// for the Encoded variant, CR LF after each.
std::string IndexFileText(const std::vector<std::string>& lines, registers::IndexVariant variant);

} // namespace register_samples
