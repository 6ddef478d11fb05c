/*
 * Splits a language table into lines and takes one language's cell from each line. The editor's
 * form splits the cells into interface strings, operation names and the guide; the viewer and
 * search form keeps the whole table as one flat list. LangEntry is the checked lookup, which
 * throws LangLookupError.
 */
#include "common/lang/lang_table.h"

namespace common {

LangLookupError::LangLookupError(int entry)
    : std::out_of_range("entrée " + std::to_string(entry) + " absente de la table de langue"), entry_(entry) {
}

std::optional<std::string> LangOpNames::Find(int operation) const {
    const std::string key = std::to_string(operation);
    // The loop stops at the end of the shorter of the two lists.
    for (size_t i = 0; i < keys.size() && i < texts.size(); ++i) {
        if (keys[i] == key) {
            return texts[i];
        }
    }
    return std::nullopt;
}

LangTable SplitLangTable(std::string_view resource) {
    LangTable lines;
    size_t start = 0;
    while (start < resource.size()) {
        const size_t end = resource.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(resource.substr(start));
            break;
        }
        lines.emplace_back(resource.substr(start, end - start));
        // Skips both bytes of CR LF. A final CR LF ends the loop without adding an empty line, so
        // "a\r\nb\r\n" gives {"a", "b"}.
        start = end + 2;
    }
    return lines;
}

std::string LangCell(std::string_view line, int c) {
    for (int i = 0; i < c; ++i) {
        const size_t sep = line.find(kLangCellSeparator);
        if (sep != std::string_view::npos) {
            // Once the line has no separator left, the remaining skips do nothing, so asking past
            // the last cell repeats it: "x¤y" with c = 3 gives "y".
            line.remove_prefix(sep + 1);
        }
    }
    const size_t sep = line.find(kLangCellSeparator);
    return std::string(sep == std::string_view::npos ? line : line.substr(0, sep));
}

const std::string& LangEntry(const LangStrings& strings, int n) {
    if (n < 0 || static_cast<size_t>(n) >= strings.size()) {
        throw LangLookupError(n);
    }
    return strings[static_cast<size_t>(n)];
}

void LangBuild(const LangTable& table, int c, EditorLang& lang) {
    lang.strings.clear();
    lang.opNames.keys.clear();
    lang.opNames.texts.clear();
    for (size_t i = 0; i < table.size(); ++i) {
        const int entry = static_cast<int>(i);
        if (entry <= kLangLastInterfaceEntry) {
            lang.strings.push_back(LangCell(table[i], c));
        } else {
            // Entry 701 gets key "1", entry 702 key "2", and so on.
            lang.opNames.keys.push_back(std::to_string(entry - kLangLastInterfaceEntry));
            lang.opNames.texts.push_back(LangCell(table[i], c));
        }
    }
    lang.guide.clear();
    // The guide is read from the strings just built; a table of fewer than 391 lines throws here.
    for (int n = kLangGuideFirstEntry; n <= kLangGuideLastEntry; ++n) {
        lang.guide.push_back(LangEntry(lang.strings, n));
    }
}

LangStrings LangBuildWhole(const LangTable& table, int c) {
    LangStrings strings;
    strings.reserve(table.size());
    for (const auto& line : table) {
        strings.push_back(LangCell(line, c));
    }
    return strings;
}

} // namespace common
