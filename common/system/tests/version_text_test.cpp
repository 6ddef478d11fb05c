#include "common/system/version_text.h"

#include <gtest/gtest.h>
#include <regex>

TEST(VersionText, FourDecimalPartsOfTheProjectVersion) {
    const std::string version = common::VersionText();
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << version;
    // The project version with its missing parts written as 0.
    EXPECT_EQ(version.rfind(PROJECT_VERSION_TEXT, 0), 0u) << version;
}
