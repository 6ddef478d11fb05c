/*
 * Tests the database layer, building each input in memory and checking the results against worked
 * values. Encoded inputs are made with the same helpers the code decodes with. The loader tests
 * pass a lambda as the fetch; by path, it returns chosen bytes, reported failures or thrown
 * exceptions, and the tests check which files the load names as failed and what it still reads.
 */
#include "common/cp1252.h"
#include "common/swap_alphabet.h"
#include "search/db/armorial_db_loader.h"
#include "search/db/base129.h"
#include "search/db/blazon_texts.h"
#include "search/db/fixed_tables.h"
#include "search/db/prefix_index.h"
#include "search/db/record_parsers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

// The test literals are UTF-8, and this gives their Windows-1252 bytes, the encoding that every
// table and parser works in.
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
    // Digits run most significant first: "010" is 1 × 129 = 129, and three top digits of 128 give
    // 129³ − 1 = 2146688, the largest value the round trip below checks.
    EXPECT_EQ(search::Decode129("010"), 129u);
    EXPECT_EQ(search::Decode129(cp("ððð")), 129u * 129u * 129u - 1);
    // A character outside the alphabet counts as 0.
    EXPECT_EQ(search::Decode129("1A1"), 129u * 129u + 1);
    for (const std::uint64_t n : {0ull, 1ull, 128ull, 129ull, 9999ull, 2146688ull}) {
        EXPECT_EQ(search::Decode129(search::Encode129(n, 3)), n);
    }
}

TEST(Base129, PostingsAreSortedUniqueAndBounded) {
    // The input is out of order, with one duplicate, one value past the bound of 100 and a
    // trailing single digit. Only 2 and 5 come back, sorted and once each.
    const std::string postings = search::Encode129(5, 3) + search::Encode129(2, 3) + search::Encode129(5, 3) +
                                 search::Encode129(900, 3) + "0";
    EXPECT_EQ(search::DecodePostings(postings, 100), (std::vector<search::FamilyNumber>{2, 5}));
}

TEST(FixedTables, CaseFoldingAndWords) {
    EXPECT_EQ(search::FoldedCapitals(cp("Élément çà")), "ELEMENT CA");
    EXPECT_EQ(search::ToSmall(cp("ÉCARTELÉ")), cp("écartelé"));
    EXPECT_EQ(search::FoldAccents(cp("ÿÝ")), "YY");
    // Stop words are matched in small letters: "à" is one, and "or" is not.
    EXPECT_TRUE(search::IsStopWord(cp("à")));
    EXPECT_TRUE(search::IsStopWord("chacune"));
    EXPECT_FALSE(search::IsStopWord("or"));
    EXPECT_TRUE(search::IsSeparator('?'));
    // "?" is a separator except in the wildcard set.
    EXPECT_FALSE(search::IsWildcardSeparator('?'));
    EXPECT_FALSE(search::IsSeparator('-'));
}

TEST(PrefixLookup, RangesOfTheThreeLetterIndex) {
    // The heads are ABB, ALA, ALB, BER, BER, DUB and DUR. "al" maps to entry ALA, whose range is
    // position 1 alone, and "bért" folds to BERT and scans the two BER words.
    const std::vector<std::string> words = {"ABBE",   "ALAIN",  "ALBERT", "BERNARD",
                                            "BERTIN", "DUBOIS", "DURAND"};
    const auto index = search::BuildPrefixIndex(words);
    EXPECT_EQ(search::PrefixLookup("al", index, words), 1);
    EXPECT_EQ(search::PrefixLookup("alb", index, words), 2);
    EXPECT_EQ(search::PrefixLookup(cp("bért"), index, words), 4);
    EXPECT_EQ(search::PrefixLookup("dur", index, words), 6);
    // Entry ALZ has an empty range, so only BERNARD, just after it, is tried.
    EXPECT_EQ(search::PrefixLookup("alz", index, words), -1);
    // One letter: the start of its range, even with no "CAA" words.
    EXPECT_EQ(search::PrefixLookup("d", index, words), 5);
    EXPECT_EQ(search::PrefixLookup("c", index, words), 5);
    // Z's range starts at 7, past the end of the list.
    EXPECT_EQ(search::PrefixLookup("z", index, words), -1);
    // Without an index the list is scanned.
    EXPECT_EQ(search::PrefixLookup("dub", search::PrefixIndex{}, words), 5);
    // The words must already be folded, and the first match in list order wins.
    EXPECT_EQ(search::PlainListLookup("be", {"ABBE", "BERNARD"}), 1);
}

TEST(RecordParsers, ArmorialRecords) {
    // The bytes before "¤Z" are ignored, and the empty "¤C" field gives an empty string.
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
    // This is too short to hold a 2-byte code after the marker.
    EXPECT_FALSE(search::ParseArmorialRecord(cp("¤ZA")));
}

TEST(RecordParsers, SmallRecords) {
    const auto count = search::ParseCountWord("N303trois");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->value, "3");
    EXPECT_EQ(count->word, "trois");
    // Under 4 bytes, so no value is read.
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
    // The "x" piece is too short to be an item, so there are only two entries, numbered 1 and 2.
    const auto cls = search::ParseWordClass(cp("oiseaux¤01aigle§02merlette§x§"), 3);
    EXPECT_EQ(cls.name, "0oiseaux");
    ASSERT_EQ(cls.entries.size(), 2u);
    EXPECT_EQ(cls.entries[1].itemNumber, 2);
    EXPECT_EQ(cls.entries[1].word, "merlette");
    // The final "$" ends Belgique, and the name Flandre is not a country.
    const auto region = search::ParseRegion("FLFlandre$France$Belgique$");
    ASSERT_TRUE(region);
    EXPECT_EQ(region->countryNames, (std::vector<std::string>{"France", "Belgique"}));
}

// Family 9999 is line 9999 of part 1, family 10000 line 0 of part 2 (fetched on demand).
TEST(BlazonTexts, PartsOfTenThousandFamilies) {
    std::string part1, part2;
    // Lines are written encoded with SwapAlphabet, and fetch returns them decoded.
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
    // Part 1 was stored up front, so reading its last family fetches nothing.
    EXPECT_EQ(store.fetch(9999), "texte 9999");
    EXPECT_EQ(fetches, 0);
    // Reading part 2 fetches its file by path, and the "#o" abbreviation passed to reset comes
    // back expanded in the text.
    EXPECT_EQ(store.fetch(10000), "d'orx$Devise");
    EXPECT_EQ(store.fetch(10001), "");
    // Part 2 has one line, so 10001 is empty, and the part was not fetched again.
    EXPECT_EQ(fetches, 1);
    // The fetch of part 3 fails, which gives an empty text.
    EXPECT_EQ(store.fetch(20000), "");
    // Only the first "$" splits.
    EXPECT_EQ(search::SplitBlazonText("a$b$c"), (std::pair<std::string, std::string>{"a", "b$c"}));
}

TEST(BlazonTexts, ReadFromSeveralThreadsAtOnce) {
    // Three parts of 10000 lines fetched on first use by four readers at once:
    // each reader gets every line right, whichever thread fetched the part.
    std::vector<std::string> parts(3);
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 10000; ++i) {
            parts[p] +=
                common::SwapAlphabet("t" + std::to_string(p * 10000 + i), common::SwapDirection::Encode) +
                "\r\n";
        }
    }
    std::atomic<int> fetches{0};
    search::BlazonTextStore store;
    store.reset(
        [&](const std::string& path) -> std::optional<std::string> {
            ++fetches;
            for (int p = 0; p < 3; ++p) {
                if (path == std::string(search::kBasesFolder) + search::TextPartFileName(p + 1)) {
                    return parts[p];
                }
            }
            return std::nullopt;
        },
        {});
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&, r] {
            // Readers start at 0 to 3 and step by 7, so their families interleave across all three
            // parts.
            for (std::uint32_t f = static_cast<std::uint32_t>(r); f < 30000; f += 7) {
                if (store.fetch(f) != "t" + std::to_string(f)) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& t : readers) {
        t.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    // There is at least one fetch per part, and at most 12, three parts times four readers, so
    // readers racing on a part may each fetch it.
    EXPECT_GE(fetches.load(), 3);
    EXPECT_LE(fetches.load(), 12);
}

TEST(Loader, MissingFilesGiveEmptyTablesAndProgressReachesThirty) {
    int steps = 0;
    const std::set<int> stepEntries = {search::kLoadStepSplit, search::kLoadStepArmorials,
                                       search::kLoadStepIndexes, search::kLoadStepTables,
                                       search::kLoadStepLists};
    // No file can be fetched, so every table is empty, and each progress call must name one of the
    // five step entries.
    const auto load = search::LoadArmorialDb([](const std::string&) { return std::nullopt; },
                                             [&](int entry) {
                                                 ++steps;
                                                 EXPECT_TRUE(stepEntries.count(entry)) << entry;
                                             });
    const auto& db = load.db;
    // An empty database gives an empty blazon text.
    EXPECT_EQ(db->familyCount(), 0u);
    EXPECT_TRUE(db->armorials.empty());
    EXPECT_EQ(db->FetchBlazonText(0), "");
    EXPECT_GE(steps, 29);
    // Every file the load fetches is named once, in load order.
    std::vector<std::string> named;
    for (const auto& failure : load.failures) {
        named.push_back(failure.file);
    }
    EXPECT_EQ(named,
              (std::vector<std::string>{"nSQR104", "nSQR107", "SQR110", "SQR105", "SQR102", "nSQR103",
                                        "oBLcombl1.txt", "SQR106", "SQR108", "SQR109", "SQR117", "SQR118",
                                        "SQR119", "nSQR111", "SQR112", "nSQR114", "SQR115"}));
}

// One file goes wrong in each case; the load goes on, names that file alone
// and says why.
TEST(Loader, AFileThatCannotBeReadIsNamedWithItsReason) {
    struct Case {
        const char* file;
        std::function<search::Fetched()> fetch;
        std::string message;
    };
    // Countries sharing one name, listed by every region: 2100 x 2000 links,
    // past the bound.
    std::string crowded;
    // 2100 countries named X and 2000 regions that each list X link every pair: 4,200,000 links,
    // above 4194304.
    for (int c = 0; c < 2100; ++c) {
        crowded += "PYxxX\r\n";
    }
    for (int r = 0; r < 2000; ++r) {
        crowded += "RGyyY$X$\r\n";
    }
    const std::vector<Case> cases = {
        {"nSQR107", [] { return search::Fetched(std::nullopt); },
         "Impossible de lire nSQR107 : fichier introuvable ou inaccessible"},
        {"SQR102", [] { return search::Fetched::Failure(cp("le serveur a répondu 404")); },
         cp("Impossible de lire SQR102 : le serveur a répondu 404")},
        {"nSQR103", []() -> search::Fetched { throw std::runtime_error("connexion"); },
         cp("Impossible de lire nSQR103 : erreur de téléchargement")},
        {"SQR106", []() -> search::Fetched { throw std::bad_alloc(); },
         cp("Impossible de lire SQR106 : mémoire insuffisante")},
        {"nSQR107", [&] { return search::Fetched(crowded); },
         cp("Impossible de lire nSQR107 : plus de 4194304 liens entre pays et régions")},
        {"nSQR104", [] { return search::Fetched(std::string("<html>\r\n<body>Erreur</body>\r\n")); },
         cp("Impossible de lire nSQR104 : aucun enregistrement reconnu (fichier endommagé)")},
        {"nSQR107", [] { return search::Fetched(std::string("\x01\x02\x03")); },
         cp("Impossible de lire nSQR107 : aucun enregistrement reconnu (fichier endommagé)")},
    };
    for (const auto& c : cases) {
        const auto load = search::LoadArmorialDb([&](const std::string& path) -> search::Fetched {
            if (path == std::string(search::kBasesFolder) + c.file) {
                return c.fetch();
            }
            // The two record files hold a record of a kind the load reads.
            if (path.ends_with("nSQR104") || path.ends_with("nSQR107")) {
                return std::string("AA0\r\nNB1\r\nPY01X\r\n");
            }
            return std::string("AA0\r\n");
        });
        // Exactly one failure, named after the file under test, whether the fetch returned
        // nothing, reported an error or threw. The family count comes from SQR102's single line
        // unless SQR102 is the failing file.
        ASSERT_EQ(load.failures.size(), 1u) << c.file;
        EXPECT_EQ(load.failures[0].file, c.file);
        EXPECT_EQ(search::LoadFailureText(load.failures[0]), c.message);
        // The other files were read.
        EXPECT_EQ(load.db->familyCount(), std::string(c.file) == "SQR102" ? 0u : 1u) << c.file;
    }
    const auto crowdedLoad = search::LoadArmorialDb([&](const std::string& path) -> search::Fetched {
        return path == std::string(search::kBasesFolder) + "nSQR107" ? crowded : std::string();
    });
    // Even when nSQR107 fails for too many links, the grid keeps links up to the bound.
    EXPECT_EQ(crowdedLoad.db->grid.linkCount(), search::kMaxCountryRegionLinks);
}

TEST(Loader, FolderFetchSaysWhyAFileIsMissing) {
    const auto fetch =
        search::FileSystemFetch(std::filesystem::temp_directory_path() / "no-such-server-tree");
    // A missing file under the folder reports "fichier introuvable", and a path that climbs out
    // with ".." yields no bytes.
    EXPECT_EQ(fetch("integral/squaero/bases/nSQR104").error, "fichier introuvable");
    EXPECT_FALSE(fetch("../etc/passwd").bytes);
}

TEST(CountryRegionGrid, CellsFollowTheirCountryAndRegion) {
    // Regions 0 and 1 in country 0, region 1 also in country 1, country 2 alone;
    // pairs repeat and come out of order, one is out of range.
    search::CountryRegionGrid grid(3, 2, {{1, 1}, {0, 1}, {0, 0}, {0, 1}, {5, 0}});
    using G = search::CountryRegionGrid;
    const auto cells = [&] {
        std::vector<std::vector<int>> rows(3, std::vector<int>(2));
        for (size_t c = 0; c < 3; ++c) {
            for (size_t r = 0; r < 2; ++r) {
                rows[c][r] = grid.cell(c, r);
            }
        }
        return rows;
    };
    const int S = G::kSelected, N = G::kNotSelected, O = G::kOutside;
    // The repeated pair counts once and country 5 is dropped, which leaves 3 links, all selected
    // at first. Unlinked cells read kOutside, as do indexes past the grid.
    EXPECT_EQ(grid.linkCount(), 3u);
    EXPECT_EQ(cells(), (std::vector<std::vector<int>>{{S, S}, {O, S}, {O, O}}));
    EXPECT_EQ(grid.cell(3, 0), O);
    EXPECT_EQ(grid.cell(0, 2), O);
    grid.setAll(false);
    EXPECT_FALSE(grid.anySelected());
    grid.setRegion(1, true); // both countries holding region 1
    EXPECT_EQ(cells(), (std::vector<std::vector<int>>{{N, S}, {O, S}, {O, O}}));
    grid.setRegion(1, false);
    grid.setCountry(0, true); // region 1 selected in country 0 only
    EXPECT_EQ(cells(), (std::vector<std::vector<int>>{{S, S}, {O, N}, {O, O}}));
    // Indexes past the grid change nothing, so country 0's selection survives.
    grid.setCountry(9, false);
    grid.setRegion(9, false);
    EXPECT_TRUE(grid.anySelected());
}

TEST(Loader, MalformedLinesAreSkipped) {
    // Lines too short for their fields, a header line and an unknown kind are each skipped without
    // stopping the load.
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
    // SQR102's three lines make three families. Per-family files that are shorter read as empty
    // strings past their end, and SQR106's unended "0" still counts as a line.
    EXPECT_EQ(db->familyCount(), 3u);
    EXPECT_EQ(db->familyArmorial(0), -1);
    EXPECT_EQ(db->codedBlazons[0], "0");
    EXPECT_EQ(db->codedBlazons[2], "");
    EXPECT_EQ(db->names[1], "");
}

} // namespace
