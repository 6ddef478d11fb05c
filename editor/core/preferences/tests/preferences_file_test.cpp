/*
 * Tests loading, correcting, validating and storing the preferences file in a temporary base
 * folder, and also applying lines directly without a file. Each file test builds a Base, writes
 * raw bytes and runs the code under test. It then compares the values and the exact bytes read
 * back from disk, CR LF endings included.
 */
#include "editor/core/preferences/preference_keys.h"
#include "editor/core/preferences/preferences_file.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace editor {
namespace {

const std::string kPalette = "1!2!3";

// A base folder with source/ and the built-in folders, and its start values.
struct Base {
    // Members initialise in declaration order, so folder must come before source, which is built
    // from it.
    common::TempFolder folder{"prefs-test"};
    std::filesystem::path source = folder / "source";
    Preferences start;

    // lesvtg and medias are created so that folder lines naming them pass the is_directory check
    // in load. source is created because write opens the file without creating folders.
    Base() {
        for (const char* name : {"source", "lesvtg", "medias"}) {
            std::filesystem::create_directories(folder / name);
        }
        start = StartPreferences(folder.path(), kPalette);
    }
    void write(const std::string& bytes) const {
        // Binary mode keeps the bytes as given, with no line-ending translation, so each test
        // controls CR LF exactly.
        std::ofstream(PreferencesPath(source), std::ios::binary) << bytes;
    }
    std::string read() const {
        std::ifstream in(PreferencesPath(source), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    LoadedPreferences load() const {
        // Folder existence is the real is_directory check: created folders pass, and any other
        // folder is replaced by its built-in one.
        return LoadPreferencesFile(
            source, start, [](const std::filesystem::path& p) { return std::filesystem::is_directory(p); });
    }
};

TEST(PreferencesFile, NewFileHoldsTheTableLinesAndItsValues) {
    Base base;
    const LoadedPreferences loaded = base.load();
    EXPECT_TRUE(loaded.createdNew);
    EXPECT_EQ(loaded.applied.stoppedAt, -1);
    const Preferences& p = loaded.applied.values;
    EXPECT_EQ(p.recentFilesMaximum(), 5);
    EXPECT_EQ(p.blurCoefficient(), 3);
    EXPECT_EQ(p.weldPrecision(), 2);
    EXPECT_EQ(p.gridDistance(), 100);
    EXPECT_EQ(p.gridSubdivisions(), 4);
    EXPECT_EQ(p.previewThickness(), 3);
    EXPECT_EQ(p.palette, kPalette);

    // Built-in folder paths end with a slash, and the new file gives each folder line flag 0
    // before the path.
    const std::string drawings = (base.folder / "lesvtg").string() + "/";
    const std::string medias = (base.folder / "medias").string() + "/";
    const std::string expected = "A0\r\nB0\r\nC0\r\nD0\r\nE0\r\nF5570730\r\nG12566463\r\nH0" + drawings +
                                 "\r\nI0" + medias + "\r\nJ0" + medias + "\r\nK0" + medias + "\r\nL0" +
                                 medias + "\r\nM" + kPalette +
                                 "\r\nN0\r\nO2\r\nP10\r\nQ10\r\nR1\r\nS1\r\nT4\r\nU16777215\r\nV5592405\r\n"
                                 "W14277043\r\nX16580063\r\nY2\r\nZ0\r\n02\r\n13\r\n23\r\n31\r\n416777215\r\n"
                                 "516777215\r\n60\r\n7\r\n8\r\n9\r\n";
    EXPECT_EQ(base.read(), expected);
    EXPECT_EQ(p.folder(FolderKind::Drawings).inUse(), drawings);
}

TEST(PreferencesFile, KeyOnlyLinesGetZeroAndAreWrittenBack) {
    Base base;
    // Even with no line ending, the single line reads as one line and comes back with CR LF.
    base.write("P");
    const LoadedPreferences loaded = base.load();
    EXPECT_FALSE(loaded.createdNew);
    // P feeds exportFrameWidth, so the added "0" sets it to 0, while printFrameWidth keeps its
    // start value.
    EXPECT_EQ(loaded.applied.values.exportFrameWidth, 0);
    EXPECT_EQ(loaded.applied.values.printFrameWidth, 10);
    EXPECT_EQ(base.read(), "P0\r\n");
}

TEST(PreferencesFile, VanishedFolderRewrittenWithItsFlag) {
    Base base;
    const std::filesystem::path kept = base.folder / "mes dessins";
    std::filesystem::create_directories(kept);
    // H names an existing folder, J names a folder never created, and K holds only its key.
    base.write("H1" + kept.string() + "/\r\nJ1" + (base.folder / "parti").string() + "/\r\nK\r\nZ0\r\n");
    const LoadedPreferences loaded = base.load();
    const Preferences& p = loaded.applied.values;
    const std::string medias = (base.folder / "medias").string() + "/";
    EXPECT_EQ(p.folder(FolderKind::Drawings).inUse(), kept.string() + "/");
    EXPECT_EQ(p.folder(FolderKind::Jpg).flag, '1');
    // J keeps its flag '1' but falls back to the built-in medias folder.
    EXPECT_EQ(p.folder(FolderKind::Jpg).inUse(), medias);
    // Only the J and K lines are rewritten; H and Z come back as written.
    EXPECT_EQ(base.read(), "H1" + kept.string() + "/\r\nJ1" + medias + "\r\nK0" + medias + "\r\nZ0\r\n");
}

TEST(PreferencesFile, ValueThatDoesNotConvertStopsTheLoad) {
    Base base;
    const std::string file = "24\r\nVrouge\r\nT9\r\nP\r\n";
    base.write(file);
    const LoadedPreferences loaded = base.load();
    const Preferences& p = loaded.applied.values;
    EXPECT_EQ(loaded.applied.stoppedAt, 1);
    EXPECT_EQ(p.gridDistance(), 150);                       // applied before the stop
    EXPECT_EQ(p.currentColour, 5592405);                    // kept its default
    EXPECT_EQ(p.recentFilesMaximum(), 5);                   // never reached
    // The padding pass covers lines after the stop, so P becomes P0 and the file is written back,
    // while Vrouge stays as it is.
    EXPECT_EQ(base.read(), "24\r\nVrouge\r\nT9\r\nP0\r\n"); // only the key-only line corrected
}

TEST(PreferenceLines, AppliedInFileOrder) {
    const Preferences start = StartPreferences("/base", "");
    // Folders never exist here, and the cases use only key 2, a list index, and Q, a width.
    const auto exists = [](const std::filesystem::path&) { return false; };
    struct Case {
        std::vector<std::string> lines;
        int stoppedAt;
        int grid;
    };
    // Each case gives the lines, the index where applying stops (-1 for none) and the grid
    // distance reached. The stop cases keep the start distance of 100.
    const Case cases[] = {
        {{"20", "27"}, -1, 400},    // a key twice: the last one wins
        {{"28"}, 0, 100},           // past the list
        {{"2-1"}, 0, 100},          // before the list
        {{"2"}, -1, 20},            // key only: index 0
        {{"2 5", "Q-4"}, -1, 200},  // spaces allowed; a negative width is 0
        {{"?zz", "", "21"}, -1, 50} // unknown keys and empty lines are skipped
    };
    for (const Case& c : cases) {
        const AppliedPreferences applied = ApplyPreferenceLines(c.lines, start, exists);
        EXPECT_EQ(applied.stoppedAt, c.stoppedAt) << c.lines.front();
        EXPECT_EQ(applied.values.gridDistance(), c.grid) << c.lines.front();
        // Q-4 is clamped, so the print frame width never goes negative.
        EXPECT_GE(applied.values.printFrameWidth, 0);
    }
}

TEST(PreferencesFile, ValidateRewritesOnlyTheTableKeys) {
    Base base;
    const std::string kept = (base.folder / "lesvtg").string() + "/";
    base.write("A0\r\n#note\r\n23\r\nH0" + kept + "\r\nQ7\r\nW14277043\r\nzunknown\r\n8\r\n");
    LoadedPreferences loaded = base.load();
    Preferences prefs = loaded.applied.values;
    prefs.gridIndex = 4; // 150
    ASSERT_TRUE(ValidatePreferencesFile(base.source, prefs));
    EXPECT_EQ(base.read(), "A0\r\n#note\r\n24\r\nH0" + kept + "\r\nQ7\r\nW14277043\r\nzunknown\r\n8\r\n");
}

TEST(PreferencesFile, OversizedFileIsReplacedByTheDefaults) {
    Base base;
    // The key plus kMaxPreferencesFile + 1 digits exceeds the cap, so the read fails and the
    // defaults replace the file.
    base.write("P" + std::string(kMaxPreferencesFile + 1, '1'));
    const LoadedPreferences loaded = base.load();
    EXPECT_TRUE(loaded.createdNew);
    // The oversized P line is never applied, so the width keeps its default.
    EXPECT_EQ(loaded.applied.values.exportFrameWidth, 10);
    EXPECT_EQ(base.read().substr(0, 4), "A0\r\n");
}

TEST(PreferencesFile, PaletteLineStoredInPlace) {
    Base base;
    // M sits between other lines so the test can see it replaced in place rather than appended.
    base.write("Z0\r\nM9!9\r\n23\r\n");
    ASSERT_TRUE(StorePreferenceLine(base.source, 'M', "4!5"));
    EXPECT_EQ(base.read(), "Z0\r\nM4!5\r\n23\r\n");
    EXPECT_EQ(base.load().applied.values.palette, "4!5");
}

TEST(PreferenceKeys, NewLinesFollowTheTableOrder) {
    const std::vector<std::string> lines = NewPreferenceLines(StartPreferences("/b", "p"));
    // There are 36 keys: the 26 capital letters, then the 10 digits.
    ASSERT_EQ(lines.size(), 36u);
    std::string keys;
    for (const std::string& line : lines) {
        keys += line.front();
    }
    EXPECT_EQ(keys, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

} // namespace
} // namespace editor
