/*
 * Turns the payload of each kind of record line into its typed value by slicing at fixed positions
 * and at the "¤", "§" and "$" marks. Each substring is bounded by an earlier size check or by a
 * find result. Bad input gives std::nullopt, except in ParseWordClass, which returns a class whose
 * entries may be empty.
 */
#include "search/db/record_parsers.h"

#include "common/number_text.h"

namespace search {
namespace {

constexpr char kFieldMark = '\xA4'; // ¤
constexpr char kItemEnd = '\xA7';   // §

std::string str(std::string_view v) {
    return std::string(v);
}

} // namespace

std::int32_t ParsePrefixNumber(std::string_view payload) {
    return common::ParseInt32(payload).value_or(-1);
}

std::optional<Armorial> ParseArmorialRecord(std::string_view payload) {
    // Text before the first "¤Z" is skipped, and the two bytes after it are the code, so "¤ZA"
    // with only one byte is rejected.
    const size_t z = payload.find(std::string_view("\xA4Z", 2));
    if (z == std::string_view::npos || payload.size() < z + 4) {
        return std::nullopt;
    }
    Armorial a;
    a.code = str(payload.substr(z + 2, 2));
    std::string_view rest = payload.substr(z + 4);
    // Fields in their fixed order; each runs to the next field's marker.
    const char letters[] = {'N', 'T', 'A', 'C', 'R', 'D'};
    std::string* fields[] = {&a.familyCount, &a.title, &a.author, &a.complement, &a.reference, nullptr};
    std::string volumeCount;
    // Each marker that is found moves rest past it, while a missing marker stops the loop and
    // leaves that field and every later one empty. A value runs to the next letter's marker, or,
    // for "¤D", to the first "$".
    for (size_t i = 0; i < 6; ++i) {
        const char marker[2] = {kFieldMark, letters[i]};
        const size_t at = rest.find(std::string_view(marker, 2));
        if (at == std::string_view::npos) {
            break;
        }
        rest = rest.substr(at + 2);
        size_t end = rest.size();
        if (i + 1 < 6) {
            const char next[2] = {kFieldMark, letters[i + 1]};
            end = std::min(end, rest.find(std::string_view(next, 2)));
        } else {
            end = std::min(end, rest.find('$'));
        }
        std::string value = str(rest.substr(0, end));
        if (fields[i]) {
            *fields[i] = std::move(value);
        } else {
            volumeCount = std::move(value);
        }
    }
    // The volume count is clamped to 0..99, and a non-number gives 0. Names are read from the
    // first "$" after the last marker found; each ends with "$", and no more than the count are
    // read.
    const int volumes = std::clamp(common::ParseInt32(volumeCount).value_or(0), 0, 99);
    const size_t dollar = rest.find('$');
    std::vector<std::string> names;
    if (dollar != std::string_view::npos) {
        std::string_view list = rest.substr(dollar + 1);
        size_t end;
        while (names.size() < static_cast<size_t>(volumes) &&
               (end = list.find('$')) != std::string_view::npos) {
            names.push_back(str(list.substr(0, end)));
            list = list.substr(end + 1);
        }
    }
    // volumeNames holds exactly the counted number, padded with empty names when fewer are listed:
    // "¤D2$Tome I$" gives "Tome I" and "".
    for (int v = 0; v < volumes; ++v) {
        a.volumeNames.push_back(static_cast<size_t>(v) < names.size() ? names[static_cast<size_t>(v)]
                                                                      : std::string());
    }
    return a;
}

std::optional<CountWord> ParseCountWord(std::string_view payload) {
    if (payload.size() < 4) {
        return std::nullopt;
    }
    // Characters 2 and 3 must parse to a non-negative number, and std::to_string drops a leading
    // zero. So "N303trois" gives code "N3", value "3" and word "trois".
    const auto value = common::ParseInt32(payload.substr(2, 2));
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return CountWord{MakeTermCode(payload), std::to_string(*value), str(payload.substr(4))};
}

std::optional<CodedText> ParseCodedText(std::string_view payload, std::size_t codeLength) {
    if (payload.size() < codeLength) {
        return std::nullopt;
    }
    return CodedText{str(payload.substr(0, codeLength)), str(payload.substr(codeLength))};
}

std::optional<CountedTerm> ParseCountedTerm(std::string_view payload) {
    if (payload.size() < 2) {
        return std::nullopt;
    }
    CountedTerm t;
    t.code = MakeTermCode(payload);
    std::string_view rest = payload.substr(2);
    // The last "$" splits, so the text may itself hold "$". With no "$", the whole rest is the
    // text and count keeps its default. A non-numeric or non-positive count becomes 0.
    const size_t dollar = rest.rfind('$');
    if (dollar == std::string_view::npos) {
        t.text = str(rest);
        return t;
    }
    t.text = str(rest.substr(0, dollar));
    const auto count = common::ParseInt32(rest.substr(dollar + 1));
    t.count = count && *count > 0 ? *count : 0;
    return t;
}

std::optional<AbbreviationPair> ParseAbbreviation(std::string_view payload) {
    if (payload.empty()) {
        return std::nullopt;
    }
    // The first byte only sets the length: "2#od'or" gives "#o" and "d'or".
    const size_t length = payload[0] == '0' || payload[0] == '2' ? 2 : 1;
    if (payload.size() < 1 + length) {
        return std::nullopt;
    }
    return AbbreviationPair{str(payload.substr(1, length)), str(payload.substr(1 + length))};
}

WordClass ParseWordClass(std::string_view payload, int classNumber) {
    WordClass c;
    c.number = classNumber;
    const size_t mark = payload.find(kFieldMark);
    // The name gets a leading "0". With no "¤", the whole payload is the name and there are no
    // entries.
    c.name = "0" + str(payload.substr(0, mark));
    if (mark == std::string_view::npos) {
        return c;
    }
    std::string_view items = payload.substr(mark + 1);
    int item = 0;
    while (!items.empty()) {
        const size_t end = items.find(kItemEnd);
        const std::string_view piece = items.substr(0, end);
        // Pieces shorter than a 2-byte code are skipped without using an item number, so
        // "01aigle§02merlette§x§" numbers aigle 1 and merlette 2.
        if (piece.size() >= 2) {
            c.entries.push_back(
                ClassEntry{classNumber, ++item, MakeTermCode(piece), false, str(piece.substr(2))});
        }
        if (end == std::string_view::npos) {
            break;
        }
        items = items.substr(end + 1);
    }
    return c;
}

std::optional<Place> ParseCountry(std::string_view payload) {
    if (payload.size() < 2) {
        return std::nullopt;
    }
    return Place{str(payload.substr(0, 2)), str(payload.substr(2))};
}

std::optional<Region> ParseRegion(std::string_view payload) {
    if (payload.size() < 2) {
        return std::nullopt;
    }
    Region r;
    r.code = str(payload.substr(0, 2));
    std::string_view rest = payload.substr(2);
    size_t end = rest.find('$');
    r.name = str(rest.substr(0, end));
    while (end != std::string_view::npos) {
        rest = rest.substr(end + 1);
        end = rest.find('$');
        if (end == std::string_view::npos) {
            break; // the text after the last "$" is not a country
        }
        r.countryNames.push_back(str(rest.substr(0, end)));
    }
    return r;
}

} // namespace search
