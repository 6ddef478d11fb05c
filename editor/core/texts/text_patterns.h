#pragma once
// The pictures that can fill the letters of a path's text (the list cbMotif,
// the style's pattern index): the heraldic hatchings of the tinctures, each
// a 50 x 30 picture of lines in the tincture's colour on white.

#include <QImage>

#include <string_view>

namespace editor::texts {

inline constexpr int kPatternWidth = 50;
inline constexpr int kPatternHeight = 30;

// The number of patterns and the name of each (UTF-8).
int PatternCount();
std::string_view PatternName(int index);

// The picture of pattern `index`; a null picture outside the list.
QImage PatternPicture(int index);

} // namespace editor::texts
