/*
 * Checks AvailableVersion on a list with a match, on near misses and on empty text.
 */
#include "common/net/version_list.h"

#include <gtest/gtest.h>

TEST(VersionList, TheFirstLineOfTheProgramGivesItsVersion) {
    EXPECT_EQ(common::AvailableVersion("vtgview/2.1\r\ntramel/6.0.3\r\ntramel/7\r\n", "tramel"), "6.0.3");
    // "trameline" is not an exact name match, and a bare "tramel" has no slash.
    EXPECT_EQ(common::AvailableVersion("trameline/1\r\ntramel\r\n", "tramel"), "");
    EXPECT_EQ(common::AvailableVersion("", "tramel"), "");
}
