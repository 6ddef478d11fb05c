#pragma once
// Writing a drawing's document text and its .vtg file.

#include "drawing/model.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace drawing {

// One layer in its file form, "<" ... ">", with `settings` as s2 and `clicks`
// as s3. With `omitBackgroundInfo` the image file name is left out; whenever
// the written name is empty the placement is written as "0!0!0!0".
std::string WriteLayerText(const Calq& layer, const St20& settings, const CalqClics& clicks,
                           bool omitBackgroundInfo, char decimalSeparator);

// The pieces of a layer's file form, for callers that keep them apart (the
// undo history shares unchanged paths between states). A layer's text is its
// head, then the text of each path, then its end; AppendPathText writes
// nothing for a path without point, and AppendLayerEnd writes the lone "%"
// of a layer where no path was written.
void AppendLayerHead(std::string& out, const Calq& layer, const St20& settings, const CalqClics& clicks,
                     bool omitBackgroundInfo, char decimalSeparator);
void AppendPathText(std::string& out, const Segm& path, char decimalSeparator);
void AppendLayerEnd(std::string& out, bool anyPathWritten);

// Edition "8", every layer, then "#" and the document strings joined by "£".
// `settings` and `clicks` run parallel to the layers.
std::string WriteDocumentText(const FicCQS& doc, const Arst20& settings, const FichClics& clicks,
                              bool omitBackgroundInfo, char decimalSeparator);

// How the save moves a drawing as it writes it, without copying it: every
// model point is written less `points`, and every layer's offset s1 is
// written as `layerOffset` when given.
struct WriteShift {
    PointF points;
    std::optional<std::string> layerOffset;
};
// The same text for the given layers and document strings, moved by `shift`.
std::string WriteDocumentText(const std::vector<Calq>& layers, const St20& strings, const Arst20& settings,
                              const FichClics& clicks, bool omitBackgroundInfo, char decimalSeparator,
                              const WriteShift& shift);

// The file's bytes: the text on one line (line breaks inside it become the
// byte 0x0B, which reading turns back into CR LF in the free texts), passed
// through the substitution and ended by CR LF.
std::string EncodeVtgFile(std::string_view documentText);
// The same, encoding the text where it lies when it holds no line break.
std::string EncodeVtgFile(std::string&& documentText);
inline std::string EncodeVtgFile(const char* documentText) {
    return EncodeVtgFile(std::string_view(documentText));
}

// Writes the file through a temporary file and a rename.
bool WriteVtgFile(const std::filesystem::path& path, std::string_view documentText,
                  std::string* error = nullptr);

// The safety copy of a drawing: "lessav/<name without .vtg>SAV.vtg" under the
// program's base folder.
std::filesystem::path BackupPath(const std::filesystem::path& baseFolder,
                                 const std::filesystem::path& drawing);

// The line-break stand-in kept inside the single line of a drawing file.
inline constexpr char kKeptLineBreak = '\x0B';

} // namespace drawing
