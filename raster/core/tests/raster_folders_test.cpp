/*
 * Checks where the base folder comes from, and that creating the folders makes both tempi/ and
 * images/ under it. An explicit base argument wins. Without one, the folder goes under
 * XDG_DATA_HOME, or under HOME/.local/share when no XDG_DATA_HOME value is passed.
 */
#include "raster/core/raster_folders.h"

#include "common/testing/scoped_environment.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

namespace raster {
namespace {

namespace fs = std::filesystem;

// Where pincello puts tempi/ and images/ for a command line and an environment.
TEST(RasterFolders, LiveUnderTheBaseArgumentElseTheDataHome) {
    const common::TempFolder temp("pincello-folders");
    const std::string dataHome = (temp / "data").string();
    const std::string home = (temp / "home").string();
    struct Case {
        std::optional<std::string> base;
        const char* xdgDataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {(temp / "choisi").string(), dataHome.c_str(), temp / "choisi"},
        {std::nullopt, dataHome.c_str(), temp / "data" / "pincello"},
        {std::nullopt, nullptr, temp / "home" / ".local" / "share" / "pincello"},
    };
    for (const Case& c : cases) {
        // HOME is set in every case, so the third case can only reach the folder through it.
        const common::ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        const common::ScopedEnvironment homeVariable("HOME", home.c_str());
        const RasterFolders folders = FoldersUnder(RasterBaseFolder(c.base));
        EXPECT_EQ(folders.base, c.expected);
        // An empty result from CreateRasterFolders is what a successful creation looks like here.
        EXPECT_FALSE(CreateRasterFolders(folders).has_value());
        EXPECT_TRUE(fs::is_directory(c.expected / "tempi")) << c.expected;
        EXPECT_TRUE(fs::is_directory(c.expected / "images")) << c.expected;
    }
}

} // namespace
} // namespace raster
