/*
 * Turns an in-memory drawing into its document text and into the bytes of a .vtg file.
 * WriteDocumentText reserves one buffer sized by textCapacity, then writes the edition character
 * and each layer. A layer is written by appendLayer as a head from appendLayerHead, each path with
 * points from appendPath, and the close from AppendLayerEnd; '#' and the joined document strings
 * come last. The public Append* functions expose these same pieces, to be called in that order.
 * EncodeVtgFile folds line breaks into kKeptLineBreak, applies the alphabet substitution and adds
 * CR LF, and WriteVtgFile passes the result to an atomic file write.
 */
#include "drawing/vtg_writer.h"

#include "common/atomic_file.h"
#include "common/swap_alphabet.h"
#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_numbers.h"

#include <charconv>

namespace drawing {
namespace {

constexpr char kField = '\xA4';   // "¤"
constexpr char kPathEnd = '\xB5'; // "µ"
// Bound by reference in appendLayerHead when the image name is left out, so no temporary string is
// needed.
const std::string kNoText;

// 24 bytes hold any 64-bit value with its sign, so to_chars cannot run out of room here.
void appendInt(std::string& out, std::int64_t v) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
}

// Each integer in Pol::kIntegers and each reserved string is preceded by '$', so an empty reserved
// string still leaves its '$' and the field count stays fixed.
void appendStyle(std::string& out, const Pol& style) {
    out += style.fontName;
    for (const auto field : Pol::kIntegers) {
        out += '$';
        appendInt(out, style.*field);
    }
    for (const auto& s : style.reservedStrings) {
        out += '$';
        out += s;
    }
}

// "(x¤y)" written at `at` when both numbers take their usual form (at most
// kLongestUsualPoint bytes); nullptr otherwise.
constexpr size_t kLongestUsualPoint = 2 * 9 + 3;
// kLongestUsualPoint counts two numbers of nine bytes plus '(', the field mark and ')'. On nullptr
// the bytes already written are discarded by the caller, which resizes back to its last good end.
char* writeUsualPoint(char* at, double x, double y, char separator) {
    *at++ = '(';
    at = WriteVtgFloatChars(at, x, separator);
    if (at == nullptr) {
        return nullptr;
    }
    *at++ = kField;
    at = WriteVtgFloatChars(at, y, separator);
    if (at == nullptr) {
        return nullptr;
    }
    *at++ = ')';
    return at;
}

// The points, moved back by `shift`, written straight into the text's
// buffer; a point in another form is appended through the general formatter.
void appendPoints(std::string& out, const std::vector<PointF>& points, char separator, PointF shift) {
    // Each pass reserves room for every remaining point and writes in place until a point has no
    // usual form. Example: with three points and the second unusual, the first is written in place
    // and the second through AppendVtgFloat, then a fresh pass reserves room for the third.
    size_t i = 0;
    while (i < points.size()) {
        const size_t at = out.size();
        // The worst-case resize lets the fast path write through a raw pointer with no per-point
        // growth; `begin` is only valid until the next resize.
        out.resize(at + (points.size() - i) * kLongestUsualPoint);
        char* const begin = out.data() + at;
        char* end = begin;
        for (; i < points.size(); ++i) {
            char* next = writeUsualPoint(end, points[i].x - shift.x, points[i].y - shift.y, separator);
            if (next == nullptr) {
                break;
            }
            end = next;
        }
        // Trims the unused room before any append below can move the buffer.
        out.resize(at + static_cast<size_t>(end - begin));
        // The point that stopped the fast path goes through the general formatter, and the outer
        // loop then continues after it.
        if (i < points.size()) {
            out += '(';
            AppendVtgFloat(out, points[i].x - shift.x, separator);
            out += kField;
            AppendVtgFloat(out, points[i].y - shift.y, separator);
            out += ')';
            ++i;
        }
    }
}

void appendPath(std::string& out, const Segm& path, char separator, PointF shift) {
    out += '%';
    // A path without text writes "***" in place of its name, text and style fields and their
    // marks.
    if (!path.text.empty()) {
        out += path.name;
        out += kField;
        out += path.text;
        out += kField;
        appendStyle(out, path.style);
        out += kField;
    } else {
        out += "***";
    }
    for (std::int64_t v : {std::int64_t(path.n()), std::int64_t(path.m), std::int64_t(path.closed),
                           std::int64_t(path.totalLength)}) {
        // n(), m, closed and totalLength are written as integers, each followed by the field mark.
        appendInt(out, v);
        out += kField;
    }
    out += '{';
    // The field mark separates the lengths but does not end the list; an empty list gives "{}".
    for (size_t i = 0; i < path.segmentLengths.size(); ++i) {
        if (i > 0) {
            out += kField;
        }
        appendInt(out, path.segmentLengths[i]);
    }
    out += '}';
    out += kField;
    out += '{';
    appendPoints(out, path.modelPoints, separator, shift);
    out += '}';
    out += kPathEnd;
}

} // namespace

namespace {

void appendLayerHead(std::string& out, const Calq& layer, const St20& settings, const CalqClics& clicks,
                     bool omitBackgroundInfo, char decimalSeparator, const std::string* layerOffset) {
    out += '<';
    for (std::int32_t v :
         {layer.thickness, layer.selColour, layer.background, layer.ownColour, layer.reserved}) {
        appendInt(out, v);
        out += kField;
    }
    // Bound once so that the s0 written here and the placement choice below agree: with
    // omitBackgroundInfo both drop out.
    const std::string& imageName = omitBackgroundInfo ? kNoText : layer.s[kBackgroundImage];
    for (size_t i = 0; i < layer.s.size(); ++i) {
        switch (i) {
        case kBackgroundImage:
            out += imageName;
            break;
        case kLayerOffset:
            // A WriteShift offset replaces the stored s1 in the text only; the layer is not
            // changed.
            out += layerOffset ? *layerOffset : layer.s[i];
            break;
        case kSettingsText:
            // s2 and s3 come from the separate settings and clicks, not from the layer's stored
            // strings.
            out += JoinSt20(settings);
            break;
        case kClicksText:
            out += WriteClicksText(clicks, decimalSeparator);
            break;
        case kImagePlacement:
            // An empty written image name forces the placement to "0!0!0!0", whether the name was
            // omitted or stored empty.
            out += imageName.empty() ? std::string_view("0!0!0!0") : std::string_view(layer.s[i]);
            break;
        default:
            out += layer.s[i];
        }
        out += kField;
    }
}

void appendLayer(std::string& out, const Calq& layer, const St20& settings, const CalqClics& clicks,
                 bool omitBackgroundInfo, char separator, const WriteShift& shift) {
    appendLayerHead(out, layer, settings, clicks, omitBackgroundInfo, separator,
                    shift.layerOffset ? &*shift.layerOffset : nullptr);
    bool anyPath = false;
    for (const Segm& path : layer.paths) {
        // Paths without points are skipped; anyPath tells AppendLayerEnd whether to add the lone
        // '%'.
        if (path.n() > 0) {
            appendPath(out, path, separator, shift.points);
            anyPath = true;
        }
    }
    AppendLayerEnd(out, anyPath);
}

// Room for a document's text, so that it is written into one buffer: the
// stored strings as they are, each number at its longest, and a generous
// allowance for what is formatted on the way (settings, clicks, styles).
size_t textCapacity(const std::vector<Calq>& layers, const St20& strings, const FichClics& clicks) {
    // A point counts 2*13+3 = 29 bytes, so a layer of 1000 points adds 29000 bytes.
    constexpr size_t kLongestFloat = 13, kLongestInt = 11;
    size_t bytes = 64;
    for (const std::string& s : strings) {
        bytes += s.size() + 1;
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        const Calq& layer = layers[i];
        // Flat allowances per layer, per click entry and per path cover formatted parts. This only
        // sizes the reservation: a longer text makes the string grow.
        bytes += 1024 + (i < clicks.size() ? clicks[i].size() * 512 : 0);
        for (const std::string& s : layer.s) {
            bytes += s.size() + 1;
        }
        for (const Segm& path : layer.paths) {
            bytes += 512 + path.name.size() + path.text.size() + path.style.fontName.size();
            for (const std::string& s : path.style.reservedStrings) {
                bytes += s.size() + 1;
            }
            bytes += path.segmentLengths.size() * (kLongestInt + 1) +
                     path.modelPoints.size() * (2 * kLongestFloat + 3);
        }
    }
    return bytes;
}

} // namespace

void AppendLayerHead(std::string& out, const Calq& layer, const St20& settings, const CalqClics& clicks,
                     bool omitBackgroundInfo, char decimalSeparator) {
    appendLayerHead(out, layer, settings, clicks, omitBackgroundInfo, decimalSeparator, nullptr);
}

void AppendPathText(std::string& out, const Segm& path, char decimalSeparator) {
    if (path.n() > 0) {
        // No shift is applied; a path without points writes nothing, as in appendLayer.
        appendPath(out, path, decimalSeparator, {});
    }
}

void AppendLayerEnd(std::string& out, bool anyPathWritten) {
    // A layer whose paths were all skipped still gets one '%' before '>'.
    if (!anyPathWritten) {
        out += '%';
    }
    out += '>';
}

std::string WriteLayerText(const Calq& layer, const St20& settings, const CalqClics& clicks,
                           bool omitBackgroundInfo, char decimalSeparator) {
    std::string out;
    appendLayer(out, layer, settings, clicks, omitBackgroundInfo, decimalSeparator, {});
    return out;
}

std::string WriteDocumentText(const std::vector<Calq>& layers, const St20& strings, const Arst20& settings,
                              const FichClics& clicks, bool omitBackgroundInfo, char decimalSeparator,
                              const WriteShift& shift) {
    std::string out;
    // Two more bytes for the line end the file adds.
    out.reserve(textCapacity(layers, strings, clicks) + 2);
    out += '8';
    static const St20 kNoSettings{};
    static const CalqClics kNoClicks{};
    // Layers past the end of `settings` or `clicks` get the empty static defaults instead of an
    // out-of-range index.
    for (size_t i = 0; i < layers.size(); ++i) {
        appendLayer(out, layers[i], i < settings.size() ? settings[i] : kNoSettings,
                    i < clicks.size() ? clicks[i] : kNoClicks, omitBackgroundInfo, decimalSeparator, shift);
    }
    // '#' closes the layers; the document strings follow, joined by JoinSt20.
    out += '#';
    out += JoinSt20(strings);
    return out;
}

std::string WriteDocumentText(const FicCQS& doc, const Arst20& settings, const FichClics& clicks,
                              bool omitBackgroundInfo, char decimalSeparator) {
    return WriteDocumentText(doc.layers, doc.strings, settings, clicks, omitBackgroundInfo, decimalSeparator,
                             {});
}

namespace {

bool holdsLineBreak(std::string_view text) {
    return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

} // namespace

std::string EncodeVtgFile(std::string&& documentText) {
    // A text with line breaks must be rebuilt, so it goes to the view overload. Otherwise the
    // string is taken over and encoded where it lies, using the two bytes WriteDocumentText
    // reserved for CR LF.
    if (holdsLineBreak(documentText)) {
        return EncodeVtgFile(std::string_view(documentText));
    }
    std::string out = std::move(documentText);
    common::SwapAlphabetInPlace(out, common::SwapDirection::Encode);
    out += "\r\n";
    return out;
}

std::string EncodeVtgFile(std::string_view documentText) {
    // Without breaks, a copy goes to the rvalue overload, which then takes its in-place branch, so
    // the two cannot recurse endlessly.
    if (!holdsLineBreak(documentText)) {
        return EncodeVtgFile(std::string(documentText));
    }
    std::string line;
    line.reserve(documentText.size() + 2);
    size_t start = 0;
    // Each CR, LF or CR LF pair becomes one kKeptLineBreak (K). Example: "a\r\nb\nc" becomes a K b
    // K c, and "a\n" gives a K, the last pass appending an empty rest.
    while (true) {
        size_t lineBreak = start;
        while (lineBreak < documentText.size() && documentText[lineBreak] != '\r' &&
               documentText[lineBreak] != '\n') {
            ++lineBreak;
        }
        if (lineBreak == documentText.size()) {
            lineBreak = std::string_view::npos;
        }
        line.append(
            documentText.substr(start, lineBreak == std::string_view::npos ? lineBreak : lineBreak - start));
        if (lineBreak == std::string_view::npos) {
            break;
        }
        line += kKeptLineBreak;
        start = lineBreak + 1;
        // Skips the LF of a CR LF pair so that it does not give a second K.
        if (documentText[lineBreak] == '\r' && start < documentText.size() && documentText[start] == '\n') {
            ++start;
        }
    }
    // The substitution runs on the folded single line, after every break has been replaced.
    std::string out = common::SwapAlphabet(line, common::SwapDirection::Encode);
    out += "\r\n";
    return out;
}

bool WriteVtgFile(const std::filesystem::path& path, std::string_view documentText, std::string* error) {
    // Encodes first, then passes the bytes and `error` to the atomic write and returns its result.
    return common::WriteFileAtomically(path, EncodeVtgFile(documentText), error);
}

std::filesystem::path BackupPath(const std::filesystem::path& baseFolder,
                                 const std::filesystem::path& drawing) {
    // Only the last component is used, so the backup goes under baseFolder whatever folder holds
    // the drawing.
    std::string name = drawing.filename().string();
    constexpr std::string_view kExtension = ".vtg";
    // The suffix test is case-sensitive: "Plan.vtg" gives "PlanSAV.vtg", but "Plan.VTG" gives
    // "Plan.VTGSAV.vtg".
    if (name.size() >= kExtension.size() &&
        name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0) {
        name.resize(name.size() - kExtension.size());
    }
    return baseFolder / "lessav" / (name + "SAV.vtg");
}

} // namespace drawing
