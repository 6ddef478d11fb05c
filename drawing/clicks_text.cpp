/*
 * Reads and writes a layer's colour clicks as text. WriteClicksText emits each click as 26 fields
 * joined by "!" and closed by "$"; ReadClicksText cuts the text at every "$" and hands each piece
 * to readClick, which reads the fields by position. The empty list has one fixed text in both
 * directions, so writing no clicks and reading that text back gives no clicks again.
 */
#include "drawing/clicks_text.h"

#include "common/number_text.h"
#include "common/text_fields.h"
#include "drawing/vtg_numbers.h"

namespace drawing {

bool HoldsClicksText(std::string_view s3) { return s3.find('!') != std::string_view::npos; }

namespace {

// Six leading fields, ten parameters and ten texts: 6 + 10 + 10 = 26.
constexpr size_t kFieldCount = 26;

UnClic readClick(std::string_view text) {
    const auto fields = common::SplitFields(text, '!');
    // A missing field reads as empty, so a short piece still parses, with zeros and empty strings
    // for what it lacks.
    const auto field = [&](size_t i) -> std::string_view {
        return i < fields.size() ? std::string_view(fields[i]) : std::string_view();
    };
    UnClic c;
    c.kind = common::ParseInt32(field(0)).value_or(0);
    c.scope = common::ParseInt32(field(1)).value_or(0);
    c.x = common::ParseDecimal(field(2)).value_or(0);
    c.y = common::ParseDecimal(field(3)).value_or(0);
    c.name = std::string(field(4));
    c.colour = common::ParseInt32(field(5)).value_or(0);
    for (size_t i = 0; i < 10; ++i) {
        const auto v = common::ParseDecimal(field(6 + i));
        if (!v) {
            // One unparsable parameter zeroes all ten, including those already read before it.
            c.params.fill(0);
            break;
        }
        c.params[i] = *v;
    }
    // The texts are taken only when all 26 fields are present; otherwise all ten stay empty.
    if (fields.size() >= kFieldCount) {
        for (size_t i = 0; i < 10; ++i) {
            c.texts[i] = fields[16 + i];
        }
    }
    return c;
}

} // namespace

CalqClics ReadClicksText(std::string_view text) {
    CalqClics clicks;
    // Only an exact match counts as empty; any other text is cut into clicks.
    if (text == kEmptyClicksText) {
        return clicks;
    }
    size_t start = 0;
    while (true) {
        const size_t end = text.find('$', start);
        // Text after the last "$" is dropped, so an unclosed piece yields no click.
        if (end == std::string_view::npos) {
            break;
        }
        clicks.push_back(readClick(text.substr(start, end - start)));
        start = end + 1;
    }
    return clicks;
}

std::string WriteClicksText(const CalqClics& clicks, char decimalSeparator) {
    if (clicks.empty()) {
        return std::string(kEmptyClicksText);
    }
    std::string out;
    for (const UnClic& c : clicks) {
        out += std::to_string(c.kind) + '!' + std::to_string(c.scope) + '!';
        // The caller's separator is passed to every number, so x, y and the parameters all use the
        // same decimal mark.
        out += FormatVtgFloat(c.x, decimalSeparator) + '!' + FormatVtgFloat(c.y, decimalSeparator) + '!';
        out += c.name + '!' + std::to_string(c.colour);
        for (double p : c.params) {
            out += '!' + FormatVtgFloat(p, decimalSeparator);
        }
        for (const auto& t : c.texts) {
            out += '!' + t;
        }
        out += '$';
    }
    return out;
}

} // namespace drawing
