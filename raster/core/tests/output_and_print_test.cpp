/*
 * Checks how an output size follows a percentage of the picture, how edits to the size fields are
 * settled, and which keys those fields keep. It then checks where a picture lands on a printed
 * page through PrintSettings, which holds the picture and output sizes, a scale ratio, margins,
 * centring flags and a full-page flag. PrintPlacement gives no rectangle when there is nothing to
 * print.
 */
#include "raster/core/output_size.h"
#include "raster/core/print_layout.h"

#include <gtest/gtest.h>

using namespace raster;

// Each side is the picture side times the percentage over 100, truncated. For example, 501 at 50 %
// is 250.5, kept as 250, and 333 at 250 % is 832.5, kept as 832.
TEST(OutputSize, PercentOfThePictureTruncated) {
    EXPECT_EQ(OutputSizeAt(50, {501, 333}), QSize(250, 166));
    EXPECT_EQ(OutputSizeAt(1, {501, 333}), QSize(5, 3));
    EXPECT_EQ(OutputSizeAt(250, {501, 333}), QSize(1252, 832));
    EXPECT_EQ(PercentageChoices()[kPercentageDefaultIndex], "100");
}

// The first argument is the edited field's text and the second is the percentage text; the flag is
// true in the calls where the percentage field itself was edited.
TEST(OutputSize, FieldChanges) {
    const QSize picture(501, 333);
    // Clearing the percentage field turns it to "1".
    SizeFields fields = ApplySizeFieldChange("", "50", true, picture);
    EXPECT_EQ(fields.percentText, "1");
    EXPECT_EQ(fields.output, QSize(5, 3));
    EXPECT_FALSE(fields.inputError);
    // A margin set to "0" becomes "1"; the outputs follow the percentage.
    fields = ApplySizeFieldChange("0", "50", false, picture);
    EXPECT_EQ(fields.changedText, "1");
    EXPECT_EQ(fields.output, QSize(250, 166));
    // A percentage that is not whole: back to 100 % and the picture size.
    fields = ApplySizeFieldChange("12.5", "50", true, picture);
    EXPECT_TRUE(fields.inputError);
    EXPECT_EQ(fields.percentText, "100");
    EXPECT_EQ(fields.changedText, "100");
    EXPECT_EQ(fields.output, picture);
}

TEST(OutputSize, KeyFilter) {
    EXPECT_EQ(SizeFieldKeyFilter('5'), '5');
    EXPECT_EQ(SizeFieldKeyFilter('.'), '.');
    EXPECT_EQ(SizeFieldKeyFilter(8), 8);
    EXPECT_EQ(SizeFieldKeyFilter(13), 13);
    EXPECT_EQ(SizeFieldKeyFilter('-'), '0');
}

// At full page the picture fills the page inside 500-unit margins and keeps its ratio. For 1000 by
// 500 it is 3000 across, about 1500 high, and centred down the page; the tall case is centred
// across.
TEST(PrintLayout, FullPageExamples) {
    PrintSettings s;
    s.fullPage = true;
    s.ratio = 5;
    s.picture = {1000, 500};
    s.output = s.picture;
    EXPECT_EQ(PrintPlacement(s, {4000, 5000}), QRect(500, 1749, 3000, 1501));
    s.picture = {500, 1000};
    s.output = s.picture;
    EXPECT_EQ(PrintPlacement(s, {4000, 5000}), QRect(999, 500, 2001, 4000));
}

// Margins and the output size are both multiplied by the ratio: left 20 and top 30 give 100 and
// 150, and an output of 100 by 50 gives 500 by 250.
TEST(PrintLayout, MarginsAndCentring) {
    PrintSettings s;
    s.picture = {200, 100};
    s.output = {100, 50}; // 50 %
    s.ratio = 5;
    s.left = 20;
    s.top = 30;
    EXPECT_EQ(PrintPlacement(s, {4000, 5000}), QRect(100, 150, 500, 250));
    s.centreAcross = true;
    EXPECT_EQ(PrintPlacement(s, {4000, 5000}), QRect(1750, 150, 500, 250));
    s.centreDown = true;
    // Centring truncates: (4001 - 500) / 2 is 1750.5, giving 1750, and (5001 - 250) / 2 is 2375.5,
    // giving 2375.
    EXPECT_EQ(PrintPlacement(s, {4001, 5001}), QRect(1750, 2375, 500, 250));
    // Wider than the page: placed all the same, the printer cuts it off.
    s = PrintSettings{};
    s.picture = s.output = {1000, 10};
    EXPECT_EQ(PrintPlacement(s, {4000, 5000}), QRect(500, 500, 5000, 50));
}

TEST(PrintLayout, NothingToPrint) {
    PrintSettings s;
    s.picture = {10, 10};
    s.output = {0, 10};
    EXPECT_FALSE(PrintPlacement(s, {4000, 5000}));
    s.output = {10, 10};
    s.ratio = 0;
    EXPECT_FALSE(PrintPlacement(s, {4000, 5000}));
    // A ratio of two thousand million times 10 pixels does not fit in an int, and no printed size
    // is given.
    s.ratio = 2'000'000'000;
    EXPECT_FALSE(PrintedSize(s));
}
