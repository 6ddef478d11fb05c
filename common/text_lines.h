#pragma once
// The lines of a text file or download, as a string list loads them: a line
// ends at CR LF, at LF or at CR alone; the break ending the last line adds no
// empty line; an empty text has no line. Every text the suite reads line by
// line (server databases, version lists, settings, sources) is cut by this one
// rule.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Walks the lines of a text. Two memchr scans per line (one for LF, kept
// across lines, one for CR inside the line), so a file of a million records
// is cut at memory speed and a text of lone CRs stays linear.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    // The next line without its break; false at the end of the text.
    bool next(std::string_view& line) {
        if (at_ >= text_.size()) {
            return false;
        }
        if (lf_ == std::string_view::npos || lf_ < at_) {
            const void* found = std::memchr(text_.data() + at_, '\n', text_.size() - at_);
            lf_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                        : text_.size();
        }
        std::size_t end = lf_;
        std::size_t after = lf_ + 1;
        if (const void* cr = std::memchr(text_.data() + at_, '\r', lf_ - at_)) {
            end = static_cast<std::size_t>(static_cast<const char*>(cr) - text_.data());
            after = end + 1 == lf_ ? lf_ + 1 : end + 1;
        }
        line = text_.substr(at_, end - at_);
        at_ = after;
        return true;
    }
    // Where the next line begins (the text's size at the end).
    std::size_t position() const { return at_ < text_.size() ? at_ : text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t lf_ = std::string_view::npos; // the first LF at or after at_, or the text's size
};

// Calls fn(std::string_view line) for every line, in order.
template <typename Fn> void ForEachLine(std::string_view text, Fn&& fn) {
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) {
        fn(line);
    }
}

// The number of lines.
std::size_t LineCount(std::string_view text);

// Every line as a string.
std::vector<std::string> TextLines(std::string_view text);

} // namespace common
