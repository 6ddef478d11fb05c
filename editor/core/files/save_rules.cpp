/*
 * Decides what a save does, then writes the drawing file and its safety copy. Each write goes
 * through writeInFolder, which creates the folder first.
 */
#include "editor/core/files/save_rules.h"

#include "drawing/drawing_document.h"
#include "drawing/vtg_writer.h"
#include "editor/core/files/drawing_names.h"

#include <system_error>

namespace editor {
namespace {

// Creates the file's folder when missing and writes it; false with the reason.
bool writeInFolder(const std::filesystem::path& path, std::string_view text, std::string& error) {
    std::error_code ignored;
    // Folder creation errors are ignored; a folder that still cannot be made shows up as the
    // write's failure.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    return drawing::WriteVtgFile(path, text, &error);
}

} // namespace

SaveDecision DecideSave(const drawing::FicCQS& doc, const std::filesystem::path& drawingPath,
                        const std::filesystem::path& drawingsFolder) {
    if (!drawing::HasPathInFirstLayer(doc)) {
        return {SaveAction::NoPath, drawingPath};
    }
    // An empty path becomes "<drawings>/En attente.vtg", which is a waiting name, so it leads to
    // SaveAs.
    const std::filesystem::path path = drawingPath.empty() ? UnnamedDrawingPath(drawingsFolder) : drawingPath;
    return {IsWaitingName(path) ? SaveAction::SaveAs : SaveAction::Write, path};
}

WriteOutcome WriteDrawingFiles(const std::filesystem::path& drawingPath, std::string_view documentText,
                               const std::filesystem::path& baseFolder) {
    WriteOutcome outcome;
    // The safety copy is tried only once the drawing itself is written.
    if (!writeInFolder(drawingPath, documentText, outcome.error)) {
        outcome.status = WriteStatus::DrawingFailed;
        outcome.failedPath = drawingPath;
        return outcome;
    }
    const std::filesystem::path backup = drawing::BackupPath(baseFolder, drawingPath);
    // A failed copy leaves saved() true; `error` then holds the copy's reason.
    if (!writeInFolder(backup, documentText, outcome.error)) {
        outcome.status = WriteStatus::BackupFailed;
        outcome.failedPath = backup;
    }
    return outcome;
}

} // namespace editor
