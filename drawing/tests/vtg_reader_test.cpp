/*
 * Exercises ReadDocumentText and ReadFirstLine on drawing texts written in a readable form, which
 * the Fixture helper turns into the reader's real text before reading. The helpers in the
 * anonymous namespace build one layer around a given paths part and offset, so each test changes
 * only what it checks. The cases cover which paths are kept or dropped, path fields and text
 * styles, the early forms of style, layer header and edition, a bad number that stops the reading
 * but keeps earlier layers, how points are moved and zoomed, and empty, truncated and oversized
 * input.
 */
#include "common/testing/temp_folder.h"
#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "test_drawings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace drawing;
using drawing::testing::Fixture;

namespace {

// Three equal points, the shortest path the reader keeps: N is 3, so the check of M against the
// count of lengths is skipped.
const char* kLonePoint = "%***3|0|0|0|{}|{(10|20)(10|20)(10|20)}~";
// Six points and one length of 5 for M = 1; the fourth and fifth points write 10.5 once with a
// comma and once with a dot.
const char* kTwoAnchors = "%***6|1|0|5|{5}|{(0|0)(0|0)(0|0)(10,5|0)(10.5|0)(10|0)}~";
// Same shape as kTwoAnchors but with no lengths, so the count of lengths (0) differs from M (1)
// and the path is dropped.
const char* kTwoAnchorsNoLengths = "%***6|1|0|5|{}|{(0|0)(0|0)(0|0)(10|0)(10|0)(10|0)}~";
// Full text style: the font, sixteen integers, then a further '$', so six more integers and five
// reserved strings follow.
const char* kStyledPath =
    "%Tr 1|Azur|Arial$40$0$0$-1$0$16711680$0$0$0$0$0$10$0$0$400$0$1$-1$7$1$0$0$a$b$c$d$e|3|0|0|0|{}|"
    "{(1|2)(1|2)(1|2)}~";
// Early text style: the font and sixteen integers, then a last number with no '$' after it, which
// the reader takes as the alignment.
const char* kEarlyStyledPath =
    "%Tr 1|Azur|Times$12$0$0$-1$0$16711680$0$0$0$0$0$10$0$0$400$0$1|3|0|0|0|{}|{(1|2)(1|2)(1|2)}~";

// A layer with the given offset s1 and paths.
std::string layer(const std::string& paths, const std::string& s1 = "0,000`0,000") {
    // Header fields in order: thickness 2, selection colour 255, background 16777215, own colour
    // 0, reserved 0, then the layer strings: an empty first one, the offset s1, the settings text
    // beginning with the name "Nom", the empty clicks text and the remaining defaults.
    return "<2|255|16777215|0|0||" + s1 + "|Nom^0^1|" + std::string(kEmptyClicksText) +
           "|0|0!0!0!0|0|1`2`3`4`5|" + paths + ">";
}

ReadResult read(const std::string& readable, ReadOptions options = {}) {
    return ReadDocumentText(Fixture(readable), options);
}

} // namespace

TEST(VtgReader, LayerWithoutPathAndDocumentStrings) {
    // The paths part is only "%" with no end mark after it, so no path is read; the strings after
    // '#' split so that the fifth is "x" and the sixth stays empty.
    const ReadResult r = read("8" + layer("%") + "#-1^Texte un^deux^trois^x");
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.edition, "8");
    ASSERT_EQ(r.doc.layers.size(), 1u);
    const Calq& l = r.doc.layers[0];
    EXPECT_TRUE(l.paths.empty());
    EXPECT_EQ(l.thickness, 2);
    EXPECT_EQ(l.selColour, 255);
    EXPECT_EQ(l.background, 16777215);
    EXPECT_EQ(SplitSt20(l.s[kSettingsText])[0], "Nom");
    EXPECT_EQ(r.doc.strings[1], "Texte un");
    EXPECT_EQ(r.doc.strings[4], "x");
    EXPECT_EQ(r.doc.strings[5], "");
}

TEST(VtgReader, PathsKeptAndDropped) {
    struct Case {
        const char* name;
        std::string paths;
        size_t kept;
    };
    // A path with N = 4 passes the lengths check (M = 0 and none given) but is dropped because 4
    // is not a multiple of three.
    const Case cases[] = {
        {"lone point with {} and M = 0", kLonePoint, 1},
        {"two anchors with their length", kTwoAnchors, 1},
        {"two anchors without lengths are dropped", kTwoAnchorsNoLengths, 0},
        {"N = 0 is dropped", "%***0|0|0|0|{}|{}~", 0},
        {"N not a whole number of anchors is dropped", "%***4|0|0|0|{}|{(1|1)(1|1)(1|1)(1|1)}~", 0},
        {"a part without its end mark is not a path", std::string(kLonePoint) + "%***3|0|0|0|{}|{(1|1)", 1},
        {"several paths", std::string(kLonePoint) + kTwoAnchors + kStyledPath, 3},
    };
    for (const auto& c : cases) {
        const ReadResult r = read("8" + layer(c.paths) + "#-1");
        ASSERT_EQ(r.doc.layers.size(), 1u) << c.name;
        EXPECT_TRUE(r.complete) << c.name;
        EXPECT_EQ(r.doc.layers[0].paths.size(), c.kept) << c.name;
    }
}

TEST(VtgReader, PathFieldsAndBothDecimalSeparators) {
    const ReadResult r = read("8" + layer(std::string(kTwoAnchors) + kStyledPath) + "#-1");
    const Segm& line = r.doc.layers[0].paths[0];
    EXPECT_EQ(line.n(), 6);
    EXPECT_EQ(line.m, 1);
    EXPECT_EQ(line.totalLength, 5);
    EXPECT_EQ(line.segmentLengths, std::vector<std::int32_t>{5});
    // Both "10,5" and "10.5" read as 10.5.
    EXPECT_EQ(line.modelPoints[3], (PointF{10.5, 0}));
    EXPECT_EQ(line.modelPoints[4], (PointF{10.5, 0}));
    EXPECT_EQ(line.name, "");
    EXPECT_EQ(line.style, Pol{}); // "***" gives the default style

    const Segm& styled = r.doc.layers[0].paths[1];
    EXPECT_EQ(styled.name, "Tr 1");
    EXPECT_EQ(styled.text, "Azur");
    EXPECT_EQ(styled.style.alignment, 1);
    EXPECT_EQ(styled.style.position, -1);
    EXPECT_EQ(styled.style.measuredHeight, 7);
    EXPECT_EQ(styled.style.transparent, 1);
    EXPECT_EQ(styled.style.reservedStrings, (std::array<std::string, 5>{"a", "b", "c", "d", "e"}));
}

TEST(VtgReader, EarlyForms) {
    // Short text style: the alignment closes it, position becomes -1.
    const ReadResult shortStyle = read("8" + layer(kEarlyStyledPath) + "#-1");
    // After the early style's last "1" no '$' remains, so the fields beyond the alignment, such as
    // measuredHeight, keep their default of 0.
    const Pol& style = shortStyle.doc.layers[0].paths[0].style;
    EXPECT_EQ(style.fontName, "Times");
    EXPECT_EQ(style.fontSize, 12);
    EXPECT_EQ(style.alignment, 1);
    EXPECT_EQ(style.position, -1);
    EXPECT_EQ(style.measuredHeight, 0);

    // Header of one number: 100 sets s1..s7 to "0"; any other number leaves them empty.
    const ReadResult hundred = read(std::string("8<1|2|3|4|100") + kLonePoint + ">#-1");
    ASSERT_EQ(hundred.doc.layers.size(), 1u);
    // The header after the four integers is "100" with no field separator, so it is read as the
    // single reserved number.
    const Calq& h = hundred.doc.layers[0];
    EXPECT_EQ(h.reserved, 100);
    EXPECT_EQ(h.s[0], "");
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(h.s[i], "0") << i;
    }
    EXPECT_EQ(h.paths.size(), 1u);
    // With 7, every string stays empty until the reader fills its defaults: "0!0!0!0" at index 5
    // and "0" at index 6, while index 2 keeps nothing.
    const ReadResult sevenRead = read(std::string("8<1|2|3|4|7") + kLonePoint + ">#-1");
    const Calq& seven = sevenRead.doc.layers[0];
    EXPECT_EQ(seven.s[2], "");
    EXPECT_EQ(seven.s[5], "0!0!0!0");
    EXPECT_EQ(seven.s[6], "0");

    // Edition 1: a single layer whose settings get its name, visibility and paths shown.
    const ReadResult edition1 = read(std::string("1<1|2|3|4|100") + kLonePoint + ">");
    const St20 settings = SplitSt20(edition1.doc.layers[0].s[kSettingsText]);
    EXPECT_EQ(settings[kName], "Calque");
    EXPECT_EQ(settings[kVisible], "1");
    EXPECT_EQ(settings[kPathsShown], "1");
    // Without "#" the document strings read as "0".
    EXPECT_EQ(edition1.doc.strings[0], "0");
    EXPECT_EQ(edition1.doc.strings[1], "");

    // Layer part without "<": the whole part is one layer.
    const ReadResult bare = read(std::string("81|2|3|4|100") + kLonePoint + "#-1");
    ASSERT_EQ(bare.doc.layers.size(), 1u);
    EXPECT_EQ(bare.doc.layers[0].paths.size(), 1u);
}

TEST(VtgReader, BadNumberStopsWhereItIsAndKeepsEarlierLayers) {
    struct Case {
        const char* name;
        std::string secondLayer;
    };
    // Each case fails on a different value: a letter for the selection colour, an offset that is
    // not a decimal, a letter in a point or in a segment length, a word where a style integer
    // goes, and an N of 6 that promises more points than the two given.
    const Case cases[] = {
        {"header integer", "<2|x|0|0|0||0|||0|0!0!0!0|0||%>"},
        {"layer offset", layer(kLonePoint, "abc`1")},
        {"point coordinate", layer("%***3|0|0|0|{}|{(1|1)(1|y)(1|1)}~")},
        {"segment length", layer("%***6|1|0|0|{z}|{(1|1)(1|1)(1|1)(1|1)(1|1)(1|1)}~")},
        {"style integer", layer("%a|b|Arial$big$0~")},
        {"missing points", layer("%***6|1|0|0|{4}|{(1|1)(1|1)}~")},
    };
    for (const auto& c : cases) {
        // The bad second layer was pushed empty before it was read, so it keeps no paths and the
        // default offset "0"; the third layer is never reached and "-1^a" is left unread, so
        // strings[1] stays empty.
        const ReadResult r = read("8" + layer(kLonePoint) + c.secondLayer + layer(kLonePoint) + "#-1^a");
        EXPECT_FALSE(r.complete) << c.name;
        ASSERT_EQ(r.doc.layers.size(), 2u) << c.name;
        EXPECT_EQ(r.doc.layers[0].paths.size(), 1u) << c.name;
        EXPECT_TRUE(r.doc.layers[1].paths.empty()) << c.name;
        EXPECT_EQ(r.doc.layers[1].s[kLayerOffset], "0") << c.name;
        EXPECT_EQ(r.doc.strings[1], "") << c.name;
    }
}

TEST(VtgReader, NormalReadingMovesPointsByLayerOffsetAndPlacement) {
    ReadOptions options;
    options.placement = {400, 300};
    options.view = {2, 400, 300};
    // Point (10, 20) plus the offset (5, -2) and the placement (400, 300) gives model (415, 318);
    // the zoom of 2 about (400, 300) gives screen ((415 - 400) * 2 + 400, (318 - 300) * 2 + 300) =
    // (430, 336).
    const ReadResult r = read("8" + layer(kLonePoint, "5,000`-2.000") + "#-1", options);
    const Segm& p = r.doc.layers[0].paths[0];
    EXPECT_EQ(p.modelPoints[1], (PointF{415, 318}));
    EXPECT_EQ(p.screenPoints[1], (PointI{430, 336}));

    options.raw = true;
    // A raw read ignores the offset "5`5" and the placement, and rounds the model to the screen:
    // 2.5 gives 2 and 3.5 gives 4.
    const ReadResult rawRead =
        read("8" + layer("%***3|0|0|0|{}|{(1|1)(2,5|3,5)(1|1)}~", "5`5") + "#-1", options);
    const Segm& raw = rawRead.doc.layers[0].paths[0];
    EXPECT_EQ(raw.modelPoints[1], (PointF{2.5, 3.5}));
    EXPECT_EQ(raw.screenPoints[1], (PointI{2, 4})); // ties to even

    // An offset without "§" reads as "0" and moves nothing.
    options.raw = false;
    const ReadResult noOffset = read("8" + layer(kLonePoint, "17") + "#-1", options);
    EXPECT_EQ(noOffset.doc.layers[0].s[kLayerOffset], "0");
    // Only the placement moves the point: (10, 20) + (400, 300) = (410, 320).
    EXPECT_EQ(noOffset.doc.layers[0].paths[0].modelPoints[1], (PointF{410, 320}));

    // A text written from memory keeps its offset string but its points stay put.
    options.applyLayerOffsets = false;
    const ReadResult kept = read("8" + layer(kLonePoint, "5,000`-2.000") + "#-1", options);
    // The '`' of the readable text is kept as the pair separator 0xA7.
    EXPECT_EQ(kept.doc.layers[0].s[kLayerOffset], "5,000\xA7-2.000");
    EXPECT_EQ(kept.doc.layers[0].paths[0].modelPoints[1], (PointF{410, 320}));
}

TEST(VtgReader, OnlyTheFirstLineOfAFileIsRead) {
    const common::TempFolder dir("vtg-reader");
    const auto file = dir / "deux-lignes.vtg";
    {
        std::ofstream out(file, std::ios::binary);
        // Written in binary so that the CRLF reaches the file as it is; the reader stops at the
        // first '\r'.
        out << "premiere\r\nseconde\r\n";
    }
    EXPECT_EQ(ReadFirstLine(file), "premiere");
    // A missing file and a directory both give no line at all rather than an empty one.
    EXPECT_FALSE(ReadFirstLine(dir / "absent.vtg").has_value());
    EXPECT_FALSE(ReadFirstLine(dir.path()).has_value());
}

TEST(VtgReader, EmptyAndTruncatedTextsNeverFail) {
    // Texts cut at each stage, from nothing to an unfinished point, and runs of lone '<' or '>';
    // each must read without an exception escaping, and the check only bounds the layer count.
    for (const char* text : {"", "8", "8<", "8<>", "8#", "8<1|2", "8<1|2|3|4|5|",
                             "8<1|2|3|4|5|%***3|0|0|0|{}|{(", "8>>>>", "8<<<<"}) {
        const ReadResult r = read(text);
        EXPECT_LE(r.doc.layers.size(), 4u) << text;
    }
}

TEST(VtgReader, PathListSizedByWhatTheTextCanHold) {
    // Many short parts that are no paths: the list is not sized from their
    // ends alone, only from the room a kept path needs.
    std::string parts;
    // Each part has an end mark but N = 0, so the reader counts 30000 ends while every part is
    // dropped.
    for (int i = 0; i < 30000; ++i) {
        parts += "%***0|0|0|0|{}|{}~";
    }
    const std::string text = "8" + layer(parts) + "#-1";
    const ReadResult r = read(text);
    ASSERT_EQ(r.doc.layers.size(), 1u);
    EXPECT_TRUE(r.doc.layers[0].paths.empty());
    // The reserve takes the smaller of the ends counted and the text size over the 33 bytes of the
    // shortest kept path, and dropping paths gives no capacity back.
    EXPECT_LE(r.doc.layers[0].paths.capacity(), text.size() / 33 + 1);
}
