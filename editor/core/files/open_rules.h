#pragma once
// Reading a drawing file for "Ouvrir", "Ajouter" and the recent files: the
// decoded text and whether there is anything to open.

#include <filesystem>
#include <string>

namespace editor {

enum class DrawingFileStatus {
    Ok,         // `text` holds the decoded document text
    Empty,      // the first line is empty: message 348 "Fichier vide ou format non reconnu"
    Unreadable, // the file cannot be read, or is too large to be a drawing: `problem` says why (French)
};

struct DrawingFile {
    DrawingFileStatus status = DrawingFileStatus::Unreadable;
    std::string text;    // the first line, decoded
    std::string problem; // French, UTF-8
};

// Reads and decodes the first line of a .vtg file.
DrawingFile ReadDrawingFile(const std::filesystem::path& path);

} // namespace editor
