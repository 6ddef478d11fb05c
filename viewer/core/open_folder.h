#pragma once
// The open folder: its drawings in file-list order, each with its decoded
// first line, all read at once so that stepping needs no further reading.

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace viewer {

struct FolderDrawing {
    std::filesystem::path path;
    std::string firstLine; // decoded, Windows-1252; empty for an empty file
    bool readable = true;  // false: only this drawing fails to open
    std::string problem;   // why it is not readable (French), when the user should be told
};

// The names of the files of `folder` whose extension is `extension` (".vtg",
// compared without letter case, as the file list's mask does), sorted as the
// file list shows them: by name, without letter case, then by bytes.
std::vector<QString> FolderFileNames(const std::filesystem::path& folder, const QString& extension);

// Every ".vtg" file of the folder, its first line decoded with the text
// substitution. A file that cannot be read is kept in its place, marked
// unreadable, and the rest of the folder is read all the same.
std::vector<FolderDrawing> ReadOpenFolder(const std::filesystem::path& folder);

// The file name of a path as a widget text.
QString FileNameText(const std::filesystem::path& path);
// A path from a widget text.
std::filesystem::path PathFromText(const QString& text);

} // namespace viewer
