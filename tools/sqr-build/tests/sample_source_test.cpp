// The sample armorial source of the bundled server: it compiles, and searches
// on real blazons find the families whose arms say so.

#include "common/cp1252.h"
#include "search/db/armorial_db_loader.h"
#include "search/engine/search.h"
#include "tools/sqr-build/armorial_source.h"
#include "tools/sqr-build/database_compiler.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const search::ArmorialDb& SampleDb() {
    // Failures are reported with EXPECT rather than ASSERT because gtest's ASSERT only works in
    // functions returning void. On failure the lambda still returns, by loading an empty
    // ServerFiles map.
    static const std::unique_ptr<search::ArmorialDb> db = [] {
        std::string error;
        const auto source = sqrbuild::ReadArmorialSource(SAMPLE_SOURCE_DIR, error);
        EXPECT_TRUE(source) << error;
        auto files = source ? sqrbuild::CompileArmorialDatabase(*source, error) : std::nullopt;
        EXPECT_TRUE(files) << error;
        return search::LoadArmorialDb(sqrfixture::MemoryFetch(files ? *files : sqrbuild::ServerFiles{})).db;
    }();
    return *db;
}

// Converts the UTF-8 words to Windows-1252, runs a simple search and maps each resulting family
// number back to a UTF-8 name through the names table.
std::vector<std::string> find(const std::string& blazonWords) {
    search::SearchCriteria c = search::SearchCriteria::Simple(SampleDb(), sqrfixture::cp(blazonWords));
    std::vector<std::string> names;
    for (const auto f : search::ValidateAndSearch(SampleDb(), c).search.results) {
        names.push_back(common::Cp1252ToUtf8(SampleDb().names[f]));
    }
    return names;
}

TEST(SampleSource, HoldsAFewHundredFamiliesInThreeArmorials) {
    EXPECT_GE(SampleDb().familyCount(), 300u);
    EXPECT_EQ(SampleDb().armorials.size(), 3u);
}

struct SampleCase {
    const char* words;
    std::vector<std::string> expected; // all of them among the results
    // Upper bound on how many families the search may return, so a case also fails when the words
    // match too broadly.
    std::size_t maxResults;
};

TEST(SampleSource, SearchesFindTheArmsThatSaySo) {
    const SampleCase cases[] = {
        {"écureuil", {"Fouquet"}, 1},
        {"guivre enfant", {"Visconti"}, 1},
        {"<molette d'éperon>", {"Vimeur de Rochambeau", "Villars"}, 2},
        {"<agneau pascal>", {"Rouen"}, 1},
        {"<lions léopardés>", {"Mac Mahon", "Dunkerque", "Hohenstaufen"}, 4},
        {"navire ondes", {"Paris", "Nantes"}, 2},
        {"quatre pals", {"Aragon"}, 3},
        {"macles", {"Rohan"}, 5},
    };
    // Each case checks that the expected names are among the results and caps their count; it does
    // not check result order or the other names.
    for (const auto& c : cases) {
        const auto names = find(c.words);
        for (const auto& name : c.expected) {
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << c.words << " : " << name;
        }
        EXPECT_LE(names.size(), c.maxResults) << c.words;
    }
}

} // namespace
