// The compiled bytes of three sources are pinned by digests taken from an
// earlier, slower compiler: speed and memory work on sqr-build must not change
// a byte. The synthetic source is large enough for the two-thread paths.

#include "common/testing/temp_folder.h"
#include "tools/sqr-build/armorial_source.h"
#include "tools/sqr-build/database_compiler.h"
#include "tools/sqr-build/tests/fixture_source.h"
#include "tools/sqr-synth/synthetic_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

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

struct PinnedSource {
    const char* what;
    // Writes the source into the folder, or leaves it empty and gives the texts.
    std::function<std::filesystem::path(const std::filesystem::path&)> folder;
    std::size_t fileCount;
    std::uint64_t digest;
};

TEST(Compiler, SourcesKeepTheirCompiledBytes) {
    const std::vector<PinnedSource> cases = {
        {"tiny fixture",
         [](const std::filesystem::path& into) {
             for (const auto& [name, text] : sqrfixture::FixtureSourceFiles()) {
                 std::ofstream(into / name, std::ios::binary) << text;
             }
             return into;
         },
         17u, 14650752095657835873ull},
        {"sample armorial",
         [](const std::filesystem::path&) { return std::filesystem::path(SAMPLE_SOURCE_DIR); }, 17u,
         9715117201043219063ull},
        {"21,000 synthetic families",
         [](const std::filesystem::path& into) {
             std::string error;
             EXPECT_TRUE(sqrsynth::WriteSyntheticSource(21000, into, error)) << error;
             return into;
         },
         19u, 6790166473068738331ull},
    };
    for (const auto& c : cases) {
        const common::TempFolder folder("sqr-build-bytes");
        std::string error;
        const auto source = sqrbuild::ReadArmorialSource(c.folder(folder.path()), error);
        ASSERT_TRUE(source) << c.what << ": " << error;
        const auto files = sqrbuild::CompileArmorialDatabase(*source, error);
        ASSERT_TRUE(files) << c.what << ": " << error;
        EXPECT_EQ(files->size(), c.fileCount) << c.what;
        EXPECT_EQ(Digest(*files), c.digest) << c.what;
    }
}

} // namespace
