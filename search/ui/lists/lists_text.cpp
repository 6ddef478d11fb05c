/*
 * Converts texts between the Windows-1252 strings of the search code and QString, and turns
 * language entries and messages into widget texts through the given strings. The French strings
 * are built once, on the first call, and a copy is returned on each call.
 */
#include "search/ui/lists/lists_text.h"

#include "common/cp1252.h"
#include "common/lang/lang_resources.h"
#include "common/widgets/lang_translate.h"

namespace search::ui {

QString FromCp1252(std::string_view cp1252) {
    return common::LangQString(cp1252);
}

QString FileText(std::string_view cp1252) {
    // Only CR LF pairs change; a lone CR stays as it is.
    return FromCp1252(cp1252).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string ToCp1252(const QString& text) {
    std::string out;
    // One byte per character at most, so the UTF-16 length is enough room.
    out.reserve(static_cast<std::size_t>(text.size()));
    // Going through UCS-4 makes a character outside the BMP one "?", not two.
    for (const char32_t c : text.toUcs4()) {
        const auto byte = common::UnicodeToCp1252(c);
        // A character with no Windows-1252 byte, such as a Chinese one, becomes "?".
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

common::LangStrings FrenchSearchStrings() {
    // A function-local static: the table is loaded and built on the first call only.
    static const common::LangStrings french =
        common::LangBuildWhole(common::LoadLangTable(common::LangTableId::Search), 0);
    return french;
}

QString EntryText(const common::LangStrings& strings, int entry) {
    return MessageQText(EntryMessage(entry), strings);
}

QString MessageQText(const SearchMessage& message, const common::LangStrings& strings) {
    return FromCp1252(MessageText(message, strings));
}

} // namespace search::ui
