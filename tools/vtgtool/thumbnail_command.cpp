/*
 * Implements `vtgtool thumbnail IN OUT SIZE`: it checks the argument count and the size, reads the
 * drawing, asks the render library for the viewer's preview fitted in SIZE, and saves it as PNG.
 * Usage errors return 2, and read, render or write failures return 1, each with one line on err.
 * OUT is only written once a preview exists, so every earlier refusal leaves it untouched.
 */
#include "thumbnail_command.h"

#include "common/image/image_save.h"
#include "common/image/jpeg_file.h"
#include "common/number_text.h"
#include "drawing_input.h"
#include "render/viewer_thumbnail.h"

#include <ostream>

namespace vtgtool {

int ThumbnailCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    if (args.size() != 4) {
        err << "Usage : vtgtool thumbnail ENTREE SORTIE TAILLE\n";
        return 2;
    }
    const std::string& in = args[1];
    const std::string& outPath = args[2];
    const auto edge = common::ParseInt32(args[3]);
    // Text that is not a number and sizes out of range share the same message.
    if (!edge || *edge < 1 || *edge > render::kMostPreviewEdge) {
        err << "vtgtool : la taille de l'aperçu va de 1 à " << render::kMostPreviewEdge << " pixels\n";
        return 2;
    }
    const auto drawing = ReadDrawingInput(in, false, err);
    if (!drawing) {
        return 1;
    }
    const auto preview = render::ViewerPreview(*drawing, *edge);
    if (!preview) {
        err << "vtgtool : " << in << " : "
            << render::RenderRefusalText(preview.status, render::kPreviewBudget) << "\n";
        return 1;
    }
    std::string error;
    // The format is PNG whatever OUT's extension; the JPEG quality is passed only because
    // SaveImage takes one.
    if (!common::SaveImage(outPath, preview->image, common::ImageFormat::Png, common::kJpegQualityDefault,
                           &error)) {
        err << "vtgtool : impossible d'écrire le fichier « " << outPath << " » (" << error << ")\n";
        return 1;
    }
    return 0;
}

} // namespace vtgtool
