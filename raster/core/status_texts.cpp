/*
 * Builds the two status panel texts from a document's path or from the folder walk's figures. The
 * labelled helper writes a value after its label only when there is a value, so a missing format
 * or name leaves just the bare label.
 */
#include "raster/core/status_texts.h"

#include "common/image/image_formats.h"

namespace raster {
namespace {

// An empty value drops the separating space as well, so the text is exactly the label, for example
// "Fichier :".
std::string labelled(const char* label, const std::string& value) {
    return value.empty() ? std::string(label) : std::string(label) + " " + value;
}

} // namespace

FileStatus EmptyFileStatus() {
    return {"Fichier :", "Nom :"};
}

FileStatus DocumentFileStatus(const std::filesystem::path& path) {
    // The format is looked up from the path's extension. When the lookup finds nothing, as for a
    // picture that was never written, the file panel shows only its label.
    const common::PictureFormat* format = common::FindPictureFormat(path.extension().string());
    return {labelled("Fichier :", format ? std::string(format->label) : std::string()),
            labelled("Nom :", path.filename().string())};
}

FileStatus WalkFileStatus(int loaded, int count, const std::string& name) {
    // The walk's figures take the place of the labels.
    return {std::to_string(loaded) + "/" + std::to_string(count), name};
}

} // namespace raster
