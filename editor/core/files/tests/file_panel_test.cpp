/*
 * Tests the file panel: the per-mode specs from PanelModeFor, the name-field character filter, the
 * sorted and pattern-filtered file listing, and the thumbnail grid geometry. The geometry tests
 * pin every pixel value so the layout formulas in thumbnail_grid.cpp can be checked against worked
 * numbers.
 */
#include "editor/core/files/file_panel_modes.h"
#include "editor/core/files/thumbnail_grid.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace editor {
namespace {

TEST(PanelModes, TheDrawingModesOpenTheDrawingsFolderOnVtgFiles) {
    struct Row {
        int mode;
        int button;
        PanelAction main;
        PanelAction doubleClick;
        bool editable;
    };
    // The three drawing modes share the Drawings folder and a single "*.vtg" type, and Enter runs
    // the main action in each. Only the SaveDrawingAs row has an editable name and no double-click
    // action.
    const Row rows[] = {
        {400, 116, PanelAction::OpenDrawing, PanelAction::OpenDrawing, false},
        {410, 212, PanelAction::SaveDrawingAs, PanelAction::None, true},
        {420, 110, PanelAction::AddDrawing, PanelAction::AddDrawing, false},
    };
    for (const Row& row : rows) {
        const std::optional<PanelModeSpec> spec = PanelModeFor(row.mode);
        ASSERT_TRUE(spec.has_value()) << row.mode;
        EXPECT_EQ(spec->folder, PanelFolder::Drawings);
        ASSERT_EQ(spec->fileTypes.size(), 1u);
        EXPECT_EQ(spec->fileTypes[0].patterns, "*.vtg");
        EXPECT_EQ(spec->mainButtonEntry, row.button);
        EXPECT_EQ(spec->mainAction, row.main);
        EXPECT_EQ(spec->doubleClick, row.doubleClick);
        EXPECT_EQ(spec->nameEditable, row.editable);
        EXPECT_TRUE(spec->enterRunsMain);
    }
    // A number between the listed mode codes has no spec, so the int overload returns an empty
    // optional.
    EXPECT_FALSE(PanelModeFor(401).has_value());
}

TEST(PanelModes, TheLaterModesAreReady) {
    // This overload takes a PanelMode value and returns a reference rather than an optional, so
    // the spec must exist.
    const PanelModeSpec& image = PanelModeFor(PanelMode::BackgroundImage);
    EXPECT_EQ(image.folder, PanelFolder::ImageImport);
    EXPECT_TRUE(image.createFolder);
    EXPECT_EQ(image.titleEntry, 141);
    ASSERT_EQ(image.fileTypes.size(), 10u);
    // selectedType indexes fileTypes. The selected type matches image extensions in any letter
    // case ("a.JPEG") but does not match drawing files.
    const PanelFileType& all = image.fileTypes[static_cast<size_t>(image.selectedType)];
    EXPECT_EQ(all.label, "Tous"); // selected
    for (const char* name : {"a.bmp", "a.JPEG", "a.tiff", "a.wmf"}) {
        EXPECT_TRUE(MatchesPattern(name, all.patterns)) << name;
    }
    EXPECT_FALSE(MatchesPattern("a.vtg", all.patterns));

    const PanelModeSpec& folder = PanelModeFor(PanelMode::PreferenceFolder);
    EXPECT_TRUE(folder.filterLocked);
    EXPECT_FALSE(folder.fileListEnabled);
    EXPECT_EQ(folder.titleEntry, 292);
    EXPECT_TRUE(folder.titleAddsTypeName);
    EXPECT_EQ(folder.doubleClick, PanelAction::None);
    EXPECT_FALSE(folder.enterRunsMain);
    EXPECT_TRUE(folder.fileTypes.empty()); // the type being set is the caller's

    const PanelModeSpec& exported = PanelModeFor(PanelMode::ImageExport);
    EXPECT_EQ(exported.mainButtonEntry, 212);
    EXPECT_TRUE(exported.nameEditable);
    EXPECT_EQ(exported.sectionTitleEntry, 301);
    EXPECT_FALSE(exported.enterRunsMain);
}

TEST(PanelNameField, RefusesTheCharactersOfNoFileName) {
    // Iterating a string literal also visits its terminating zero, which is why zero is skipped.
    for (char32_t c : U"\"*/:<>?\\|") {
        if (c != 0) {
            EXPECT_TRUE(IsRefusedNameCharacter(c)) << static_cast<int>(c);
        }
    }
    // Spaces, dots, accented letters and apostrophes are all allowed in a name.
    for (char32_t c : {U'a', U' ', U'.', U'(', U'-', U'É', U'\''}) {
        EXPECT_FALSE(IsRefusedNameCharacter(c)) << static_cast<int>(c);
    }
    // An empty name disables the main button; a single character enables it.
    EXPECT_FALSE(MainButtonEnabled(""));
    EXPECT_TRUE(MainButtonEnabled("a"));
}

// "A.vtg" comes before "a.vtg", and "c.VTG" matches "*.vtg" despite its case. The directory
// "e.vtg" and the dotless file "vtg" are not in the "*.vtg" list.
TEST(PanelFiles, ListsTheMatchingFilesByName) {
    common::TempFolder temp;
    for (const char* name : {"b.vtg", "A.vtg", "c.VTG", "a.vtg", "d.bmp", "vtg"}) {
        std::ofstream(temp / name) << "x";
    }
    std::filesystem::create_directory(temp / "e.vtg");
    std::vector<std::string> names;
    for (const auto& path : ListPanelFiles(temp.path(), "*.vtg")) {
        names.push_back(path.filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A.vtg", "a.vtg", "b.vtg", "c.VTG"}));
    // "*.*" counts all six regular files, including the dotless "vtg", but not the directory.
    // "*.bmp;*.vtg" combines two patterns to give five. The plain pattern "vtg" matches only the
    // file of that exact name. A missing folder yields an empty list.
    EXPECT_EQ(ListPanelFiles(temp.path(), "*.*").size(), 6u);
    EXPECT_EQ(ListPanelFiles(temp.path(), "*.bmp;*.vtg").size(), 5u);
    EXPECT_EQ(ListPanelFiles(temp.path(), "vtg").size(), 1u);
    EXPECT_TRUE(ListPanelFiles(temp / "absent", "*.vtg").empty());
}

TEST(ThumbnailSizes, FollowTheFactor) {
    // The factor is clamped to 1..5. Each size is a multiple of it: edge 80×, width 70×, height
    // 90×. So the default factor gives 160, 140 and 180, and 9 becomes 5.
    const ThumbnailSizes s = ThumbnailSizesFor(kDefaultThumbnailFactor);
    EXPECT_EQ(s.drawingEdge, 160);
    EXPECT_EQ(s.imageWidth, 140);
    EXPECT_EQ(s.imageHeight, 180);
    EXPECT_EQ(ThumbnailSizesFor(5).drawingEdge, 400);
    EXPECT_EQ(ThumbnailSizesFor(0).factor, 1);
    EXPECT_EQ(ThumbnailSizesFor(9).factor, 5);
}

struct GridCase {
    int paneWidth;
    int files;
    int edge;
    int columns;
    int rows;
    int scrollRange;
};

// With pane width 0, (0 − 25) / 410 truncates to 0, which is raised to one column. Two files then
// take two rows: 410 × 2 + 20 = 840.
TEST(ThumbnailGrid, ColumnsRowsAndScrollRange) {
    const GridCase cases[] = {
        {705, 10, 160, 4, 3, 530},                           // (705 − 25) / 170 = 4; 10 files in 3 rows
        {704, 10, 160, 3, 4, 700},                           // one pixel less: 3 columns
        {705, 8, 160, 4, 2, 360},                            // a full last row
        {705, 4, 160, 4, 1, 190},                            // c = n: one row
        {705, 0, 160, 4, 1, 190},                            // no file
        {300, 3, 80, 3, 1, 110},                             // (300 − 25) / 90 = 3
        {300, 7, 80, 3, 3, 290},   {100, 5, 160, 1, 5, 870}, // narrower than a cell: one column
        {0, 2, 400, 1, 2, 840},
    };
    for (const GridCase& c : cases) {
        const ThumbnailGrid grid = LayOutThumbnails(c.paneWidth, c.files, c.edge);
        EXPECT_EQ(grid.columns, c.columns) << c.paneWidth << " " << c.files;
        EXPECT_EQ(grid.rows, c.rows) << c.paneWidth << " " << c.files;
        EXPECT_EQ(grid.scrollRange, c.scrollRange) << c.paneWidth << " " << c.files;
    }
}

TEST(ThumbnailGrid, CellsAreCentredAndTheFrameSurroundsTheCell) {
    const ThumbnailGrid grid = LayOutThumbnails(705, 10, 160); // 4 columns
    // File 6: row 1, column 2.
    EXPECT_EQ(CellOf(grid, 6).row, 1);
    EXPECT_EQ(CellOf(grid, 6).column, 2);
    // left = 0 + 170 × 2 + 15 = 355 and top = 0 + 170 × 1 + 15 = 185, because a 160 picture in a
    // 160 cell has no centring shift.
    EXPECT_EQ(ThumbnailRect(grid, 6, 160, 160), (PixelRect{355, 185, 160, 160}));
    // A 101 × 60 picture: trunc(59 × 0.5) = 29, trunc(100 × 0.5) = 50.
    EXPECT_EQ(ThumbnailRect(grid, 6, 101, 60), (PixelRect{29 + 340 + 15, 50 + 170 + 15, 101, 60}));
    // An image taller than the edge (180 in a 160 cell): trunc(−10) = −10.
    EXPECT_EQ(ThumbnailRect(grid, 0, 140, 180).top, 5);
    EXPECT_EQ(ThumbnailRect(grid, 0, 140, 181).top, 5); // trunc(−10.5) = −10, toward zero

    // Frame for cell (row 1, column 2): 2 × 170 + 9 = 349 and 1 × 170 + 9 = 179, grown by 12 to
    // 172 square. A scroll of 100 moves only the top.
    EXPECT_EQ(SelectionFrame(grid, 6, 160, 160, 0), (PixelRect{349, 179, 172, 172}));
    EXPECT_EQ(SelectionFrame(grid, 6, 160, 160, 100), (PixelRect{349, 79, 172, 172}));
    // The frame uses the given cell size, not the grid edge: 2 × 150 + 9 = 309, 1 × 190 + 9 = 199,
    // and 140 + 12 by 180 + 12.
    EXPECT_EQ(SelectionFrame(grid, 6, 140, 180, 0), (PixelRect{309, 199, 152, 192})); // image cells
    EXPECT_EQ(ScrollToSelection(grid, 9, 200), 330); // row 2 within the range 530 − 200
    EXPECT_EQ(ScrollToSelection(grid, 9, 500), 30);  // the range ends first
    EXPECT_EQ(ScrollToSelection(grid, 1, 200), 0);
}

// The hint keeps the file stem, which drops only the last extension, then two spaces, "//", two
// spaces, and the day/month/year date with the time.
TEST(ThumbnailHint, NameDateAndTime) {
    EXPECT_EQ(ThumbnailHint("/d/lesvtg/Blason.vtg", {2026, 3, 7, 9, 5, 0}),
              "Blason  //  07/03/2026 09:05:00");
    EXPECT_EQ(ThumbnailHint("/m/lion.rampant.bmp", {1999, 12, 31, 23, 59, 59}),
              "lion.rampant  //  31/12/1999 23:59:59");
    common::TempFolder temp;
    std::ofstream(temp / "a.vtg") << "x";
    // Only a file that can be stat'ed gets a time; a missing file gives none.
    EXPECT_TRUE(FileModifiedLocal(temp / "a.vtg").has_value());
    EXPECT_FALSE(FileModifiedLocal(temp / "absent.vtg").has_value());
}

} // namespace
} // namespace editor
