// Blazon searches over a compiled synthetic collection give the families a
// test of every family's coded blazon gives: the postings decoded at load,
// the candidates narrowed by the other words' postings and the code count
// without tinctures change how fast, never what is found.

#include "common/testing/temp_folder.h"
#include "search/db/armorial_db_loader.h"
#include "search/engine/family_tests.h"
#include "search/engine/search.h"
#include "search/query/word_parsers.h"
#include "tools/sqr-build/armorial_source.h"
#include "tools/sqr-build/database_compiler.h"
#include "tools/sqr-build/tests/fixture_source.h"
#include "tools/sqr-synth/synthetic_source.h"

#include <gtest/gtest.h>

namespace {

const search::ArmorialDb& SyntheticDb() {
    static const std::unique_ptr<search::ArmorialDb> db = [] {
        const common::TempFolder folder("sqr-synthetic-search");
        std::string error;
        EXPECT_TRUE(sqrsynth::WriteSyntheticSource(30000, folder.path(), error)) << error;
        const auto source = sqrbuild::ReadArmorialSource(folder.path(), error);
        EXPECT_TRUE(source) << error;
        auto files = source ? sqrbuild::CompileArmorialDatabase(*source, error) : std::nullopt;
        EXPECT_TRUE(files) << error;
        return search::LoadArmorialDb(sqrfixture::MemoryFetch(files ? *files : sqrbuild::ServerFiles{})).db;
    }();
    return *db;
}

// Every family with a coded blazon that `passes` (tinctures taken out first
// when they are ignored), found by reading them all.
template <typename Test>
search::FamilySet EveryFamilyPassing(const search::ArmorialDb& db, bool ignoreTinctures, Test passes) {
    search::FamilySet out;
    for (search::FamilyNumber f = 0; f < db.familyCount(); ++f) {
        std::string coded(db.codedBlazons[f]);
        if (coded.empty()) {
            continue;
        }
        if (ignoreTinctures) {
            coded = search::WithoutTinctures(coded, db.isTincture);
        }
        if (passes(coded)) {
            out.push_back(f);
        }
    }
    return out;
}

// Every family whose coded blazon passes the search's test.
search::FamilySet EveryFamilyTested(const search::ArmorialDb& db, const std::string& text, bool strict,
                                    bool ignoreTinctures) {
    const search::CodedQuery query =
        search::CodedQuery::From(search::ParseBlazonWords(text, db, ignoreTinctures), 0);
    return EveryFamilyPassing(db, ignoreTinctures, [&](const std::string& coded) {
        return strict ? search::StrictTest(coded, query) : search::PlainTest(coded, query);
    });
}

struct BlazonCase {
    const char* text;
    bool strict;
    bool ignoreTinctures;
};

TEST(SyntheticSearch, BlazonSearchesFindWhatTestingEveryFamilyFinds) {
    const auto& db = SyntheticDb();
    ASSERT_EQ(db.familyCount(), 30000u);
    const BlazonCase cases[] = {
        {"lion", false, false},
        {"lion croissant", false, false},
        {"trois étoiles", false, false},
        {"trois lions d'or", false, false},
        {"[chevron or]", false, false},
        {"azur lion or", true, false},
        {"lion", true, true},
        {"chevron étoile", true, true},
        {"croix merlette", false, true},
    };
    for (const auto& c : cases) {
        search::SearchCriteria criteria = search::SearchCriteria::Simple(db, sqrfixture::cp(c.text));
        criteria.strict = c.strict;
        criteria.ignoreTinctures = c.ignoreTinctures;
        const auto found = search::ValidateAndSearch(db, criteria).search.results;
        const auto expected = EveryFamilyTested(db, sqrfixture::cp(c.text), c.strict, c.ignoreTinctures);
        EXPECT_EQ(found, expected) << c.text;
        EXPECT_FALSE(expected.empty()) << c.text;
    }
}

// Without a blazon word the exclusion reads every family of the collection,
// a list long enough to be tested on two threads: the families kept, and
// their order, are those of one test of every family.
TEST(SyntheticSearch, ExclusionOverTheWholeCollectionKeepsEveryFamilyWithoutTheWords) {
    const auto& db = SyntheticDb();
    for (const bool ignoreTinctures : {false, true}) {
        search::SearchCriteria criteria = search::SearchCriteria::Simple(db, "");
        criteria.blazonOn = false;
        criteria.excludedWordsOn = true;
        criteria.excludedWordsText = sqrfixture::cp("lion croissant");
        criteria.ignoreTinctures = ignoreTinctures;
        const auto found = search::RunSearch(db, criteria, {}, {}).results;
        const search::CodedQuery excluded = search::CodedQuery::From(
            search::ParseBlazonWords(criteria.excludedWordsText, db, ignoreTinctures), 0);
        const search::FamilySet expected =
            EveryFamilyPassing(db, ignoreTinctures, [&](const std::string& coded) {
                return search::ExclusionTest(coded, excluded);
            });
        EXPECT_EQ(found, expected) << ignoreTinctures;
        EXPECT_GT(expected.size(), db.familyCount() / 2);
        EXPECT_LT(expected.size(), db.familyCount());
    }
}

} // namespace
