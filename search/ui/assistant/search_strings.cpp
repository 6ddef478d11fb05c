/*
 * Reads the search program's language table by entry number, with the French column built once on
 * first use, and converts widget text to Windows-1252 byte by byte.
 */
#include "search/ui/assistant/search_strings.h"

#include "common/cp1252.h"
#include "common/lang/lang_resources.h"
#include "common/widgets/lang_translate.h"

namespace squaero {

const common::LangStrings& FrenchSearchStrings() {
    // A function-local static: it is built on the first call, C++11 makes that construction
    // thread-safe, and every later call returns the same object.
    static const common::LangStrings french =
        common::LangBuildWhole(common::LoadLangTable(common::LangTableId::Search), 0);
    return french;
}

std::string EntryText(const common::LangStrings& strings, int entry) {
    // A negative or out-of-range entry yields an empty string instead of indexing past the vector.
    return entry >= 0 && static_cast<std::size_t>(entry) < strings.size()
               ? strings[static_cast<std::size_t>(entry)]
               : std::string();
}

QString EntryQString(const common::LangStrings& strings, int entry) {
    return common::LangQString(EntryText(strings, entry));
}

std::string ToCp1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 gives one code point per character, even outside the BMP, and each one writes exactly
    // one byte; the reserve uses the UTF-16 length, which is never less than that count.
    for (const char32_t c : text.toUcs4()) {
        out += static_cast<char>(common::UnicodeToCp1252(c).value_or('?'));
    }
    return out;
}

} // namespace squaero
