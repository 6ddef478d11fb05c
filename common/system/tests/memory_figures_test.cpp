#include "common/system/memory_figures.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

const char* kMeminfo = "MemTotal:       16305152 kB\n"
                       "MemFree:         1234567 kB\n"
                       "MemAvailable:   10479616 kB\n"
                       "Buffers:          111111 kB\n";

} // namespace

TEST(MemoryFigures, StatusFromProcTexts) {
    const auto status = MemoryStatusFrom(kMeminfo, "Name:\tx\nVmPeak:\t  999 kB\nVmSize:\t  524288 kB\n",
                                         std::uint64_t{4} << 30);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->totalPhysical, 16305152ull * 1024);
    EXPECT_EQ(status->availablePhysical, 10479616ull * 1024);
    EXPECT_EQ(status->loadPercent, 35u); // 5825536 / 16305152 = 35.7 %, truncated
    EXPECT_EQ(status->totalVirtual, 4ull << 30);
    EXPECT_EQ(status->availableVirtual, (4ull << 30) - (512ull << 20));
}

TEST(MemoryFigures, UnlimitedAddressSpaceAndMissingFigures) {
    const auto unlimited = MemoryStatusFrom(kMeminfo, "", std::nullopt);
    ASSERT_TRUE(unlimited);
    EXPECT_GT(unlimited->totalVirtual, 0u);
    EXPECT_EQ(unlimited->availableVirtual, unlimited->totalVirtual);
    EXPECT_FALSE(MemoryStatusFrom("MemTotal: 100 kB\n", "", std::nullopt));
    EXPECT_FALSE(MemoryStatusFrom("MemTotal: 0 kB\nMemAvailable: 0 kB\n", "", std::nullopt));
    EXPECT_FALSE(MemoryStatusFrom("", "", std::nullopt));
    // A process larger than its limit has nothing left, not a wrapped-around figure.
    const auto over = MemoryStatusFrom(kMeminfo, "VmSize: 2048 kB\n", 1024 * 1024);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->availableVirtual, 0u);
}

TEST(MemoryFigures, TextsInMegabytesWithFiveSignificantDigits) {
    MemoryStatus status;
    status.loadPercent = 35;
    status.availablePhysical = 10479616ull * 1024; // 10234.0 MB
    status.totalPhysical = 16305152ull * 1024;     // 15923.0 MB
    status.availableVirtual = 1536ull << 20;
    status.totalVirtual = std::uint64_t{1} << 47; // 134217728 MB: scientific form
    const MemoryTexts texts = FormatMemoryTexts("6.0.3.0", status, ',');
    EXPECT_EQ(texts.versionLine, "Version : 6.0.3.0");
    EXPECT_EQ(texts.loadText, "35 %");
    EXPECT_EQ(texts.physicalText, "10234,0 / 15923,0 Mo");
    EXPECT_EQ(texts.virtualText, "1536,0 / 1,3422E+08 Mo");
}

TEST(MemoryFigures, ThisMachine) {
    const auto status = ReadMemoryStatus();
    ASSERT_TRUE(status);
    EXPECT_GT(status->totalPhysical, 0u);
    EXPECT_LE(status->availablePhysical, status->totalPhysical);
    EXPECT_LE(status->loadPercent, 100u);
    const MemoryTexts texts = MemoryFigures();
    EXPECT_EQ(texts.versionLine.rfind("Version : ", 0), 0u);
    EXPECT_NE(texts.physicalText.find(" Mo"), std::string::npos);
}
