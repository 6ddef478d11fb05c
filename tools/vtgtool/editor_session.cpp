/*
 * Opens a drawing file the way the editor does and writes a document back through the editor's
 * save text. OpenAsEditor reads the text and gives the document a view at zoom 1, centred in a
 * fixed 800 x 600 window. It reads the text with that same view and a placement at the window's
 * centre, and hands the result to the document as its own drawing. SaveAsEditor builds save
 * options from the document's strings and the user's decimal separator, asks the document for its
 * save text, and writes that text to the output.
 */
#include "editor_session.h"

#include "common/number_text.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "drawing_input.h"

#include <filesystem>

namespace vtgtool {

namespace {

// The window every read happens in: an 800 x 600 image at zoom 1.
constexpr double kImageWidth = 800;
constexpr double kImageHeight = 600;

} // namespace

std::optional<drawing::DrawingDocument> OpenAsEditor(const std::string& path, std::ostream& err) {
    const auto text = ReadDrawingText(path, false, err);
    if (!text) {
        return std::nullopt;
    }
    drawing::DrawingDocument document;
    // The window's centre is (400, 300); the read options below get this same view.
    document.view = {1, kImageWidth / 2, kImageHeight / 2};
    drawing::ReadOptions options;
    options.placement = {kImageWidth / 2, kImageHeight / 2};
    options.view = document.view;
    const drawing::LayerPreferences prefs;
    document.take(drawing::ReadDocumentText(*text, options), drawing::TakeMode::OwnDrawing, prefs,
                  [](const std::string& name) { return std::filesystem::exists(name); });
    return document;
}

int SaveAsEditor(const drawing::DrawingDocument& document, const std::string& source,
                 const std::string& outPath, std::ostream& err) {
    drawing::SaveOptions save;
    // Document strings 1 to 3 are carried into the save as its free texts.
    save.freeTexts = {document.doc.strings[1], document.doc.strings[2], document.doc.strings[3]};
    save.decimalSeparator = common::UserDecimalSeparator();
    const drawing::SaveText saved = document.saveText(save);
    // Any save status other than Ok is reported with the message that saving needs at least one
    // path.
    if (saved.status != drawing::SaveStatus::Ok) {
        err << "vtgtool : " << source
            << " : L'enregistrement n'est possible que s'il existe au moins un tracé.\n";
        return 1;
    }
    std::string error;
    if (!drawing::WriteVtgFile(outPath, saved.text, &error)) {
        err << "vtgtool : impossible d'écrire le fichier « " << outPath << " » (" << error << ")\n";
        return 1;
    }
    return 0;
}

} // namespace vtgtool
