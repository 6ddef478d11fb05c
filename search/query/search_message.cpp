/*
 * Builds messages that hold no language, as a list of language-table entries with inserted values
 * between them, and turns them into text by looking each entry up in the strings of the chosen
 * language. Values are copied as they are. Entries outside the table are skipped, so a short table
 * yields only the values.
 */
#include "search/query/search_message.h"

namespace search {
namespace {

constexpr int kEntryUnregisteredFamilies = 44;
constexpr int kEntryWildcardLine1 = 45;
constexpr int kEntryWildcardLine2 = 46;
constexpr int kEntryWildcardLine4 = 47;

MessagePart entryPart(int entry) {
    return MessagePart{entry, {}};
}

MessagePart valuePart(std::string value) {
    return MessagePart{MessagePart::kValuePart, std::move(value)};
}

} // namespace

SearchMessage EntryMessage(int entry) {
    return SearchMessage{{entryPart(entry)}};
}

SearchMessage WildcardOverflowMessage() {
    return SearchMessage{{entryPart(kEntryWildcardLine1), valuePart("\n\r"), entryPart(kEntryWildcardLine2),
                          valuePart("\n\r\n\r"), entryPart(kEntryWildcardLine4)}};
}

// The count comes first, so a count of 12 gives "12" followed by the text of entry 44.
SearchMessage UnregisteredFamiliesMessage(std::size_t count) {
    return SearchMessage{{valuePart(std::to_string(count)), entryPart(kEntryUnregisteredFamilies)}};
}

std::string MessageText(const SearchMessage& message, const common::LangStrings& strings) {
    std::string text;
    for (const MessagePart& part : message.parts) {
        if (part.entry == MessagePart::kValuePart) {
            text += part.value;
        } else if (part.entry >= 0 && static_cast<std::size_t>(part.entry) < strings.size()) {
            text += strings[static_cast<std::size_t>(part.entry)];
        }
    }
    return text;
}

} // namespace search
