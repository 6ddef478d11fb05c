#pragma once
// Messages as the headless code reports them: the entries of the search
// program's language table, with the values the code inserts between them.
// The window or the command-line tool turns them into text in the chosen
// language, so no message text is written in code.

#include "common/lang/lang_table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace search {

// One piece of a message: the text of a language entry, or a value (a number,
// a path, a line break) in Windows-1252 when `entry` is kValuePart.
struct MessagePart {
    static constexpr int kValuePart = -1;
    int entry = kValuePart;
    std::string value;

    bool operator==(const MessagePart&) const = default;
};

struct SearchMessage {
    std::vector<MessagePart> parts;

    bool operator==(const SearchMessage&) const = default;
};

// A message made of one entry.
SearchMessage EntryMessage(int entry);

// The wildcard overflow message: entries 45 and 46, an empty line, entry 47,
// the lines separated by "\n\r" as the assistant shows them.
SearchMessage WildcardOverflowMessage();
// The number of families found in no armorial of the table, then entry 44.
SearchMessage UnregisteredFamiliesMessage(std::size_t count);

// The text of the message in the language of `strings` (LangBuildWhole of the
// search program's table), Windows-1252. An entry the strings lack adds nothing.
std::string MessageText(const SearchMessage& message, const common::LangStrings& strings);

} // namespace search
