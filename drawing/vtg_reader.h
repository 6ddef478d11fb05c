#pragma once
// Reading a drawing from its document text and from a .vtg file.

#include "drawing/model.h"
#include "drawing/view_transform.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace drawing {

struct ReadOptions {
    // Raw reading keeps the stored points (semé motifs); normal reading moves
    // them by the layer offset plus `placement`.
    bool raw = false;
    PointF placement;
    // False for a text whose points are already where the drawing holds them
    // (a state of the undo history, written from memory): the layer offset s1
    // is read and kept but does not move the points.
    bool applyLayerOffsets = true;
    ViewTransform view;
};

struct ReadResult {
    std::string edition; // the first character of the text
    FicCQS doc;          // document strings split from the text; layer s2 and s3 as stored
    // False when a number failed to convert: reading stopped there, earlier
    // layers are kept and the layer being read is empty.
    bool complete = true;
};

ReadResult ReadDocumentText(std::string_view text, const ReadOptions& options);

// One layer's text without its "<" and ">" (a semé's motif); nothing when a
// number fails to convert.
std::optional<Calq> ReadLayerText(std::string_view text, const ReadOptions& options);

// The document strings, the text after "#": cut at "£", the line breaks of
// the three free texts given back.
St20 ReadDocumentStrings(std::string_view text);

// A drawing's line is read whole into memory: one longer than this is no
// drawing (the largest real ones are a few tens of megabytes) and is refused.
inline constexpr std::size_t kMostDrawingLineBytes = std::size_t{256} << 20;

// The first line of a file, without its line break; nothing when the file
// cannot be read or its first line is longer than kMostDrawingLineBytes,
// with the reason (French) in `problem` when given.
std::optional<std::string> ReadFirstLine(const std::filesystem::path& path, std::string* problem = nullptr);

// The decoded document text of a .vtg file.
std::optional<std::string> ReadVtgText(const std::filesystem::path& path, std::string* problem = nullptr);

} // namespace drawing
