/*
 * Writes real export files into a temporary folder and reads them back. A one-layer square drawing
 * is rendered, framed and halved, then saved in each picture format. Its SVG form is checked for
 * size, view box and the case with nothing drawn.
 */
#include "editor/core/export/export_writer.h"
#include "render/export_pipeline.h"
#include "render_fixtures.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

using namespace editor;
using render::testing::OneLayerDocument;
using render::testing::Square;

namespace {

drawing::DrawingDocument SquareDrawing() {
    return OneLayerDocument({Square(40, 40, 100)});
}

} // namespace

TEST(ExportWriter, EveryFormatAtHalfSizeWithFrame) {
    const auto rendered = render::ExportRender(SquareDrawing(), 3);
    ASSERT_TRUE(rendered);
    // A 10-pixel blue frame surrounds the render, so the exported picture must be half the render
    // plus 20 on each dimension.
    const QImage framed = render::FramedImage(rendered->image, 10, 0x0000FF);
    const QSize r = rendered->image.size();
    const PixelSize output{r.width() / 2, r.height() / 2};
    const QImage picture = ExportPicture(framed, output, 10);
    ASSERT_EQ(picture.size(), QSize(output.width + 20, output.height + 20));
    QTemporaryDir dir;
    QImage bmp;
    for (const ExportFormatRow& row : ExportFormats()) {
        // SVG has no picture format and is not written in this loop.
        if (!row.picture) {
            continue;
        }
        const std::filesystem::path path = dir.filePath(QString("e") + row.extension.data()).toStdString();
        std::string error;
        ASSERT_TRUE(WriteExportFile(path, row.format, 85, picture, {}, &error)) << error;
        QImageReader reader(QString::fromStdString(path.string()));
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << row.choice;
        EXPECT_EQ(back.size(), picture.size()) << row.choice;
        // BMP comes before PNG in the format list, so `bmp` already holds the lossless reference
        // when the PNG is compared against it.
        if (row.format == ExportFormat::Bmp) {
            bmp = back.convertToFormat(QImage::Format_RGB32);
        }
        if (row.format == ExportFormat::Png) {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), bmp) << "PNG keeps the BMP's pixels";
        }
    }
}

TEST(ExportWriter, SvgShowsTheDrawingAtTheScale) {
    const auto svg = ExportSvg(SquareDrawing(), 0.5);
    ASSERT_TRUE(svg.has_value());
    // Extent 100 + 2 x 25 margin = 150, shown at 75.
    EXPECT_NE(svg->find("width=\"75\" height=\"75\" viewBox=\"0 0 150 150\""), std::string::npos) << *svg;
    // The square's path starts at (25, 25), which means the shift has moved the extent's corner to
    // the margin.
    EXPECT_NE(svg->find("<path d=\"M25 25"), std::string::npos) << *svg;
    drawing::DrawingDocument hidden = SquareDrawing();
    // The document named `hidden` has settings[0][2] set to "0", and the test expects no SVG from
    // it.
    hidden.settings[0][2] = "0";
    EXPECT_FALSE(ExportSvg(hidden, 1).has_value());
}
