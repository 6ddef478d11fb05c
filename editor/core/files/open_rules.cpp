/*
 * Maps the reader's result to a status: no text is Unreadable with the reader's problem kept,
 * empty text is Empty, and any other text is Ok and moved into `text`.
 */
#include "editor/core/files/open_rules.h"

#include "drawing/vtg_reader.h"

namespace editor {

DrawingFile ReadDrawingFile(const std::filesystem::path& path) {
    DrawingFile file;
    std::optional<std::string> text = drawing::ReadVtgText(path, &file.problem);
    if (!text) {
        file.status = DrawingFileStatus::Unreadable;
    } else if (text->empty()) {
        file.status = DrawingFileStatus::Empty;
    } else {
        file.status = DrawingFileStatus::Ok;
        file.text = std::move(*text);
    }
    return file;
}

} // namespace editor
