/*
 * Reads a drawing file in two steps: first its text (decoded, or taken as it is with `plain`),
 * then the viewer's parse of that text. Each step that fails writes one line to `err` and returns
 * nothing. The GUI session is started only after a drawing has been parsed.
 */
#include "drawing_input.h"

#include "drawing/vtg_reader.h"
#include "gui_session.h"

namespace vtgtool {

std::optional<std::string> ReadDrawingText(const std::string& path, bool plain, std::ostream& err) {
    std::string problem;
    // `problem` gets the reader's reason and is shown in brackets after the file name.
    auto text = plain ? drawing::ReadFirstLine(path, &problem) : drawing::ReadVtgText(path, &problem);
    if (!text) {
        err << "vtgtool : impossible de lire le fichier « " << path << " » (" << problem << ")\n";
    }
    return text;
}

std::optional<render::ViewerDrawing> ReadDrawingInput(const std::string& path, bool plain,
                                                      std::ostream& err) {
    const auto text = ReadDrawingText(path, plain, err);
    if (!text) {
        return std::nullopt;
    }
    auto drawing = render::ReadViewerDrawing(*text);
    if (!drawing) {
        err << "vtgtool : " << path << " : fichier vide ou format non reconnu\n";
        return std::nullopt;
    }
    EnsureGuiSession();
    return drawing;
}

} // namespace vtgtool
