/*
 * Checks the synthetic source generator end to end. Two runs with the same count give identical
 * family tables, and the result goes through the real source reader, database compiler and loader.
 * The compiled files stay in memory, and the loader reads them through a lambda instead of from
 * disk.
 */
#include "common/testing/temp_folder.h"
#include "search/db/armorial_db_loader.h"
#include "tools/sqr-build/database_compiler.h"
#include "tools/sqr-synth/synthetic_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Same count, same bytes; and the source compiles into a database whose
// blazons are nearly all coded from the dictionary it carries.
TEST(SyntheticSource, DeterministicAndCompilable) {
    const common::TempFolder root("sqr-synth");
    std::string error;
    ASSERT_TRUE(sqrsynth::WriteSyntheticSource(2000, root / "a", error)) << error;
    ASSERT_TRUE(sqrsynth::WriteSyntheticSource(2000, root / "b", error)) << error;
    // Only the family table is compared between the two runs; the other tables are not checked
    // byte for byte.
    EXPECT_EQ(read(root / "a/familles.tsv"), read(root / "b/familles.tsv"));
    const auto source = sqrbuild::ReadArmorialSource(root / "a", error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(source->families.size(), 2000u);
    const auto files = sqrbuild::CompileArmorialDatabase(*source, error);
    ASSERT_TRUE(files) << error;
    const auto db = search::LoadArmorialDb([&](const std::string& path) -> std::optional<std::string> {
        // The loader asks for paths under the bases folder, while the compiled map is keyed
        // without that prefix, so the prefix is cut before the lookup.
        const auto it = files->find(path.substr(std::string(search::kBasesFolder).size()));
        return it == files->end() ? std::nullopt : std::optional<std::string>(it->second);
    }).db;
    size_t coded = 0;
    for (size_t f = 0; f < db->familyCount(); ++f) {
        // A family counts as coded when its coded blazon has at least four entries, so 1990 of
        // 2000 lets at most ten families fall short.
        coded += db->codedBlazons[f].size() >= 4;
    }
    EXPECT_GE(coded, 1990u);
}

} // namespace
