#include "drawing/vtg_reader.h"

#include "common/large_pages.h"
#include "common/number_text.h"
#include "common/swap_alphabet.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_numbers.h"
#include "drawing/vtg_writer.h"

#include <algorithm>
#include <fstream>

namespace drawing {
namespace {

constexpr char kField = '\xA4';         // "¤"
constexpr char kPathEnd = '\xB5';       // "µ"
constexpr char kPairSeparator = '\xA7'; // "§"
constexpr char kStyleField = '$';

// Thrown when a number fails to convert: reading stops where it is.
struct ReadStop {};

std::int32_t needInt(std::string_view text) {
    const auto v = common::ParseInt32(text);
    if (!v) {
        throw ReadStop{};
    }
    return *v;
}

double needDecimal(std::string_view text) {
    const auto v = ParseVtgDecimal(text);
    if (!v) {
        throw ReadStop{};
    }
    return *v;
}

// A reading position in a piece of text, kept as a pointer so that each
// number read leads to the next in as few steps as possible.
class Cursor {
public:
    explicit Cursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool atEnd() const { return at_ == end_; }
    char peek() const { return atEnd() ? '\0' : *at_; }
    std::string_view rest() const { return {at_, static_cast<size_t>(end_ - at_)}; }
    bool startsWith(std::string_view prefix) const { return rest().substr(0, prefix.size()) == prefix; }
    void skip(size_t count) { at_ += std::min(count, static_cast<size_t>(end_ - at_)); }

    // The text up to the next `separator` (or to the end), consuming the separator.
    std::string_view until(char separator) {
        const std::string_view r = rest();
        const size_t at = r.find(separator);
        const std::string_view piece = r.substr(0, at);
        at_ = at == std::string_view::npos ? end_ : at_ + at + 1;
        return piece;
    }

    // The decimal up to the next `separator` (or to the end), consuming the
    // separator; the usual form is read as it is scanned.
    double decimalUntil(char separator) {
        double value = 0;
        if (scanned(ScanVtgDecimal(at_, end_, value), separator)) {
            return value;
        }
        return needDecimal(until(separator));
    }

    // The same for a whole number.
    std::int32_t intUntil(char separator) {
        std::int32_t value = 0;
        if (scanned(scanInt(at_, end_, value), separator)) {
            return value;
        }
        return needInt(until(separator));
    }

    // Consumes `c`, or stops the reading when the text does not hold it here.
    void expect(char c) {
        if (atEnd() || *at_ != c) {
            throw ReadStop{};
        }
        ++at_;
    }

private:
    // A number scanned from the reading position up to `stop` is the whole
    // piece `until` would give when it stops at the separator or at the end;
    // then the separator is consumed.
    bool scanned(const char* stop, char separator) {
        if (stop == nullptr || (stop != end_ && *stop != separator)) {
            return false;
        }
        at_ = stop == end_ ? end_ : stop + 1;
        return true;
    }

    // An optional minus and 1 to 9 digits (always an int32), as ParseInt32
    // reads them; nullptr for any other form.
    static const char* scanInt(const char* p, const char* end, std::int32_t& value) {
        const bool negative = p != end && *p == '-';
        p += negative ? 1 : 0;
        const char* const first = p;
        const auto isDigit = [](char c) { return static_cast<unsigned char>(c) - unsigned{'0'} < 10; };
        std::int32_t v = 0;
        for (; p != end && p - first < 9 && isDigit(*p); ++p) {
            v = v * 10 + (*p - '0');
        }
        // A tenth digit is left to the general reader (before it overflows here).
        if (p == first || (p != end && isDigit(*p))) {
            return nullptr;
        }
        value = negative ? -v : v;
        return p;
    }

    const char* at_;
    const char* end_;
};

Pol readStyle(std::string_view text) {
    Cursor c(text);
    Pol style;
    style.fontName = std::string(c.until(kStyleField));
    constexpr int kFirstIntegers = 16;
    for (int i = 0; i < kFirstIntegers; ++i) {
        style.*Pol::kIntegers[i] = needInt(c.until(kStyleField));
    }
    if (c.rest().find(kStyleField) != std::string_view::npos) {
        for (int i = kFirstIntegers; i < Pol::kIntegerCount; ++i) {
            style.*Pol::kIntegers[i] = needInt(c.until(kStyleField));
        }
        for (auto& s : style.reservedStrings) {
            s = std::string(c.until(kStyleField));
        }
    } else {
        // Early form: the alignment closes the style.
        style.alignment = needInt(c.rest());
        style.position = -1;
    }
    return style;
}

// Moves the points read by the layer offset and the placement (unless the
// reading is raw) and sees them through the zoom, in a loop of its own so
// that the points follow one another without waiting on their reading.
void placePoints(Segm& path, const ReadOptions& options, PointF offset) {
    const size_t count = path.modelPoints.size();
    path.screenPoints.resize(count);
    PointF* const model = path.modelPoints.data();
    PointI* const screen = path.screenPoints.data();
    if (options.raw) {
        for (size_t i = 0; i < count; ++i) {
            screen[i] = {common::RoundHalfEven(model[i].x), common::RoundHalfEven(model[i].y)};
        }
        return;
    }
    // Copies, which the points written cannot alias.
    const PointF shift{offset.x + options.placement.x, offset.y + options.placement.y};
    const ViewTransform view = options.view;
    for (size_t i = 0; i < count; ++i) {
        model[i].x += shift.x;
        model[i].y += shift.y;
        screen[i] = view.toScreen(model[i]);
    }
}

// One path, from "%" to before "µ". Returns false when the path is dropped.
bool readPath(std::string_view text, const ReadOptions& options, PointF offset, Segm& path) {
    Cursor c(text);
    if (c.peek() == '%') {
        c.skip(1);
    }
    if (c.startsWith("***")) {
        c.skip(3);
    } else {
        path.name = std::string(c.until(kField));
        path.text = std::string(c.until(kField));
        path.style = readStyle(c.until(kField));
    }
    const std::int32_t n = c.intUntil(kField);
    if (n == 0) {
        return false;
    }
    path.m = c.intUntil(kField);
    path.closed = c.intUntil(kField);
    path.totalLength = c.intUntil(kField);
    c.expect('{');
    const std::string_view lengths = c.until('}');
    if (!lengths.empty()) {
        // Each length takes at least two characters with its separator.
        path.segmentLengths.reserve(
            std::min<size_t>(static_cast<size_t>(std::max(path.m, 0)), lengths.size() / 2 + 1));
        Cursor l(lengths);
        while (!l.atEnd()) {
            path.segmentLengths.push_back(l.intUntil(kField));
        }
    }
    if (n != 3 && static_cast<std::int64_t>(path.segmentLengths.size()) != path.m) {
        return false;
    }
    // A point count that cannot be a whole number of anchors is not a path.
    if (n < 0 || n % 3 != 0) {
        return false;
    }
    c.expect(kField);
    c.expect('{');
    path.modelPoints.reserve(std::min<size_t>(static_cast<size_t>(n), c.rest().size() / 4 + 1));
    for (std::int32_t i = 0; i < n; ++i) {
        c.expect('(');
        const double x = c.decimalUntil(kField);
        const double y = c.decimalUntil(')');
        path.modelPoints.push_back({x, y});
    }
    placePoints(path, options, offset);
    return true;
}

Calq emptyLayer() {
    Calq layer;
    layer.s[kLayerOffset] = "0";
    layer.s[kImagePlacement] = "0!0!0!0";
    layer.s[kSixth] = "0";
    return layer;
}

Calq readLayer(std::string_view text, const ReadOptions& options) {
    Cursor c(text);
    Calq layer;
    layer.thickness = needInt(c.until(kField));
    layer.selColour = needInt(c.until(kField));
    layer.background = needInt(c.until(kField));
    layer.ownColour = needInt(c.until(kField));
    if (c.peek() != '%') {
        const std::string_view head = c.until('%');
        if (head.find(kField) == std::string_view::npos) {
            // Early form: one number.
            layer.reserved = needInt(head);
            if (layer.reserved == 100) {
                for (size_t i = 1; i < layer.s.size(); ++i) {
                    layer.s[i] = "0";
                }
            }
        } else {
            Cursor h(head);
            layer.reserved = needInt(h.until(kField));
            for (auto& s : layer.s) {
                s = std::string(h.until(kField));
            }
        }
    }
    PointF offset;
    const std::string& s1 = layer.s[kLayerOffset];
    const size_t pair = s1.find(kPairSeparator);
    if (s1.empty() || pair == std::string::npos) {
        layer.s[kLayerOffset] = "0";
    } else {
        offset.x = needDecimal(std::string_view(s1).substr(0, pair));
        offset.y = needDecimal(std::string_view(s1).substr(pair + 1));
        if (!options.applyLayerOffsets) {
            offset = {};
        }
    }
    if (layer.s[kImagePlacement].empty()) {
        layer.s[kImagePlacement] = "0!0!0!0";
    }
    if (layer.s[kSixth].empty()) {
        layer.s[kSixth] = "0";
    }
    // Paths: from the first "%", each part up to the next "µ".
    size_t start = text.find('%');
    if (start != std::string_view::npos) {
        // Room for every path the text ends, so that none is moved as the
        // list grows; no more than the text can hold, a kept path taking at
        // least kShortestPathBytes ("%***3¤0¤0¤0¤{}¤{(0¤0)(0¤0)(0¤0)}µ").
        constexpr size_t kShortestPathBytes = 33;
        size_t ends = 0;
        for (size_t at = text.find(kPathEnd, start); at != std::string_view::npos;
             at = text.find(kPathEnd, at + 1)) {
            ++ends;
        }
        layer.paths.reserve(std::min(ends, text.size() / kShortestPathBytes + 1));
    }
    while (start != std::string_view::npos) {
        const size_t end = text.find(kPathEnd, start);
        if (end == std::string_view::npos) {
            break;
        }
        // Read in place; a dropped path is taken off again.
        Segm& path = layer.paths.emplace_back();
        if (!readPath(text.substr(start, end - start), options, offset, path)) {
            layer.paths.pop_back();
        }
        start = end + 1;
    }
    return layer;
}

} // namespace

std::optional<Calq> ReadLayerText(std::string_view text, const ReadOptions& options) {
    try {
        return readLayer(text, options);
    } catch (const ReadStop&) {
        return std::nullopt;
    }
}

St20 ReadDocumentStrings(std::string_view text) {
    St20 strings = SplitSt20(text);
    // The three free texts keep their line breaks as 0x0B on the file's single line.
    for (size_t i = 1; i <= 3; ++i) {
        std::string& t = strings[i];
        for (size_t at = t.find(kKeptLineBreak); at != std::string::npos;
             at = t.find(kKeptLineBreak, at + 2)) {
            t.replace(at, 1, "\r\n");
        }
    }
    return strings;
}

ReadResult ReadDocumentText(std::string_view text, const ReadOptions& options) {
    ReadResult result;
    if (text.empty()) {
        return result;
    }
    result.edition = std::string(text.substr(0, 1));
    const std::string_view body = text.substr(1);
    const size_t hash = body.find('#');
    const std::string_view layersPart = body.substr(0, hash);
    const std::string_view stringsPart = hash == std::string_view::npos ? "0" : body.substr(hash + 1);

    try {
        if (!layersPart.empty() && layersPart.front() == '<') {
            size_t pos = 0;
            while (true) {
                const size_t close = layersPart.find('>', pos);
                if (close == std::string_view::npos) {
                    break;
                }
                size_t open = pos;
                if (open < close && layersPart[open] == '<') {
                    ++open;
                }
                result.doc.layers.push_back(emptyLayer());
                result.doc.layers.back() = readLayer(layersPart.substr(open, close - open), options);
                pos = close + 1;
            }
        } else {
            result.doc.layers.push_back(emptyLayer());
            result.doc.layers.back() = readLayer(layersPart, options);
        }
    } catch (const ReadStop&) {
        // The layer being read stays empty; the document strings are not read.
        result.complete = false;
        return result;
    }

    result.doc.strings = ReadDocumentStrings(stringsPart);
    if (result.edition == "1" && !result.doc.layers.empty()) {
        St20 settings = SplitSt20(result.doc.layers.front().s[kSettingsText]);
        settings[kName] = "Calque";
        settings[kVisible] = "1";
        settings[kPathsShown] = "1";
        result.doc.layers.front().s[kSettingsText] = JoinSt20(settings);
    }
    return result;
}

std::optional<std::string> ReadFirstLine(const std::filesystem::path& path, std::string* problem) {
    const auto refuse = [problem](const char* why) -> std::optional<std::string> {
        if (problem) {
            *problem = why;
        }
        return std::nullopt;
    };
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return refuse("fichier illisible");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return refuse("fichier illisible");
    }
    std::string line;
    // Room for the whole file up to the limit, so the line is not copied as
    // it grows; a line break found early leaves the rest unused.
    const auto size = std::filesystem::file_size(path, error);
    if (!error) {
        line.reserve(static_cast<size_t>(std::min<std::uintmax_t>(size, kMostDrawingLineBytes)));
        common::AdviseLargePages(line.data(), line.capacity());
    }
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const std::string_view chunk(buffer, static_cast<size_t>(in.gcount()));
        const size_t end = chunk.find_first_of("\r\n");
        const std::string_view part = chunk.substr(0, end);
        if (part.size() > kMostDrawingLineBytes - line.size()) {
            return refuse("fichier trop gros pour un dessin : plus de 256 Mo");
        }
        line.append(part);
        if (end != std::string_view::npos) {
            break;
        }
    }
    if (in.bad()) {
        return refuse("fichier illisible");
    }
    return line;
}

std::optional<std::string> ReadVtgText(const std::filesystem::path& path, std::string* problem) {
    auto line = ReadFirstLine(path, problem);
    if (!line) {
        return std::nullopt;
    }
    common::SwapAlphabetInPlace(*line, common::SwapDirection::Decode);
    return line;
}

} // namespace drawing
