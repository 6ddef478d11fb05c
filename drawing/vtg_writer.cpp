#include "drawing/vtg_writer.h"

#include "common/atomic_file.h"
#include "common/swap_alphabet.h"
#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_numbers.h"

#include <charconv>

namespace drawing {
namespace {

constexpr char kField = '\xA4';  // "¤"
constexpr char kPathEnd = '\xB5'; // "µ"

void appendInt(std::string& out, std::int64_t v) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
}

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

void appendPath(std::string& out, const Segm& path, char separator) {
    out += '%';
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
        appendInt(out, v);
        out += kField;
    }
    out += '{';
    for (size_t i = 0; i < path.segmentLengths.size(); ++i) {
        if (i > 0) {
            out += kField;
        }
        appendInt(out, path.segmentLengths[i]);
    }
    out += '}';
    out += kField;
    out += '{';
    for (const PointF& p : path.modelPoints) {
        out += '(';
        AppendVtgFloat(out, p.x, separator);
        out += kField;
        AppendVtgFloat(out, p.y, separator);
        out += ')';
    }
    out += '}';
    out += kPathEnd;
}

} // namespace

void AppendLayerHead(std::string& out, const Calq& layer, const St20& settings, const CalqClics& clicks,
                     bool omitBackgroundInfo, char decimalSeparator) {
    out += '<';
    for (std::int32_t v : {layer.thickness, layer.selColour, layer.background, layer.ownColour, layer.reserved}) {
        appendInt(out, v);
        out += kField;
    }
    const std::string imageName = omitBackgroundInfo ? std::string() : layer.s[kBackgroundImage];
    for (size_t i = 0; i < layer.s.size(); ++i) {
        switch (i) {
        case kBackgroundImage:
            out += imageName;
            break;
        case kSettingsText:
            out += JoinSt20(settings);
            break;
        case kClicksText:
            out += WriteClicksText(clicks, decimalSeparator);
            break;
        case kImagePlacement:
            out += imageName.empty() ? std::string("0!0!0!0") : layer.s[i];
            break;
        default:
            out += layer.s[i];
        }
        out += kField;
    }
}

void AppendPathText(std::string& out, const Segm& path, char decimalSeparator) {
    if (path.n() > 0) {
        appendPath(out, path, decimalSeparator);
    }
}

void AppendLayerEnd(std::string& out, bool anyPathWritten) {
    if (!anyPathWritten) {
        out += '%';
    }
    out += '>';
}

namespace {

void appendLayer(std::string& out, const Calq& layer, const St20& settings, const CalqClics& clicks,
                 bool omitBackgroundInfo, char separator) {
    AppendLayerHead(out, layer, settings, clicks, omitBackgroundInfo, separator);
    bool anyPath = false;
    for (const Segm& path : layer.paths) {
        AppendPathText(out, path, separator);
        anyPath = anyPath || path.n() > 0;
    }
    AppendLayerEnd(out, anyPath);
}

} // namespace

std::string WriteLayerText(const Calq& layer, const St20& settings, const CalqClics& clicks,
                           bool omitBackgroundInfo, char decimalSeparator) {
    std::string out;
    appendLayer(out, layer, settings, clicks, omitBackgroundInfo, decimalSeparator);
    return out;
}

std::string WriteDocumentText(const FicCQS& doc, const Arst20& settings, const FichClics& clicks,
                              bool omitBackgroundInfo, char decimalSeparator) {
    std::string out = "8";
    static const St20 kNoSettings{};
    static const CalqClics kNoClicks{};
    for (size_t i = 0; i < doc.layers.size(); ++i) {
        appendLayer(out, doc.layers[i], i < settings.size() ? settings[i] : kNoSettings,
                    i < clicks.size() ? clicks[i] : kNoClicks, omitBackgroundInfo, decimalSeparator);
    }
    out += '#';
    out += JoinSt20(doc.strings);
    return out;
}

std::string EncodeVtgFile(std::string_view documentText) {
    if (documentText.find('\n') == std::string_view::npos && documentText.find('\r') == std::string_view::npos) {
        std::string out = common::SwapAlphabet(documentText, common::SwapDirection::Encode);
        out += "\r\n";
        return out;
    }
    std::string line;
    line.reserve(documentText.size() + 2);
    size_t start = 0;
    while (true) {
        size_t lineBreak = start;
        while (lineBreak < documentText.size() && documentText[lineBreak] != '\r' && documentText[lineBreak] != '\n') {
            ++lineBreak;
        }
        if (lineBreak == documentText.size()) {
            lineBreak = std::string_view::npos;
        }
        line.append(documentText.substr(start, lineBreak == std::string_view::npos ? lineBreak : lineBreak - start));
        if (lineBreak == std::string_view::npos) {
            break;
        }
        line += kKeptLineBreak;
        start = lineBreak + 1;
        if (documentText[lineBreak] == '\r' && start < documentText.size() && documentText[start] == '\n') {
            ++start;
        }
    }
    std::string out = common::SwapAlphabet(line, common::SwapDirection::Encode);
    out += "\r\n";
    return out;
}

bool WriteVtgFile(const std::filesystem::path& path, std::string_view documentText, std::string* error) {
    return common::WriteFileAtomically(path, EncodeVtgFile(documentText), error);
}

std::filesystem::path BackupPath(const std::filesystem::path& baseFolder, const std::filesystem::path& drawing) {
    std::string name = drawing.filename().string();
    constexpr std::string_view kExtension = ".vtg";
    if (name.size() >= kExtension.size() && name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0) {
        name.resize(name.size() - kExtension.size());
    }
    return baseFolder / "lessav" / (name + "SAV.vtg");
}

} // namespace drawing
