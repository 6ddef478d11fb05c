/*
 * Reads a drawing's text the slow, plain way. Each field is cut off at its separator and turned
 * into a number by the general readers, and any number or mark that does not read throws ReadStop,
 * which ends the whole reading. ReferenceReadDocumentText splits the text into an edition, layers
 * and document strings, and hands each layer's text to readLayer. readLayer reads the head numbers
 * and layer strings, works out the layer offset, then passes each path piece to readPath, which
 * calls readStyle for the text style. An empty path, or one whose counts do not fit, is skipped
 * without stopping the reading.
 */
#include "reference_vtg_reader.h"

#include "common/number_text.h"
#include "drawing/layer_settings.h"

namespace drawing::testing {
namespace {

constexpr char kField = '\xA4';
constexpr char kPathEnd = '\xB5';
constexpr char kPairSeparator = '\xA7';
constexpr char kStyleField = '$';

// Thrown by needInt, needDecimal and expect, and caught only in the two public readers.
struct ReadStop {};

std::int32_t needInt(std::string_view text) {
    const auto v = common::ParseInt32(text);
    if (!v) {
        throw ReadStop{};
    }
    return *v;
}

double needDecimal(std::string_view text) {
    const auto v = common::ParseDecimal(text);
    if (!v) {
        throw ReadStop{};
    }
    return *v;
}

// The text up to the next `separator` (or to the end), taken off `rest` with the separator.
std::string_view until(std::string_view& rest, char separator) {
    const size_t at = rest.find(separator);
    const std::string_view piece = rest.substr(0, at);
    // Splitting "12;x" at ';' gives "12" and leaves "x". With no separator the whole text is the
    // piece and rest becomes empty, so every later field read from it is empty.
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    return piece;
}

// Takes off exactly the character c, and stops the reading when the text is empty or starts with
// anything else.
void expect(std::string_view& rest, char c) {
    if (rest.empty() || rest.front() != c) {
        throw ReadStop{};
    }
    rest.remove_prefix(1);
}

// Reads a text style: the font name first, then sixteen integers stored through the Pol::kIntegers
// member pointers.
Pol readStyle(std::string_view rest) {
    Pol style;
    style.fontName = std::string(until(rest, kStyleField));
    for (int i = 0; i < 16; ++i) {
        style.*Pol::kIntegers[i] = needInt(until(rest, kStyleField));
    }
    // A further style separator marks the long form, where the remaining integers and the reserved
    // strings follow. Otherwise the last piece is the alignment alone, and position is set to -1.
    if (rest.find(kStyleField) != std::string_view::npos) {
        for (int i = 16; i < Pol::kIntegerCount; ++i) {
            style.*Pol::kIntegers[i] = needInt(until(rest, kStyleField));
        }
        for (auto& s : style.reservedStrings) {
            s = std::string(until(rest, kStyleField));
        }
    } else {
        style.alignment = needInt(rest);
        style.position = -1;
    }
    return style;
}

// offset is the layer offset, which readLayer has already zeroed when layer offsets are not
// applied.
std::optional<Segm> readPath(std::string_view rest, const ReadOptions& options, PointF offset) {
    Segm path;
    // The piece usually starts at '%'. "***" in place of the name, text and style leaves those
    // three at their defaults.
    if (!rest.empty() && rest.front() == '%') {
        rest.remove_prefix(1);
    }
    if (rest.starts_with("***")) {
        rest.remove_prefix(3);
    } else {
        path.name = std::string(until(rest, kField));
        path.text = std::string(until(rest, kField));
        path.style = readStyle(until(rest, kField));
    }
    // n is the count of points, and zero gives no path without stopping the reading.
    const std::int32_t n = needInt(until(rest, kField));
    if (n == 0) {
        return std::nullopt;
    }
    path.m = needInt(until(rest, kField));
    path.closed = needInt(until(rest, kField));
    path.totalLength = needInt(until(rest, kField));
    expect(rest, '{');
    // The segment lengths lie between '{' and '}' and are split by field separators, and a length
    // that does not read stops the reading.
    std::string_view lengths = until(rest, '}');
    while (!lengths.empty()) {
        path.segmentLengths.push_back(needInt(until(lengths, kField)));
    }
    // The count of lengths must equal m unless there are exactly three points. A mismatch, or a
    // point count that is negative or not a multiple of three, drops only this path, after its
    // lengths have been read.
    if (n != 3 && static_cast<std::int64_t>(path.segmentLengths.size()) != path.m) {
        return std::nullopt;
    }
    if (n < 0 || n % 3 != 0) {
        return std::nullopt;
    }
    expect(rest, kField);
    expect(rest, '{');
    // Each point is written as "(x", a field separator, then "y)", and both coordinates go through
    // the general decimal reader.
    for (std::int32_t i = 0; i < n; ++i) {
        expect(rest, '(');
        const double x = needDecimal(until(rest, kField));
        const double y = needDecimal(until(rest, ')'));
        path.modelPoints.push_back({x, y});
    }
    // In raw mode the screen points are the model points rounded half to even, and the model
    // points stay as read. Otherwise the model points themselves are shifted by the layer offset
    // plus the placement before the view maps them, so the stored model points carry both shifts.
    for (PointF& p : path.modelPoints) {
        if (options.raw) {
            path.screenPoints.push_back({common::RoundHalfEven(p.x), common::RoundHalfEven(p.y)});
        } else {
            p.x += offset.x + options.placement.x;
            p.y += offset.y + options.placement.y;
            path.screenPoints.push_back(options.view.toScreen(p));
        }
    }
    return path;
}

Calq readLayer(std::string_view text, const ReadOptions& options) {
    std::string_view rest = text;
    Calq layer;
    // The four head numbers come first, and a missing or bad one stops the reading.
    layer.thickness = needInt(until(rest, kField));
    layer.selColour = needInt(until(rest, kField));
    layer.background = needInt(until(rest, kField));
    layer.ownColour = needInt(until(rest, kField));
    // Whatever lies before the first '%' is either a lone reserved number or the reserved number
    // followed by the layer strings. A lone 100 sets every layer string except the first to "0".
    if (rest.empty() || rest.front() != '%') {
        std::string_view head = until(rest, '%');
        if (head.find(kField) == std::string_view::npos) {
            layer.reserved = needInt(head);
            if (layer.reserved == 100) {
                for (size_t i = 1; i < layer.s.size(); ++i) {
                    layer.s[i] = "0";
                }
            }
        } else {
            layer.reserved = needInt(until(head, kField));
            for (auto& s : layer.s) {
                s = std::string(until(head, kField));
            }
        }
    }
    PointF offset;
    // The offset string holds x and y on either side of kPairSeparator. Without that separator the
    // string is stored as "0" and the offset stays zero. With it, an unreadable half stops the
    // reading; when layer offsets are not applied, the offset is read and then discarded, while
    // the string is kept.
    const std::string s1 = layer.s[kLayerOffset];
    const size_t pair = s1.find(kPairSeparator);
    if (pair == std::string::npos) {
        layer.s[kLayerOffset] = "0";
    } else {
        offset.x = needDecimal(std::string_view(s1).substr(0, pair));
        offset.y = needDecimal(std::string_view(s1).substr(pair + 1));
        if (!options.applyLayerOffsets) {
            offset = {};
        }
    }
    // Empty image-placement and sixth strings get the same defaults that emptyLayer sets.
    if (layer.s[kImagePlacement].empty()) {
        layer.s[kImagePlacement] = "0!0!0!0";
    }
    if (layer.s[kSixth].empty()) {
        layer.s[kSixth] = "0";
    }
    // Each path runs from its start to the next path-end mark. The next piece begins right after
    // that mark, whether or not a '%' follows, and a start with no end mark after it is ignored.
    for (size_t start = text.find('%'); start != std::string_view::npos;) {
        const size_t end = text.find(kPathEnd, start);
        if (end == std::string_view::npos) {
            break;
        }
        if (auto path = readPath(text.substr(start, end - start), options, offset)) {
            layer.paths.push_back(std::move(*path));
        }
        start = end + 1;
    }
    return layer;
}

// The defaults a layer has for its offset, image-placement and sixth strings before its text is
// read.
Calq emptyLayer() {
    Calq layer;
    layer.s[kLayerOffset] = "0";
    layer.s[kImagePlacement] = "0!0!0!0";
    layer.s[kSixth] = "0";
    return layer;
}

} // namespace

ReadResult ReferenceReadDocumentText(std::string_view text, const ReadOptions& options) {
    ReadResult result;
    if (text.empty()) {
        return result;
    }
    // The first character is the edition, and the layers run up to the first '#'. Without a '#'
    // the document strings are read from "0".
    result.edition = std::string(text.substr(0, 1));
    const std::string_view body = text.substr(1);
    const size_t hash = body.find('#');
    const std::string_view layersPart = body.substr(0, hash);
    const std::string_view stringsPart = hash == std::string_view::npos ? "0" : body.substr(hash + 1);
    try {
        // In the '<' form each layer lies between '<' and '>'. For "<A><B>" the pieces are "A"
        // (positions 1 to 2) and "B" (positions 4 to 5), and anything after the last '>' is
        // ignored.
        if (layersPart.starts_with('<')) {
            for (size_t pos = 0, close; (close = layersPart.find('>', pos)) != std::string_view::npos;
                 pos = close + 1) {
                const size_t open = pos < close && layersPart[pos] == '<' ? pos + 1 : pos;
                // The empty layer is pushed first, so that if readLayer stops, the result still
                // holds a layer with default strings for the one being read.
                result.doc.layers.push_back(emptyLayer());
                result.doc.layers.back() = readLayer(layersPart.substr(open, close - open), options);
            }
        } else {
            result.doc.layers.push_back(emptyLayer());
            result.doc.layers.back() = readLayer(layersPart, options);
        }
    } catch (const ReadStop&) {
        // A stop keeps the layers read so far, but skips the document strings and the edition "1"
        // settings.
        result.complete = false;
        return result;
    }
    result.doc.strings = ReadDocumentStrings(stringsPart);
    // For edition "1", the first layer's settings get the name "Calque" and their visible and
    // paths-shown fields set to "1".
    if (result.edition == "1" && !result.doc.layers.empty()) {
        St20 settings = SplitSt20(result.doc.layers.front().s[kSettingsText]);
        settings[kName] = "Calque";
        settings[kVisible] = "1";
        settings[kPathsShown] = "1";
        result.doc.layers.front().s[kSettingsText] = JoinSt20(settings);
    }
    return result;
}

// Reads a lone layer text, and gives nothing when any number or mark in it fails.
std::optional<Calq> ReferenceReadLayerText(std::string_view text, const ReadOptions& options) {
    try {
        return readLayer(text, options);
    } catch (const ReadStop&) {
        return std::nullopt;
    }
}

} // namespace drawing::testing
