// The fixture database with 20,000 countries and 20,000 regions added to its
// nSQR107: the load stays small, the grid answers as before, and a place
// search finds what it finds on the fixture alone.

#include "search/db/armorial_db_loader.h"
#include "search/engine/search.h"
#include "search/query/validation.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

constexpr int kAdded = 20000;

// A 2-character code out of digits and small letters, never one of the
// fixture's capital codes.
std::string addedCode(int n) {
    static const std::string digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    return {digits[static_cast<size_t>(n / 36 % 36)], digits[static_cast<size_t>(n % 36)]};
}

std::string countryName(int n) {
    return "Pays" + std::to_string(n);
}

// Region n lies in added country n and in added country (7n + 1) mod 20000.
int secondCountry(int n) {
    return (7 * n + 1) % kAdded;
}

const search::ArmorialLoad& ManyPlaces() {
    static const search::ArmorialLoad load = [] {
        sqrbuild::ServerFiles files = sqrfixture::CompileFixture();
        std::string& places = files.at("nSQR107");
        for (int n = 0; n < kAdded; ++n) {
            places += "PY" + addedCode(n) + countryName(n) + "\r\n";
        }
        for (int n = 0; n < kAdded; ++n) {
            places += "RG" + addedCode(n) + "Region" + std::to_string(n) + "$" + countryName(n) + "$" +
                      countryName(secondCountry(n)) + "$\r\n";
        }
        return search::LoadArmorialDb(sqrfixture::MemoryFetch(std::move(files)));
    }();
    return load;
}

TEST(ManyPlaces, LoadsWithASmallGrid) {
    const auto& load = ManyPlaces();
    EXPECT_TRUE(load.failures.empty());
    const search::ArmorialDb& db = *load.db;
    const size_t fixtureCountries = sqrfixture::FixtureDb().countries.size();
    const size_t fixtureRegions = sqrfixture::FixtureDb().regions.size();
    ASSERT_EQ(db.countries.size(), fixtureCountries + kAdded);
    ASSERT_EQ(db.regions.size(), fixtureRegions + kAdded);
    EXPECT_EQ(db.grid.countryCount(), db.countries.size());
    EXPECT_EQ(db.grid.regionCount(), db.regions.size());
    // Two links per added region: region 0 lies in countries 0 and 1.
    EXPECT_EQ(db.grid.linkCount(), sqrfixture::FixtureDb().grid.linkCount() + 2 * kAdded);
    // A dense grid of int would hold 1.6 GB; the links hold well under a megabyte.
    EXPECT_LT(db.grid.byteSize(), size_t{1} << 20);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 1L << 20) << "peak KiB"; // under 1 GiB
}

TEST(ManyPlaces, GridLookups) {
    const search::ArmorialDb& db = *ManyPlaces().db;
    const size_t c0 = sqrfixture::FixtureDb().countries.size();
    const size_t r0 = sqrfixture::FixtureDb().regions.size();
    using G = search::CountryRegionGrid;
    struct Lookup {
        size_t country, region;
        int cell;
    };
    const std::vector<Lookup> lookups = {
        {0, 0, G::kSelected},            // France, Bretagne
        {1, 2, G::kSelected},            // Belgique, Flandre
        {2, 2, G::kOutside},             // Espagne, Flandre
        {0, r0, G::kOutside},            // France, an added region
        {c0 + 5, r0 + 5, G::kSelected},  // an added region in its own country
        {c0 + 36, r0 + 5, G::kSelected}, // ... and in country 7 * 5 + 1
        {c0 + 6, r0 + 5, G::kOutside},   // ... and nowhere else
        {c0 + kAdded - 1, r0 + kAdded - 1, G::kSelected},
        {c0 + 19994, r0 + kAdded - 1, G::kSelected}, // 7 * 19999 + 1 mod 20000
        {c0 + kAdded - 1, 0, G::kOutside},
    };
    for (const auto& l : lookups) {
        EXPECT_EQ(db.grid.cell(l.country, l.region), l.cell) << l.country << " " << l.region;
    }
    EXPECT_EQ(db.regions[r0 + 5].countryNames, (std::vector<std::string>{"Pays5", "Pays36"}));
}

TEST(ManyPlaces, PlaceSearchFindsWhatTheFixtureFinds) {
    const search::ArmorialDb& db = *ManyPlaces().db;
    search::SearchCriteria c = search::SearchCriteria::Initial(db);
    c.blazonText = "azur";
    c.placesOn = true;
    c.grid.setAll(false);
    c.grid.setRegion(0, true); // Bretagne
    c.grid.setRegion(db.regions.size() - 1, true);
    // Espagne has no region, so it always counts.
    EXPECT_EQ(search::ActiveCodes(c.grid, db), (std::vector<std::string>{"BR", "ES", addedCode(kAdded - 1)}));
    const auto outcome = search::ValidateAndSearch(db, c);
    EXPECT_EQ(outcome.search.results, (search::FamilySet{0, 3})); // Aubert, Cadoudal
}

} // namespace
