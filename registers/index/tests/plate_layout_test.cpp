// Plate columns, cells and the wide-thumbnail rule, the scroll range, hints
// and the paging of the names plates.
#include "registers/index/names_view.h"
#include "registers/index/plate_layout.h"
#include "registers/index/register_index_loader.h"
#include "registers/index/tests/fixture_collection.h"

#include <gtest/gtest.h>

namespace registers {
namespace {

TEST(PlateLayout, ColumnsFromTheWidth) {
    const std::pair<int, int> cases[] = {{855, 6}, {854, 5}, {375, 2}, {374, 1}, {255, 1}, {100, 1}, {0, 1}};
    for (const auto& [width, columns] : cases) {
        EXPECT_EQ(PlateColumns(width), columns) << width;
    }
    EXPECT_EQ(PlateRowsFor(12, 6), 2);
    EXPECT_EQ(PlateRowsFor(13, 6), 3);
    EXPECT_EQ(PlateRowsFor(0, 6), 0);
}

TEST(PlateLayout, WideThumbnailsTakeTwoCellsUnlessTheSecondStartsARow) {
    PlateLayout layout(3);
    // width -> first cell, span
    const struct {
        int width;
        PlateCell cell;
    } cases[] = {
        {100, {0, 5, 5, 1}},     {151, {1, 125, 5, 2}},   // cells 1 and 2
        {0, {3, 5, 145, 1}},                              // failed thumbnail: an empty cell
        {100, {4, 125, 145, 1}}, {200, {5, 245, 145, 1}}, // last column: one cell only
        {150, {6, 5, 285, 1}},                            // 150 is not wider than 150
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.place(c.width), c.cell) << c.width;
    }
    EXPECT_EQ(layout.placed(), 6);
    EXPECT_EQ(layout.cellsUsed(), 7);
    // Wide cells added: rows recomputed from 7 cells in 3 columns.
    EXPECT_EQ(layout.scrollRange(6), 3 * 140 + 10);

    PlateLayout plain(6);
    for (int i = 0; i < 9; ++i) {
        plain.place(100);
    }
    EXPECT_EQ(plain.scrollRange(8), 8 * 140 + 10);

    PlateLayout single(1);
    EXPECT_EQ(single.place(300).span, 1);
}

TEST(PlateLayout, HintsWithAndWithoutTheRegister) {
    const RegisterIndex index =
        LoadRegisterIndex(testing::MemoryFetch(testing::FixtureFiles(IndexVariant::Plain)),
                          IndexVariant::Plain)
            .index;
    EXPECT_EQ(PlateHint(index, index.drawings[6], true), "Registre 7, Famille 7, sieur de Qu\xE9ven");
    EXPECT_EQ(PlateHint(index, index.drawings[7], true), "Registre 8, Famille 8");
    EXPECT_EQ(PlateHint(index, index.drawings[7], false), "Famille 8");
}

TEST(PlatePaging, PlatesOfRowsTimesColumnsNames) {
    const RegisterIndex index =
        LoadRegisterIndex(testing::MemoryFetch(testing::FixtureFiles(IndexVariant::Plain)),
                          IndexVariant::Plain)
            .index;
    // 6 lines of 3 columns: 18 names a plate.
    NamesView plates(index, 6 * PlateColumns(495));
    EXPECT_EQ(plates.pageSize(), 18);
    EXPECT_EQ(plates.pageEnd(), 18u);
    EXPECT_TRUE(plates.nextEnabled()); // positions 18..35 all exist
    ASSERT_TRUE(plates.chooseName(37));
    EXPECT_EQ(plates.page(), 3);
    EXPECT_EQ(plates.pageFirst(), 36u);
    EXPECT_EQ(plates.pageEnd(), 40u);
    EXPECT_FALSE(plates.nextEnabled());
    ASSERT_TRUE(plates.previousPage());
    EXPECT_EQ(plates.page(), 2);
    EXPECT_FALSE(plates.nextEnabled()); // plate 3 would end at 53
    // 10 lines: one plate holds every name; the selected name stays.
    ASSERT_TRUE(plates.chooseName(25));
    plates.setPageSize(10 * 3);
    EXPECT_EQ(plates.page(), 1);
    EXPECT_EQ(plates.selectedName(), 25u);
}

} // namespace
} // namespace registers
