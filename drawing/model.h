#pragma once
// The in-memory drawing: layers (Calq) of paths (Segm) made of cubic Bézier
// segments, their text styles (Pol), colour clicks (UnClic) and the twenty
// settings strings (St20) of each layer and of the document. All strings hold
// Windows-1252 bytes; colours are 0x00BBGGRR values kept as the file's
// signed integers so they read back unchanged.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace drawing {

using St20 = std::array<std::string, 20>;

struct PointF {
    double x = 0;
    double y = 0;
    bool operator==(const PointF&) const = default;
};

struct PointI {
    int x = 0;
    int y = 0;
    bool operator==(const PointI&) const = default;
};

// Text style of a path: the font name, 22 integers and 5 strings, in the
// order the file stores them.
struct Pol {
    std::string fontName = "Arial";
    std::int32_t fontSize = 40;
    std::int32_t styleCode = 0; // 10 bold + 100 italic + 1000 underline + 10000 strike-out
    std::int32_t fontColour = 0;
    std::int32_t patternIndex = -1;
    std::int32_t borderThickness = 0;
    std::int32_t borderColour = 16711680;
    std::int32_t inclination = 0;
    std::int32_t fixedAngleOn = 0;
    std::int32_t fixedAngle = 0;
    std::int32_t approach = 0;
    std::int32_t leftMarginOn = 0;
    std::int32_t leftMargin = 10;
    std::int32_t spaceOn = 0;
    std::int32_t spaceValue = 0;
    std::int32_t weight = 400;
    std::int32_t width = 0;
    std::int32_t alignment = 0; // -1 left, 0 centred, 1 right
    std::int32_t position = 0;  // -1 above, 0 centred, 1 below
    std::int32_t measuredHeight = 0;
    std::int32_t transparent = 0;
    std::int32_t reserved22 = 0;
    std::int32_t reserved23 = 0;
    std::array<std::string, 5> reservedStrings;

    bool operator==(const Pol&) const = default;

    static constexpr int kIntegerCount = 22;
    // The 22 integer fields in file order.
    static const std::array<std::int32_t Pol::*, kIntegerCount> kIntegers;
};

// A Pol followed by one more string: a style carried with its text.
struct Cpol {
    Pol style;
    std::string extra;
};

// A path. Each anchor contributes three entries (incoming handle, anchor,
// outgoing handle); the curve runs through entries 1 .. N-2.
struct Segm {
    std::string name;
    std::string text;
    Pol style;
    std::int32_t m = 0;      // segment count, anchors - 1
    std::int32_t closed = 0; // 1 when the last anchor coincides with the first
    std::int32_t totalLength = 0;
    std::vector<std::int32_t> segmentLengths;
    std::vector<PointI> screenPoints; // cache of the model points through the zoom
    std::vector<PointF> modelPoints;

    int n() const { return static_cast<int>(modelPoints.size()); }
    bool operator==(const Segm&) const = default;
};

using Tracet = std::vector<Segm>;

// A colour click: 26 fields in the file.
struct UnClic {
    std::int32_t kind = 0;
    std::int32_t scope = 0;
    double x = 0;
    double y = 0;
    std::string name;
    std::int32_t colour = 0;
    std::array<double, 10> params{};
    std::array<std::string, 10> texts;
    bool operator==(const UnClic&) const = default;
};

using CalqClics = std::vector<UnClic>;
using FichClics = std::vector<CalqClics>;
using Arst20 = std::vector<St20>;

// Run-time pictures of a layer (background image, colouring bitmaps), owned
// by the renderer. Copies of a layer share them.
struct LayerRuntime;

inline constexpr const char* kNoCachesMark = "--";

// Indices of the eight stored strings of a layer.
enum LayerString {
    kBackgroundImage = 0, // s0
    kLayerOffset = 1,     // s1, "x§y"
    kSettingsText = 2,    // s2, St20 joined with "£"
    kClicksText = 3,      // s3
    kPointFrame = 4,      // s4, "w!h!left!top"
    kImagePlacement = 5,  // s5, "w!h!left!top"
    kSixth = 6,           // s6
    kDisplayStyle = 7,    // s7, five values joined with "§"
};

struct Calq {
    // Not stored.
    std::string stateMark = kNoCachesMark;
    std::string runtimeText;
    std::int32_t runtimeInt = 0;
    std::shared_ptr<LayerRuntime> runtime;
    // Stored (icVTG).
    std::int32_t thickness = 0;
    std::int32_t selColour = 0;
    std::int32_t background = 0;
    std::int32_t ownColour = 0;
    std::int32_t reserved = 0;
    std::array<std::string, 8> s;
    Tracet paths;
};

struct FicCQS {
    std::vector<Calq> layers;
    St20 strings;
};

} // namespace drawing
