#pragma once
// PNG writing through libpng, tuned for drawings: flat colour zones and thin
// outlines on white.

#include <QImage>

#include <optional>
#include <string>

namespace common {

// The file's bytes: 8-bit RGB, the picture's resolution when it has one;
// rows unfiltered and compressed as runs (zlib's run-length strategy), which
// on drawings gives smaller files than the general setting in a fraction of
// its time. Nothing for a null picture or on failure.
std::optional<std::string> EncodePng(const QImage& image);

} // namespace common
