/*
 * Checks the viewer settings, a language value and a blur value kept in an ini file. It covers
 * writing and reading back, parsing in which each bad value keeps its default on its own, defaults
 * from missing, huge or binary files, and where the file sits under the XDG configuration folder.
 */
#include "viewer/core/viewer_settings.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace viewer;
using common::TempFolder;

namespace {

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

TEST(ViewerSettings, WrittenSettingsAreReadBack) {
    TempFolder folder;
    const auto file = folder.path() / "heraldique" / "tramel-visuel.ini"; // the folder is made
    const ViewerSettings chosen{3, 5};
    ASSERT_TRUE(WriteViewerSettings(file, chosen));
    EXPECT_EQ(ReadViewerSettings(file), chosen);
    // A second write replaces the first values.
    ASSERT_TRUE(WriteViewerSettings(file, ViewerSettings{6, 1}));
    EXPECT_EQ(ReadViewerSettings(file), (ViewerSettings{6, 1}));
}

TEST(ViewerSettings, EachValueOutsideItsRangeOrNotANumberKeepsItsDefault) {
    const ViewerSettings defaults;
    const struct {
        const char* text;
        ViewerSettings expected;
    } cases[] = {
        {"", defaults},
        {"langue=2\r\nflou=6\r\n", {2, 6}},
        {"[x]\n  langue =  4 \nautre=9\n", {4, defaults.blur}},
        {"langue=7\nflou=0\n", defaults},
        {"langue=-1\nflou=7\n", defaults},
        {"langue=1.5\nflou=deux\n", defaults},
        {"langue=99999999999999999999\nflou=2\n", {defaults.language, 2}},
        {"langue\nflou\n=3\n", defaults},
        {"\xFF\xFE\x01=\x80\nflou=2", {defaults.language, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseViewerSettings(c.text), c.expected) << c.text;
    }
}

TEST(ViewerSettings, AMissingOrHostileFileGivesTheDefaults) {
    TempFolder folder;
    const ViewerSettings defaults;
    EXPECT_EQ(ReadViewerSettings(folder.path() / "absent.ini"), defaults);
    EXPECT_EQ(ReadViewerSettings(folder.path()), defaults); // a folder in its place
    EXPECT_EQ(ReadViewerSettings({}), defaults);
    // A huge file is not read, even when it starts like ours.
    write(folder.path() / "huge.ini", "langue=2\n" + std::string(1 << 20, 'x'));
    EXPECT_EQ(ReadViewerSettings(folder.path() / "huge.ini"), defaults);
    // Binary noise.
    std::string noise;
    for (int i = 0; i < 1000; ++i) {
        noise += static_cast<char>((i * 37) & 0xFF);
    }
    write(folder.path() / "noise.ini", noise);
    EXPECT_EQ(ReadViewerSettings(folder.path() / "noise.ini"), defaults);
}

TEST(ViewerSettings, TheFileLivesInTheUsersConfigurationFolder) {
    // The variable is restored at the end, since setenv changes it for the rest of the test
    // process. Its value is copied first because setenv may reuse the storage that getenv pointed
    // to.
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string keptXdg = savedXdg != nullptr ? savedXdg : "";
    setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
    EXPECT_EQ(ViewerSettingsPath(), std::filesystem::path("/tmp/config/heraldique/tramel-visuel.ini"));
    // A relative XDG_CONFIG_HOME is ignored, as the base directory convention says.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    const char* home = std::getenv("HOME");
    // The fallback is checked only when HOME is an absolute path.
    if (home != nullptr && home[0] == '/') {
        EXPECT_EQ(ViewerSettingsPath(),
                  std::filesystem::path(home) / ".config" / "heraldique" / "tramel-visuel.ini");
    }
    if (savedXdg != nullptr) {
        setenv("XDG_CONFIG_HOME", keptXdg.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}
