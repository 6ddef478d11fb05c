/*
 * Runs the vtgtool render, svg, thumbnail and dump commands end to end, mostly in process through
 * vtgtool::Run and in two tests as a child program started with std::system. Each test builds a
 * drawing in memory with savedDrawing, which goes through the editor's own save path, writes it
 * into the fixture's temporary folder with WriteVtgFile, then runs a command and checks the exit
 * status, the error text and the file written. The status convention checked throughout is 0 for
 * success, 1 for input that cannot be read or drawn, and 2 for malformed arguments. Refusals are
 * also checked to leave no output file.
 */
#include "../vtgtool_commands.h"
#include "common/image/bitmap_load.h"
#include "common/testing/temp_folder.h"
#include "drawing/drawing_document.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "render/export_pipeline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each anchor is stored three times because its two handles sit on it, so the path has straight
// segments; with n anchors it has m = n - 1 segments, each given a length of 10.
drawing::Segm straight(const std::vector<drawing::PointF>& anchors) {
    drawing::Segm path;
    for (const auto& a : anchors) {
        path.modelPoints.insert(path.modelPoints.end(), {a, a, a});
    }
    // For the five-anchor square this gives m = 4 and four lengths of 10.
    path.m = static_cast<int>(anchors.size()) - 1;
    path.segmentLengths.assign(path.m, 10);
    // Screen points are refreshed at zoom 1 with centre (0, 0), the same view the document below
    // is created with.
    drawing::RefreshScreenPoints(path, {1, 0, 0});
    return path;
}

// A coloured shield-like square with a motto on a line under it, as the editor
// saves it; `frameSide` > 0 makes its colouring frames claim that many pixels a side.
std::string savedDrawing(bool visible = true, int frameSide = 0) {
    // The layer list built here is kept, but the paths, settings and clicks of layer 0 are all
    // replaced below.
    drawing::DrawingDocument d = drawing::NewWindowDocument({}, "Calque", {1, 0, 0});
    drawing::Segm square = straight({{100, 100}, {220, 100}, {220, 240}, {100, 240}, {100, 100}});
    square.closed = 1;
    drawing::Segm motto = straight({{90, 270}, {230, 270}});
    motto.text = "Fides & honor";
    motto.style.fontSize = 14;
    d.doc.layers[0].paths = {square, motto};
    d.doc.layers[0].stateMark = "0";
    d.settings[0][drawing::kTextsShown] = "1";
    // A hidden layer (visible false) is what makes the render and svg commands refuse with "aucun
    // calque" in NothingToDrawOrUnreadable.
    d.settings[0][drawing::kVisible] = visible ? "1" : "0";
    // One colouring click of kind 3 at (60, 70); the render tests expect a pixel inside the square
    // to come out strongly red and weakly blue from its colour value.
    drawing::UnClic click;
    click.kind = 3;
    click.x = 60;
    click.y = 70;
    click.colour = 0x0000FF;
    d.clicks[0] = {click};
    drawing::SaveOptions options;
    // The frames are normally those the render pipeline's own hook computes. When frameSide is
    // positive, a lambda that claims frameSide x frameSide for every layer replaces the hook, so a
    // file of a few hundred bytes can claim a picture of tens of millions of pixels.
    options.colouringFrame = render::ColouringFrameHook(d);
    if (frameSide > 0) {
        options.colouringFrame = [frameSide](const drawing::Calq&, int) {
            return drawing::RectValues{frameSide, frameSide, 0, 0};
        };
    }
    return d.saveText(options).text;
}

// Only the status and the error text are kept; what the command prints on its output stream is
// dropped.
struct CommandRun {
    int status;
    std::string err;
};

CommandRun run(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = vtgtool::Run(args, in, out, err);
    return {status, err.str()};
}

// A missing file gives an empty string rather than an error, so comparisons against it simply
// fail.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class RenderCommandsTest : public ::testing::Test {
protected:
    // An ASSERT failing here stops the test before its body runs.
    void SetUp() override {
        dir_ = folder_.path();
        drawing_ = (dir_ / "blason.vtg").string();
        ASSERT_TRUE(drawing::WriteVtgFile(drawing_, savedDrawing()));
    }
    common::TempFolder folder_{"vtgtool-render"};
    fs::path dir_;
    std::string drawing_;
};

} // namespace

TEST_F(RenderCommandsTest, RendersTheViewerPictureInEachFormat) {
    for (const char* name : {"a.bmp", "a.jpg", "a.gif", "a.png"}) {
        const auto out = (dir_ / name).string();
        const CommandRun r = run({"render", drawing_, out});
        ASSERT_EQ(r.status, 0) << name << r.err;
        const auto image = common::LoadAsBitmap24(out);
        ASSERT_TRUE(image) << name;
        // The motto line runs from x 90 to 230, the widest part of the drawing at 140 units, so
        // the picture is about 144 pixels wide with no margin added.
        EXPECT_NEAR(image->width(), 144, 4) << name; // the square and the motto line, no border
        // Row 60 falls inside the square, where the colouring fills it.
        const QRgb centre = image->pixel(image->width() / 2, 60);
        EXPECT_GT(qRed(centre), 200) << name;
        EXPECT_LT(qBlue(centre), 60) << name;
    }
    // The magic bytes are checked directly because the loader would accept a picture whatever its
    // file format.
    EXPECT_EQ(readAll(dir_ / "a.bmp").substr(0, 2), "BM");
    EXPECT_EQ(readAll(dir_ / "a.gif").substr(0, 6), "GIF89a");
}

TEST_F(RenderCommandsTest, BlurFormatAndQualityOptions) {
    // The output name has no extension, so the format comes only from --format; the JPEG
    // start-of-image marker FF D8 proves it was honoured.
    const auto out = (dir_ / "sans-extension").string();
    ASSERT_EQ(run({"render", "--blur", "1", "--format", "jpg", "--quality", "10", drawing_, out}).status, 0);
    EXPECT_EQ(readAll(out).substr(0, 2), "\xFF\xD8");
    // Blur 7, quality 5, an unknown format and a missing output argument are each argument errors,
    // status 2.
    EXPECT_EQ(run({"render", "--blur", "7", drawing_, out}).status, 2);
    EXPECT_EQ(run({"render", "--quality", "5", drawing_, out}).status, 2);
    EXPECT_EQ(run({"render", "--format", "tiff", drawing_, out}).status, 2);
    EXPECT_EQ(run({"render", drawing_}).status, 2);
}

TEST_F(RenderCommandsTest, NothingToDrawOrUnreadable) {
    const auto hidden = (dir_ / "cache.vtg").string();
    ASSERT_TRUE(drawing::WriteVtgFile(hidden, savedDrawing(false)));
    const CommandRun r = run({"render", hidden, (dir_ / "x.bmp").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("aucun calque"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "x.bmp"));
    // An absent file is a read failure (status 1), not an argument error.
    EXPECT_EQ(run({"render", (dir_ / "absent.vtg").string(), (dir_ / "x.bmp").string()}).status, 1);
    EXPECT_EQ(run({"svg", hidden, (dir_ / "x.svg").string()}).status, 1);
}

TEST_F(RenderCommandsTest, SvgHoldsPathsTextsAndColouring) {
    const auto out = dir_ / "a.svg";
    ASSERT_EQ(run({"svg", drawing_, out.string()}).status, 0);
    const std::string svg = readAll(out);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // The square's first anchor (100, 100) appears as (35, 25) and the next one (220, 100) as
    // (155, 25), so the SVG is shifted to the drawing's own bounds; each segment is a cubic whose
    // handles repeat its anchors.
    EXPECT_NE(svg.find("<path d=\"M35 25 C35 25 155 25 155 25"), std::string::npos);
    EXPECT_NE(svg.find("<textPath"), std::string::npos);
    // The ampersand of the motto must be escaped as an XML entity.
    EXPECT_NE(svg.find("Fides &amp; honor"), std::string::npos);
    // The colouring is embedded as an inline PNG; --no-colouring drops the image element entirely.
    EXPECT_NE(svg.find("data:image/png;base64,"), std::string::npos);
    ASSERT_EQ(run({"svg", "--no-colouring", drawing_, out.string()}).status, 0);
    EXPECT_EQ(readAll(out).find("<image"), std::string::npos);
}

TEST_F(RenderCommandsTest, ThumbnailIsTheViewerPictureFittedInTheSize) {
    ASSERT_EQ(run({"render", "--format", "png", drawing_, (dir_ / "vue.png").string()}).status, 0);
    const auto full = common::LoadAsBitmap24(dir_ / "vue.png");
    ASSERT_TRUE(full);
    // Larger than the drawing: the viewer's own picture, colouring included, not enlarged.
    const auto large = (dir_ / "apercu-256").string(); // a thumbnail cache names files as it likes
    ASSERT_EQ(run({"thumbnail", drawing_, large, "256"}).status, 0);
    // The PNG signature shows the format does not depend on the output name, which has no
    // extension.
    EXPECT_EQ(readAll(large).substr(0, 8), "\x89PNG\r\n\x1a\n");
    const auto same = common::LoadAsBitmap24(large);
    ASSERT_TRUE(same);
    // The decoded pixels, not the file bytes, are compared with the full render.
    EXPECT_EQ(*same, *full);
    // Smaller: reduced to the size on its longest side, proportions kept, still coloured.
    for (const int size : {64, 16}) {
        const auto out = (dir_ / ("apercu-" + std::to_string(size) + ".png")).string();
        ASSERT_EQ(run({"thumbnail", drawing_, out, std::to_string(size)}).status, 0) << size;
        const auto small = common::LoadAsBitmap24(out);
        ASSERT_TRUE(small) << size;
        EXPECT_EQ(std::max(small->width(), small->height()), size);
        const double ratio = double(full->width()) / full->height();
        EXPECT_NEAR(small->width(), small->height() * ratio, 1.0) << size;
        // The row is row 60 of the full picture scaled by the reduction; integer division rounds
        // it down.
        const QRgb centre = small->pixel(small->width() / 2, small->height() * 60 / full->height());
        EXPECT_GT(qRed(centre), 180) << size;
        EXPECT_LT(qBlue(centre), 90) << size;
    }
}

TEST_F(RenderCommandsTest, ThumbnailRefusalsSayWhyAndWriteNothing) {
    const auto out = (dir_ / "apercu.png").string();
    const fs::path garbage = dir_ / "hostile.vtg";
    {
        std::ofstream f(garbage, std::ios::binary);
        // The explicit length keeps the embedded zero byte from cutting the string short.
        f << std::string("\x00\xff\x01#;;;", 8) << std::string(5000, '\xff');
    }
    // Frames of 5000 x 5000: the viewer shows it, a preview would cost too much.
    const fs::path huge = dir_ / "grand.vtg";
    // Frames of 5000 give 5050 x 5050, about 25.5 million pixels, above the preview's 16 million
    // limit though within the viewer's 100 million.
    ASSERT_TRUE(drawing::WriteVtgFile(huge, savedDrawing(true, 5000)));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{"thumbnail", (dir_ / "absent.vtg").string(), out, "256"}, 1, "impossible de lire le fichier"},
        {{"thumbnail", garbage.string(), out, "256"}, 1, "hostile.vtg"},
        {{"thumbnail", huge.string(), out, "256"}, 1, "trop grand pour être affiché (plus de 16 millions"},
        {{"thumbnail", drawing_, out, "0"}, 2, "la taille de l'aperçu va de 1 à 1024"},
        {{"thumbnail", drawing_, out, "4096"}, 2, "la taille de l'aperçu va de 1 à 1024"},
        {{"thumbnail", drawing_, out, "grand"}, 2, "la taille de l'aperçu"},
        {{"thumbnail", drawing_, out}, 2, "Usage : vtgtool thumbnail"},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1] << " " << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Every case, whether a usage error or a refused drawing, must leave no output file.
        EXPECT_FALSE(fs::exists(out)) << c.message;
    }
}

// The tool run as a program with XDG_RUNTIME_DIR unset, as from a bare shell:
// its exit status and everything it wrote on the error stream.
CommandRun runProgram(const std::vector<std::string>& args, const fs::path& errFile) {
    // The child runs with XDG_RUNTIME_DIR removed from its environment; each argument is wrapped
    // in single quotes for the shell, standard output is discarded and the error stream goes to
    // errFile.
    std::string line = "env -u XDG_RUNTIME_DIR " + std::string(VTGTOOL_PATH);
    for (const std::string& a : args) {
        line += " '" + a + "'";
    }
    line += " >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(line.c_str());
    // If the child is killed by a signal this expectation fails and the status returned is
    // meaningless.
    EXPECT_TRUE(WIFEXITED(status));
    return {WEXITSTATUS(status), readAll(errFile)};
}

TEST_F(RenderCommandsTest, HugeFramesRenderAtAFactorThatFitsOrAreRefused) {
    // Frames of 10000 x 10000: 10050 x 10050 pixels even at factor 1.
    const fs::path huge = dir_ / "immense.vtg";
    // 10050 x 10050 is about 101 million pixels, above the 100 million limit at any factor, so
    // even the smallest render is refused.
    const std::string text = savedDrawing(true, 10000);
    ASSERT_TRUE(drawing::WriteVtgFile(huge, text));
    // The file stays under 1000 bytes, so the refusal rests on the claimed frame, not the file
    // size.
    EXPECT_LT(fs::file_size(huge), 1000u);
    const CommandRun refused =
        runProgram({"render", "--blur", "3", huge.string(), (dir_ / "immense.png").string()}, dir_ / "err1");
    EXPECT_EQ(refused.status, 1);
    // The whole error stream must be exactly this one line, so any extra warning printed by the
    // program fails the test.
    EXPECT_EQ(refused.err,
              "vtgtool : " + huge.string() +
                  " : le dessin est trop grand pour être affiché (plus de 100 millions de pixels)\n");
    EXPECT_FALSE(fs::exists(dir_ / "immense.png"));

    // Frames of 5000 x 5000: 5050 x 5050 at factor 1 fits, 10100 x 10100 at 2 does not;
    // blur 3 then gives exactly the picture of blur 1.
    const fs::path large = dir_ / "grand.vtg";
    ASSERT_TRUE(drawing::WriteVtgFile(large, savedDrawing(true, 5000)));
    // At factor 1 5050 x 5050 is 25.5 million pixels and fits; at factor 2 10100 x 10100 is 102
    // million and does not, so blur 3 must fall back to the same picture blur 1 gives.
    const CommandRun three =
        runProgram({"render", "--blur", "3", large.string(), (dir_ / "trois.bmp").string()}, dir_ / "err2");
    EXPECT_EQ(three.status, 0);
    EXPECT_EQ(three.err, ""); // nothing on the error stream, not even Qt's start-up warnings
    ASSERT_EQ(run({"render", "--blur", "1", large.string(), (dir_ / "un.bmp").string()}).status, 0);
    const auto picture = common::LoadAsBitmap24(dir_ / "trois.bmp");
    ASSERT_TRUE(picture);
    // The picture covers what is drawn, not the size the frames claim.
    EXPECT_LT(picture->width(), 200); // the square and its motto, not the claimed frame
    // The two BMP files must match byte for byte, not just in size.
    EXPECT_EQ(readAll(dir_ / "trois.bmp"), readAll(dir_ / "un.bmp"));
}

TEST_F(RenderCommandsTest, OverlongDrawingLineIsRefusedWithItsReason) {
    const fs::path path = dir_ / "enorme.vtg";
    {
        // A sparse file: one line of zero bytes just past the bound, taking no disk space.
        std::ofstream out(path, std::ios::binary);
        // Seeking to the bound and writing one byte gives a file of the bound plus one byte with
        // no newline, a single line just over the limit, while the skipped zeros take no disk
        // space.
        out.seekp(static_cast<std::streamoff>(drawing::kMostDrawingLineBytes));
        out << 'x';
    }
    const CommandRun r = run({"dump", "--plain", path.string()});
    // The file is removed before the checks so it is gone whatever they find.
    fs::remove(path);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("trop gros pour un dessin"), std::string::npos) << r.err;
}
