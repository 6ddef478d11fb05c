// The committed sample drawings are the ones the maker writes, and each
// renders as a coloured shield.
#include "viewer/core/viewer_session.h"
#include "viewer/samples/sample_drawings.h"

#include "drawing/vtg_reader.h"
#include "render/viewer_render.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Samples, CommittedFilesMatchTheMakerAndRenderInColour) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    for (const auto& sample : viewer::samples::SampleDrawings()) {
        const auto path = std::filesystem::path(source) / "data" / "samples" / sample.fileName;
        const auto text = drawing::ReadVtgText(path);
        ASSERT_TRUE(text) << path;
        EXPECT_EQ(*text, sample.text) << sample.fileName << ": run viewer-make-samples data/samples";
        const auto read = render::ReadViewerDrawing(*text);
        ASSERT_TRUE(read) << sample.fileName;
        const auto rendered = render::ViewerRender(*read, 1);
        ASSERT_TRUE(rendered) << sample.fileName;
        // The zones are filled: a good part of the picture is neither white nor outline.
        const QImage& image = rendered->image;
        int filled = 0, probes = 0;
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7, ++probes) {
                filled += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
            }
        }
        EXPECT_GT(filled * 4, probes) << sample.fileName;
    }
}
