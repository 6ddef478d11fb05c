/*
 * Turns single decoded lines of the seven index files into the records of RegisterIndex, and names
 * the files on the server. The fixed-width prefixes, a 3-character code and a 13-character key,
 * are cut by position. Variable parts are split on the 0xA4 separator. Every parser refuses a line
 * longer than kMaxIndexLineLength and returns nothing for a malformed line, so that the loader can
 * count it. RegisterNumber reads a register's 1-based position from characters 2-3 of a code or
 * key, and registerOfKey uses it to look up the register.
 */
#include "registers/index/register_index.h"

#include <charconv>

namespace registers {
namespace {

// Indexed by the IndexFile value, so this order must match the enum's: Regions, Registers, Names,
// Communities, CommunityPlates, Classes, ClassPlates.
constexpr const char* kBaseNames[] = {"aN1", "aN2", "aN3", "aO1", "aO2", "aL1", "aL2"};

bool tooLong(std::string_view line) {
    return line.size() > kMaxIndexLineLength;
}

// The fields of a line between the separators; nothing when there are more
// than `most`.
std::optional<std::vector<std::string_view>> splitFields(std::string_view line, std::size_t most) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(kFieldSeparator, start);
        // The check comes before each push, so a line with one field more than `most` is refused.
        // With most 3, "A¤B¤C¤D" reaches its fourth field with three already stored and returns
        // nothing. An empty line yields one empty field.
        if (fields.size() == most) {
            return std::nullopt;
        }
        // A length of npos takes the rest of the line for the last field.
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

} // namespace

std::string IndexFileName(IndexFile file, IndexVariant variant) {
    return std::string(variant == IndexVariant::Plain ? "z" : "") + kBaseNames[static_cast<int>(file)] +
           ".txt";
}

std::string IndexFilePath(IndexFile file, IndexVariant variant) {
    return kRegisterFolder + IndexFileName(file, variant);
}

// At least one character must follow the 3-character code, so "R01" alone is refused.
std::optional<Region> ParseRegionLine(std::string_view line) {
    if (line.size() <= kCodeLength || tooLong(line)) {
        return std::nullopt;
    }
    return Region{std::string(line.substr(0, kCodeLength)), std::string(line.substr(kCodeLength))};
}

std::optional<Register> ParseRegisterLine(std::string_view line) {
    // Needs more than 6 characters, so "R01B01" with no name is refused.
    if (line.size() <= 2 * kCodeLength || tooLong(line)) {
        return std::nullopt;
    }
    return Register{std::string(line.substr(0, kCodeLength)),
                    std::string(line.substr(kCodeLength, kCodeLength)),
                    std::string(line.substr(2 * kCodeLength))};
}

std::optional<Drawing> ParseNameLine(std::string_view line) {
    constexpr std::size_t nameStart = kCodeLength + kKeyLength;
    if (line.size() <= nameStart || tooLong(line)) {
        return std::nullopt;
    }
    Drawing d;
    d.regionCode = line.substr(0, kCodeLength);
    d.key = line.substr(kCodeLength, kKeyLength);
    const std::string_view rest = line.substr(nameStart);
    const std::size_t separator = rest.find(kFieldSeparator);
    // Everything after the first separator, further separators included, becomes the complement.
    d.name = rest.substr(0, separator);
    if (separator != std::string_view::npos) {
        d.complement = rest.substr(separator + 1);
    }
    // An empty name is refused even when a complement follows.
    if (d.name.empty()) {
        return std::nullopt;
    }
    return d;
}

std::optional<CommunityRow> ParseCommunityLine(std::string_view line) {
    if (tooLong(line)) {
        return std::nullopt;
    }
    const auto fields = splitFields(line, 3);
    // The line needs two or three fields, with community and heading not empty. A missing or empty
    // third field gives an empty city.
    if (!fields || fields->size() < 2 || (*fields)[0].empty() || (*fields)[1].empty()) {
        return std::nullopt;
    }
    return CommunityRow{std::string((*fields)[0]), std::string((*fields)[1]),
                        fields->size() > 2 ? std::string((*fields)[2]) : std::string()};
}

std::optional<ClassRow> ParseClassLine(std::string_view line) {
    if (tooLong(line)) {
        return std::nullopt;
    }
    const auto fields = splitFields(line, kClassLevels);
    // Only the class itself is required. Levels the line does not reach stay empty strings in the
    // array.
    if (!fields || fields->front().empty()) {
        return std::nullopt;
    }
    ClassRow row;
    for (std::size_t i = 0; i < fields->size(); ++i) {
        row[i] = (*fields)[i];
    }
    return row;
}

std::optional<PlateFlag> ParsePlateLine(std::string_view line) {
    if (tooLong(line)) {
        return std::nullopt;
    }
    const auto fields = splitFields(line, 2);
    if (!fields || fields->size() != 2) {
        return std::nullopt;
    }
    const std::string_view number = (*fields)[1];
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() || n == 0) {
        return std::nullopt;
    }
    return PlateFlag{(*fields)[0] == "1", n};
}

int RegisterIndex::RegisterNumber(std::string_view codeOrKey) {
    // Example: "B07" gives 7, while "B", "Bx7" and "B0" all give 0.
    if (codeOrKey.size() < 3) {
        return 0;
    }
    const char a = codeOrKey[1], b = codeOrKey[2];
    if (a < '0' || a > '9' || b < '0' || b > '9') {
        return 0;
    }
    return (a - '0') * 10 + (b - '0');
}

const Register* RegisterIndex::registerOfKey(std::string_view key) const {
    const int number = RegisterNumber(key);
    // Number 0 fails the lower bound, so a non-numeric key also yields null. With 8 registers,
    // "B09…" is out of range.
    if (number < 1 || static_cast<std::size_t>(number) > registers.size()) {
        return nullptr;
    }
    return &registers[number - 1];
}

} // namespace registers
