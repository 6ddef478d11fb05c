/*
 * Produces what an export writes. The framed bitmap is resized to the output size plus its frame,
 * or the drawing is rendered to SVG over its extent and colouring margin. The format table then
 * decides which of the two reaches the disk.
 */
#include "editor/core/export/export_writer.h"

#include "common/atomic_file.h"
#include "common/image/halftone_stretch.h"
#include "common/rounding.h"
#include "render/colouring.h"
#include "render/drawing_svg.h"
#include "render/export_pipeline.h"

namespace editor {

QImage ExportPicture(const QImage& framed, PixelSize output, int frameWidth) {
    const PixelSize size = FramedOutputSize(output, frameWidth);
    if (framed.isNull() || size.width <= 0 || size.height <= 0) {
        return {};
    }
    // Already at the target size: the image is returned as is, without going through the halftone
    // stretch.
    if (size.width == framed.width() && size.height == framed.height()) {
        return framed;
    }
    return common::StretchHalftone(framed, size.width, size.height);
}

std::optional<std::string> ExportSvg(const drawing::DrawingDocument& document, double scale) {
    const drawing::RectValues extent = render::DrawingExtent(document);
    const drawing::RectValues frame = render::ColouringFrameOf(document);
    const int m = render::ColouringMargin(document.doc.layers);
    render::SvgSource source;
    source.layers = &document.doc.layers;
    source.settings = &document.settings;
    source.clicks = &document.clicks;
    // The view box is the extent widened by the margin m on every side, and the shift moves the
    // extent's top-left corner to (m, m). For example, an extent of 100 with a margin of 25 gives
    // 150, which scale 0.5 shows at 75.
    source.width = extent.width + 2 * m;
    source.height = extent.height + 2 * m;
    // Truncating a small scale can reach zero, so each shown side is held at 1 or more.
    source.shownWidth = std::max(1, common::Truncate(source.width * scale));
    source.shownHeight = std::max(1, common::Truncate(source.height * scale));
    source.shift = {double(m - extent.left), double(m - extent.top)};
    source.margin = m;
    source.colouringFrame = [frame](int) { return frame; };
    return render::DrawingSvg(source);
}

bool WriteExportFile(const std::filesystem::path& path, ExportFormat format, int quality,
                     const QImage& picture, const std::string& svg, std::string* error) {
    const ExportFormatRow& row = ExportFormatOf(format);
    // A row with no picture format (SVG) writes the text atomically and ignores `picture`; any
    // other row saves the bitmap with `quality`.
    if (!row.picture) {
        return common::WriteFileAtomically(path, svg, error);
    }
    return common::SaveImage(path, picture, *row.picture, quality, error);
}

} // namespace editor
