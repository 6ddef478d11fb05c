#pragma once
// The small list encodings of a layer: its twenty settings strings, rectangle
// strings and association lists.

#include "drawing/model.h"

#include <set>
#include <string>
#include <string_view>

namespace drawing {

// Settings index meanings.
enum SettingIndex {
    kName = 0,
    kAssociation = 1,
    kVisible = 2,
    kDrawingSize = 3,
    kOwnColourLines = 4,
    kSavedFrame = 5,
    kCentreDifference = 6,
    kTextsShown = 7,
    kPathsShown = 8,
    kColouringFrame = 9,
    kDrawingFrame = 10,
};

std::string JoinSt20(const St20& settings);
// Cuts at every "£"; fields past the 20th are ignored, missing ones empty.
St20 SplitSt20(std::string_view text);

// The settings of a new layer at 0-based index `index`.
St20 NewLayerSettings(int index);

// Width, height, left, top.
struct RectValues {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool operator==(const RectValues&) const = default;
};

// Four integers joined by "!"; a text without "!" or that fails to convert
// reads as four zeros.
RectValues ParseRectString(std::string_view text);
std::string FormatRectString(const RectValues& r);

// "!"-separated layer indices as a sorted set of distinct strings.
std::set<std::string> ParseAssociationList(std::string_view text);
std::string FormatAssociationList(const std::set<std::string>& list);
// Adds `offset` to every index; entries that are not numbers are dropped.
std::set<std::string> RenumberAssociationList(const std::set<std::string>& list, int offset);

// The name itself when no other layer bears it, else the name followed by
// " (1)", " (2)" ... the first that no other layer bears. `layerNames` are
// the names of the other layers.
std::string MakeUniqueLayerName(const std::string& name, const std::set<std::string>& layerNames);

} // namespace drawing
