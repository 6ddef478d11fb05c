#include "common/cp1252.h"
#include "common/swap_alphabet.h"
#include "search/db/armorial_db_loader.h"
#include "search/db/base129.h"
#include "search/db/blazon_texts.h"
#include "search/db/fixed_tables.h"
#include "search/db/prefix_index.h"
#include "search/db/record_parsers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

std::string cp(const std::string& utf8) {
    return common::Utf8ToCp1252(utf8).value();
}

TEST(Base129, DigitsAndDecoding) {
    EXPECT_EQ(search::Base129DigitValue('0'), 0);
    EXPECT_EQ(search::Base129DigitValue('a'), 10);
    EXPECT_EQ(search::Base129DigitValue(static_cast<unsigned char>(cp("à")[0])), 36);
    EXPECT_EQ(search::Base129DigitValue('('), 64);
    EXPECT_EQ(search::Base129DigitValue('"'), 69);
    EXPECT_EQ(search::Base129DigitValue('`'), 95);
    EXPECT_EQ(search::Base129DigitValue('\\'), 97);
    EXPECT_EQ(search::Base129DigitValue(static_cast<unsigned char>(cp("ð")[0])), 128);
    EXPECT_EQ(search::Decode129("010"), 129u);
    EXPECT_EQ(search::Decode129(cp("ððð")), 129u * 129u * 129u - 1);
    // A character outside the alphabet counts as 0.
    EXPECT_EQ(search::Decode129("1A1"), 129u * 129u + 1);
    for (const std::uint64_t n : {0ull, 1ull, 128ull, 129ull, 9999ull, 2146688ull}) {
        EXPECT_EQ(search::Decode129(search::Encode129(n, 3)), n);
    }
}

TEST(Base129, PostingsAreSortedUniqueAndBounded) {
    const std::string postings = search::Encode129(5, 3) + search::Encode129(2, 3) + search::Encode129(5, 3) +
                                 search::Encode129(900, 3) + "0";
    EXPECT_EQ(search::DecodePostings(postings, 100), (std::vector<search::FamilyNumber>{2, 5}));
}

TEST(FixedTables, CaseFoldingAndWords) {
    EXPECT_EQ(search::FoldedCapitals(cp("Élément çà")), "ELEMENT CA");
    EXPECT_EQ(search::ToSmall(cp("ÉCARTELÉ")), cp("écartelé"));
    EXPECT_EQ(search::FoldAccents(cp("ÿÝ")), "YY");
    EXPECT_TRUE(search::IsStopWord(cp("à")));
    EXPECT_TRUE(search::IsStopWord("chacune"));
    EXPECT_FALSE(search::IsStopWord("or"));
    EXPECT_TRUE(search::IsSeparator('?'));
    EXPECT_FALSE(search::IsWildcardSeparator('?'));
    EXPECT_FALSE(search::IsSeparator('-'));
}

TEST(PrefixLookup, RangesOfTheThreeLetterIndex) {
    const std::vector<std::string> words = {"ABBE",   "ALAIN",  "ALBERT", "BERNARD",
                                            "BERTIN", "DUBOIS", "DURAND"};
    const auto index = search::BuildPrefixIndex(words);
    EXPECT_EQ(search::PrefixLookup("al", index, words), 1);
    EXPECT_EQ(search::PrefixLookup("alb", index, words), 2);
    EXPECT_EQ(search::PrefixLookup(cp("bért"), index, words), 4);
    EXPECT_EQ(search::PrefixLookup("dur", index, words), 6);
    EXPECT_EQ(search::PrefixLookup("alz", index, words), -1);
    // One letter: the start of its range, even with no "CAA" words.
    EXPECT_EQ(search::PrefixLookup("d", index, words), 5);
    EXPECT_EQ(search::PrefixLookup("c", index, words), 5);
    EXPECT_EQ(search::PrefixLookup("z", index, words), -1);
    // Without an index the list is scanned.
    EXPECT_EQ(search::PrefixLookup("dub", search::PrefixIndex{}, words), 5);
    EXPECT_EQ(search::PlainListLookup("be", {"ABBE", "BERNARD"}), 1);
}

TEST(RecordParsers, ArmorialRecords) {
    auto a = search::ParseArmorialRecord(cp("ignoréxx¤ZAB¤N12¤TTitre¤AAuteur¤C¤RRéf¤D2$Tome I$Tome II$"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->code, "AB");
    EXPECT_EQ(a->familyCount, "12");
    EXPECT_EQ(a->title, "Titre");
    EXPECT_EQ(a->author, "Auteur");
    EXPECT_EQ(a->complement, "");
    EXPECT_EQ(a->reference, cp("Réf"));
    EXPECT_EQ(a->volumeNames, (std::vector<std::string>{"Tome I", "Tome II"}));
    a = search::ParseArmorialRecord(cp("¤ZCD¤N3¤TT¤AA¤CC¤RR¤D0$"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->volumeNames.empty());
    EXPECT_FALSE(search::ParseArmorialRecord("no marker"));
    EXPECT_FALSE(search::ParseArmorialRecord(cp("¤ZA")));
}

TEST(RecordParsers, SmallRecords) {
    const auto count = search::ParseCountWord("N303trois");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->value, "3");
    EXPECT_EQ(count->word, "trois");
    EXPECT_FALSE(search::ParseCountWord("N3x"));
    const auto term = search::ParseCountedTerm("01fleur de lys$42");
    ASSERT_TRUE(term);
    EXPECT_EQ(term->text, "fleur de lys");
    EXPECT_EQ(term->count, 42);
    const auto two = search::ParseAbbreviation("2#od'or");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->abbreviation, "#o");
    EXPECT_EQ(two->expansion, "d'or");
    const auto one = search::ParseAbbreviation("1%de gueules");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->abbreviation, "%");
    const auto cls = search::ParseWordClass(cp("oiseaux¤01aigle§02merlette§x§"), 3);
    EXPECT_EQ(cls.name, "0oiseaux");
    ASSERT_EQ(cls.entries.size(), 2u);
    EXPECT_EQ(cls.entries[1].itemNumber, 2);
    EXPECT_EQ(cls.entries[1].word, "merlette");
    const auto region = search::ParseRegion("FLFlandre$France$Belgique$");
    ASSERT_TRUE(region);
    EXPECT_EQ(region->countryNames, (std::vector<std::string>{"France", "Belgique"}));
}

// Family 9999 is line 9999 of part 1, family 10000 line 0 of part 2 (fetched on demand).
TEST(BlazonTexts, PartsOfTenThousandFamilies) {
    std::string part1, part2;
    for (int i = 0; i < 10000; ++i) {
        part1 += common::SwapAlphabet("texte " + std::to_string(i), common::SwapDirection::Encode) + "\r\n";
    }
    part2 = common::SwapAlphabet("<#o>[x]$Devise", common::SwapDirection::Encode) + "\r\n";
    int fetches = 0;
    search::BlazonTextStore store;
    store.reset(
        [&](const std::string& path) -> std::optional<std::string> {
            ++fetches;
            if (path == std::string(search::kBasesFolder) + "oBLcombl2.txt") {
                return part2;
            }
            return std::nullopt;
        },
        {{"#o", "d'or"}});
    store.storePart(1, part1);
    EXPECT_EQ(store.fetch(9999), "texte 9999");
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(store.fetch(10000), "d'orx$Devise");
    EXPECT_EQ(store.fetch(10001), "");
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(store.fetch(20000), "");
    EXPECT_EQ(search::SplitBlazonText("a$b$c"), (std::pair<std::string, std::string>{"a", "b$c"}));
}

TEST(Loader, MissingFilesGiveEmptyTablesAndProgressReachesThirty) {
    int steps = 0;
    const std::set<int> stepEntries = {search::kLoadStepSplit, search::kLoadStepArmorials,
                                       search::kLoadStepIndexes, search::kLoadStepTables,
                                       search::kLoadStepLists};
    const auto db = search::LoadArmorialDb([](const std::string&) { return std::nullopt; },
                                           [&](int entry) {
                                               ++steps;
                                               EXPECT_TRUE(stepEntries.count(entry)) << entry;
                                           }).db;
    EXPECT_EQ(db->familyCount(), 0u);
    EXPECT_TRUE(db->armorials.empty());
    EXPECT_EQ(db->FetchBlazonText(0), "");
    EXPECT_GE(steps, 29);
}

TEST(Loader, MalformedLinesAreSkipped) {
    std::map<std::string, std::string> files = {
        {"nSQR104", "header\r\nX\r\nAF\r\nARbroken\r\nNB1\r\nTM\r\nRH0\r\nPA\r\nRM\r\nLS0\r\n"},
        {"nSQR107", "PC\r\nRG\r\nPY\r\nCX$$\r\nDM\r\n"},
        {"SQR102", "A\r\n\r\nAB0\r\n"},
        {"SQR106", "0"},
    };
    const auto db = search::LoadArmorialDb([&](const std::string& path) -> std::optional<std::string> {
        const auto it = files.find(path.substr(std::string(search::kBasesFolder).size()));
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }).db;
    EXPECT_EQ(db->familyCount(), 3u);
    EXPECT_EQ(db->familyArmorial(0), -1);
    EXPECT_EQ(db->codedBlazons[0], "0");
    EXPECT_EQ(db->codedBlazons[2], "");
    EXPECT_EQ(db->names[1], "");
}

} // namespace
