/*
 * Implements `vtgtool render`: options and two paths are parsed, the image format is chosen, the
 * drawing is read as the viewer reads it, and it is rendered with the chosen blur and saved as an
 * image. Bad options, a wrong number of paths or an unknown format give status 2, with a message
 * or the usage line on `err`. A failure to read, render or write gives status 1 with one line on
 * `err`. The default blur is 3, and the quality default comes from the JPEG settings.
 */
#include "render_command.h"

#include "common/image/image_save.h"
#include "common/image/jpeg_file.h"
#include "common/number_text.h"
#include "drawing_input.h"
#include "render/viewer_render.h"

#include <filesystem>
#include <ostream>

namespace vtgtool {

namespace {

constexpr const char* kRenderUsage =
    "Usage : vtgtool render [--blur F] [--format bmp|jpg|gif|png] [--quality Q] [--plain] ENTREE SORTIE\n";

int usage(std::ostream& err) {
    err << kRenderUsage;
    return 2;
}

} // namespace

int RenderCommand(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    int blur = 3;
    int quality = common::kJpegQualityDefault;
    bool plain = false;
    std::string formatName;
    std::vector<std::string> paths;
    // args[0] is the command word, so options and paths start at index 1.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option given as the last word has no value. `--blur` at the end therefore matches no
        // option branch, starts with '-', and gives the usage line.
        const bool hasValue = i + 1 < args.size();
        if (a == "--blur" && hasValue) {
            const auto v = common::ParseInt32(args[++i]);
            if (!v || *v < 1 || *v > 6) {
                err << "vtgtool : le coefficient de floutage va de 1 à 6\n";
                return 2;
            }
            blur = *v;
        } else if (a == "--quality" && hasValue) {
            const auto v = common::ParseInt32(args[++i]);
            if (!v || *v < common::kJpegQualityMin || *v > common::kJpegQualityMax) {
                err << "vtgtool : le taux de qualité va de 10 à 100\n";
                return 2;
            }
            quality = *v;
        } else if (a == "--format" && hasValue) {
            formatName = args[++i];
        } else if (a == "--plain") {
            plain = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return usage(err);
        } else {
            paths.push_back(a);
        }
    }
    if (paths.size() != 2) {
        return usage(err);
    }
    // An explicit --format must name a known format. Without one, the output's extension decides:
    // `out.png` gives ".png". An unknown or missing extension leaves BMP.
    common::ImageFormat format = common::ImageFormat::Bmp;
    if (!formatName.empty()) {
        if (!common::ImageFormatFromName(formatName, format)) {
            err << "vtgtool : format inconnu « " << formatName << " » (bmp, jpg, gif ou png)\n";
            return 2;
        }
    } else if (!common::ImageFormatFromName(std::filesystem::path(paths[1]).extension().string(), format)) {
        format = common::ImageFormat::Bmp;
    }
    const auto drawing = ReadDrawingInput(paths[0], plain, err);
    if (!drawing) {
        return 1;
    }
    // A refused render tests false, and its status picks the refusal text for the message.
    const auto rendered = render::ViewerRender(*drawing, blur);
    if (!rendered) {
        err << "vtgtool : " << paths[0] << " : " << render::RenderRefusalText(rendered.status) << "\n";
        return 1;
    }
    std::string error;
    if (!common::SaveImage(paths[1], rendered->image, format, quality, &error)) {
        err << "vtgtool : impossible d'écrire le fichier « " << paths[1] << " » (" << error << ")\n";
        return 1;
    }
    return 0;
}

} // namespace vtgtool
