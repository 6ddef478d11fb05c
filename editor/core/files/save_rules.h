#pragma once
// "Enregistrer" and "Enregistrer sous" as decisions and writes: what a save
// does with a drawing (refuse, save as, write), and the write itself, which
// puts the document text in the drawing's file and in its safety copy
// lessav/<name>SAV.vtg. Both files are written atomically (temporary file,
// then rename): a failed write leaves the previous file whole. "Save as"
// over an existing file therefore replaces it by the rename, once the new
// text is safely on disk, instead of deleting it first.

#include "drawing/model.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace editor {

enum class SaveAction {
    NoPath, // no layer, or no path in the first layer: message 183, nothing saved
    SaveAs, // the drawing has no name of its own: run "Enregistrer sous" with `path`
    Write,  // write the drawing to `path`
};

struct SaveDecision {
    SaveAction action = SaveAction::Write;
    std::filesystem::path path; // the drawing's path, "En attente.vtg" when it had none
};

// What "Enregistrer" does with a drawing whose path is `drawingPath` (empty
// for a drawing that never had one).
SaveDecision DecideSave(const drawing::FicCQS& doc, const std::filesystem::path& drawingPath,
                        const std::filesystem::path& drawingsFolder);

enum class WriteStatus {
    Ok,
    DrawingFailed, // the drawing's file could not be written (message 143 with the path); nothing changed
    BackupFailed,  // the drawing is saved but its safety copy could not be written
};

struct WriteOutcome {
    WriteStatus status = WriteStatus::Ok;
    std::filesystem::path failedPath; // the file that could not be written
    std::string error;                // the system's reason, for a log or a detail line

    bool saved() const { return status != WriteStatus::DrawingFailed; }
};

// Writes the document text (as DrawingDocument::saveText gives it) to
// `drawingPath`, creating its folder if needed, then to the safety copy
// under `baseFolder`.
WriteOutcome WriteDrawingFiles(const std::filesystem::path& drawingPath, std::string_view documentText,
                               const std::filesystem::path& baseFolder);

} // namespace editor
