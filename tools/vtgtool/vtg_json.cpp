/*
 * Turns a document that has been read into one line of JSON for `vtgtool dump`. A small JsonWriter
 * appends to a single string: strings are converted from CP1252 to UTF-8 and escaped, numbers are
 * written by std::to_chars in their shortest form that reads back exactly, and arrays take a
 * callback for each item. DocumentToJson writes the edition and strings, then each layer, whose
 * writer nests its clicks and paths; every writer emits its fields in a fixed order with commas
 * placed by hand, so the tests can match substrings of the output.
 */
#include "vtg_json.h"

#include "common/cp1252.h"
#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vtgtool {
namespace {

using namespace drawing;

class JsonWriter {
public:
    std::string out;

    void string(const std::string& cp1252) {
        out += '"';
        for (char c : common::Cp1252ToUtf8(cp1252)) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (u < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
                out += buffer;
            } else {
                out += c;
            }
        }
        out += '"';
    }
    void integer(long long v) { out += std::to_string(v); }
    void number(double v) {
        // JSON has no way to write NaN or infinity, so they become null.
        if (!std::isfinite(v)) {
            out += "null";
            return;
        }
        char buffer[32];
        // The shortest round-trip form writes 4.5 as "4.5" and 6.0 as "6", as the dump test
        // expects.
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        out.append(buffer, end);
    }
    void key(const char* name) {
        out += '"';
        out += name;
        out += "\":";
    }
    // Commas go only between items, so an empty range gives [].
    template <typename Range, typename Each> void array(const Range& items, Each each) {
        out += '[';
        bool first = true;
        for (const auto& item : items) {
            if (!first) {
                out += ',';
            }
            first = false;
            each(item);
        }
        out += ']';
    }
};

// The style is a positional array: the font name, then every integer field in the order of
// Pol::kIntegers through member pointers, then each reserved string.
void writeStyle(JsonWriter& j, const Pol& style) {
    j.out += '[';
    j.string(style.fontName);
    for (const auto field : Pol::kIntegers) {
        j.out += ',';
        j.integer(style.*field);
    }
    for (const auto& s : style.reservedStrings) {
        j.out += ',';
        j.string(s);
    }
    j.out += ']';
}

void writeClick(JsonWriter& j, const UnClic& c) {
    j.out += '{';
    // The comma operator keeps each key, its value and the trailing comma on one line; the last
    // field of each object has no comma.
    j.key("kind"), j.integer(c.kind), j.out += ',';
    j.key("scope"), j.integer(c.scope), j.out += ',';
    j.key("x"), j.number(c.x), j.out += ',';
    j.key("y"), j.number(c.y), j.out += ',';
    j.key("name"), j.string(c.name), j.out += ',';
    j.key("color"), j.integer(c.colour), j.out += ',';
    j.key("params"), j.array(c.params, [&](double v) { j.number(v); }), j.out += ',';
    j.key("texts"), j.array(c.texts, [&](const std::string& s) { j.string(s); });
    j.out += '}';
}

void writePath(JsonWriter& j, const Segm& p) {
    j.out += '{';
    j.key("name"), j.string(p.name), j.out += ',';
    j.key("text"), j.string(p.text), j.out += ',';
    j.key("style"), writeStyle(j, p.style), j.out += ',';
    j.key("n"), j.integer(p.n()), j.out += ',';
    j.key("m"), j.integer(p.m), j.out += ',';
    j.key("closed"), j.integer(p.closed), j.out += ',';
    j.key("total"), j.integer(p.totalLength), j.out += ',';
    j.key("lengths"), j.array(p.segmentLengths, [&](std::int32_t v) { j.integer(v); }), j.out += ',';
    j.key("points"), j.array(p.modelPoints, [&](const PointF& pt) {
        j.out += '[';
        j.number(pt.x);
        j.out += ',';
        j.number(pt.y);
        j.out += ']';
    });
    j.out += '}';
}

void writeLayer(JsonWriter& j, const Calq& layer) {
    j.out += '{';
    j.key("thickness"), j.integer(layer.thickness), j.out += ',';
    j.key("selColor"), j.integer(layer.selColour), j.out += ',';
    j.key("background"), j.integer(layer.background), j.out += ',';
    j.key("ownColor"), j.integer(layer.ownColour), j.out += ',';
    j.key("reserved"), j.integer(layer.reserved), j.out += ',';
    j.key("s"), j.array(layer.s, [&](const std::string& s) { j.string(s); }), j.out += ',';
    // The settings text is also split into its own array, beside its raw copy inside "s".
    j.key("settings"), j.array(SplitSt20(layer.s[kSettingsText]), [&](const std::string& s) { j.string(s); });
    j.out += ',';
    // Clicks are parsed only when the clicks text holds them; otherwise the array is empty, as for
    // a layer with no clicks.
    const CalqClics clicks =
        HoldsClicksText(layer.s[kClicksText]) ? ReadClicksText(layer.s[kClicksText]) : CalqClics{};
    j.key("clicks"), j.array(clicks, [&](const UnClic& c) { writeClick(j, c); }), j.out += ',';
    j.key("paths"), j.array(layer.paths, [&](const Segm& p) { writePath(j, p); });
    j.out += '}';
}

} // namespace

std::string DocumentToJson(const ReadResult& read) {
    JsonWriter j;
    j.out += '{';
    j.key("edition"), j.string(read.edition), j.out += ',';
    j.key("strings"), j.array(read.doc.strings, [&](const std::string& s) { j.string(s); }), j.out += ',';
    j.key("layers"), j.array(read.doc.layers, [&](const Calq& l) { writeLayer(j, l); });
    // The closing newline makes dump's output end like a line.
    j.out += "}\n";
    return j.out;
}

} // namespace vtgtool
