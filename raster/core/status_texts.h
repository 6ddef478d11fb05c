#pragma once
// The texts of the status bar's "Fichier :" and "Nom :" panels: the active
// document's format and file name, the folder walk's progress and image, or
// the bare labels when neither is shown.

#include <filesystem>
#include <string>

namespace raster {

struct FileStatus {
    std::string file; // "Fichier : JPG"
    std::string name; // "Nom : lion.jpg"
};

// The bare labels: no document, no folder image.
FileStatus EmptyFileStatus();
// A document: the label of its file's format (none for a new image that was
// never written) and its file name.
FileStatus DocumentFileStatus(const std::filesystem::path& path);
// The folder walk of tile cutting: images loaded of the folder's count, and
// the name of the image loaded last (empty before the first load), in place
// of the labels: "2/5" and "b.bmp".
FileStatus WalkFileStatus(int loaded, int count, const std::string& name);

} // namespace raster
