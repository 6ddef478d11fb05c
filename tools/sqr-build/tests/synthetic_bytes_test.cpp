// The compiled bytes of a synthetic source are pinned by a digest taken from
// an earlier, slower compiler: speed work on sqr-build must not change a byte.
// The source is large enough for the two-thread coding path.

#include "common/testing/temp_folder.h"
#include "tools/sqr-build/armorial_source.h"
#include "tools/sqr-build/database_compiler.h"
#include "tools/sqr-synth/synthetic_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <unistd.h>

namespace {

// FNV-1a over every file name and its bytes, in name order.
std::uint64_t Digest(const sqrbuild::ServerFiles& files) {
    std::uint64_t h = 14695981039346656037ull;
    const auto add = [&](const std::string& bytes) {
        for (const unsigned char c : bytes) {
            h = (h ^ c) * 1099511628211ull;
        }
        h = (h ^ 0xFFu) * 1099511628211ull;
    };
    for (const auto& [name, bytes] : files) {
        add(name);
        add(bytes);
    }
    return h;
}

TEST(Compiler, SyntheticSourceKeepsItsBytes) {
    const common::TempFolder folder("sqr-synth-bytes");
    std::string error;
    ASSERT_TRUE(sqrsynth::WriteSyntheticSource(21000, folder.path(), error)) << error;
    const auto source = sqrbuild::ReadArmorialSource(folder.path(), error);
    ASSERT_TRUE(source) << error;
    const auto files = sqrbuild::CompileArmorialDatabase(*source, error);
    ASSERT_TRUE(files) << error;
    EXPECT_EQ(files->size(), 19u);
    EXPECT_EQ(Digest(*files), 6790166473068738331ull);
}

} // namespace
