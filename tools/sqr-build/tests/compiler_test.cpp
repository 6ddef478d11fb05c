/*
 * Tests the armorial compiler end to end. The description coder is checked on its own. The fixture
 * source is compiled in memory through sqrfixture, loaded back with search::LoadArmorialDb and
 * checked field by field. Other tests swap one source file from FixtureSourceFiles at a time, to
 * check that a lone CR ends a row and that each inconsistency makes Compile throw a
 * std::runtime_error naming it. The last test runs the sqr-build binary through the shell and
 * compares its output folder with the bytes compiled in memory.
 */
#include "common/testing/temp_folder.h"
#include "search/db/armorial_db_loader.h"
#include "search/db/fixed_tables.h"
#include "tools/sqr-build/description_coder.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using search::TermCodeText;
using sqrfixture::cp;

// Each expected string is the codes of the recognised terms joined in reading order: "D'azur à
// trois fleurs de lys d'or" gives 02 for azur, N3 for trois, 03 for fleurs de lys and 01 for or.
TEST(DescriptionCoder, ReadsExpressionsStopWordsAndCounts) {
    sqrbuild::DescriptionCoder coder;
    coder.addTerm("or", search::MakeTermCode("01"));
    coder.addTerm("azur", search::MakeTermCode("02"));
    // Singular and plural are added as two entries with one code, so either spelling codes to 03.
    coder.addTerm("fleur de lys", search::MakeTermCode("03"));
    coder.addTerm("fleurs de lys", search::MakeTermCode("03"));
    // The lone "fleur" has a code of its own, so the cases show "fleur de lys" winning over it and
    // a bare "fleur" still coding as 04.
    coder.addTerm("fleur", search::MakeTermCode("04"));
    coder.addTerm("en chef", search::MakeTermCode("05"));
    coder.addTerm("chef", search::MakeTermCode("06"));
    coder.addTerm("de l'un en l'autre", search::MakeTermCode("07"));
    // Count words spelt in letters and in digits share the code N3, so "trois" and "3" code alike.
    coder.addCountWord("trois", search::MakeTermCode("N3"));
    coder.addCountWord("3", search::MakeTermCode("N3"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"D'azur à trois fleurs de lys d'or", "02N30301"},
        {"D’AZUR à 3 fleurs de lys d'or", "02N30301"}, // typographic apostrophe, capitals
        {"une fleur en chef", "0405"},                 // longest expression wins over "chef"
        {"au chef d'or", "0601"},
        {"trois licornes fleur", "04"}, // an unknown word breaks the count
        {"trois de fleur", "N304"},     // stop words are set aside
        {"un chef", "06"},              // "un" stays a stop word
        {"de l'un en l'autre", "07"},   // an expression made of stop words
        {"", ""},
    };
    for (const auto& [text, coded] : cases) {
        EXPECT_EQ(coder.code(cp(text)), coded) << text;
    }
}

// Compiling twice must give equal maps of file name to bytes, so nothing written may depend on the
// run.
TEST(Compiler, SameSourceSameBytes) {
    EXPECT_EQ(sqrfixture::CompileFixture(), sqrfixture::CompileFixture());
}

TEST(Compiler, FilesHoldTheLayoutTheLoaderReads) {
    const auto files = sqrfixture::CompileFixture();
    // Seventeen names, the same count the compiled-bytes test pins for this fixture.
    for (const char* name :
         {"nSQR104", "nSQR107", "SQR102", "nSQR103", "SQR105", "SQR106", "SQR108", "SQR109", "SQR110",
          "nSQR111", "SQR112", "nSQR114", "SQR115", "SQR117", "SQR118", "SQR119", "oBLcombl1.txt"}) {
        EXPECT_TRUE(files.count(name)) << name;
    }
    // 3 × 17576 prefix entries after the ignored first line.
    const std::string& main = files.at("nSQR104");
    // The first line is the file's own name ended by CR LF: 6 characters plus 2 make the 8
    // compared.
    EXPECT_EQ(main.substr(0, 8), "SQR104\r\n");
    // MemoryFetch serves the compiled map to the loader, so every check below goes through the
    // loader's parsing of the bytes.
    const auto db = search::LoadArmorialDb(sqrfixture::MemoryFetch(files)).db;
    EXPECT_EQ(db->familyCount(), 12u);
    EXPECT_EQ(db->familyNameIndex.numbers.size(), static_cast<size_t>(search::kPrefixEntries));
    EXPECT_EQ(db->tinctureCodes.size(), 7u); // or argent azur gueules sable sinople, au naturel
    ASSERT_EQ(db->armorials.size(), 2u);
    EXPECT_EQ(db->armorials[0].author, "Albert"); // sorted by author
    // The row label carries the armorial's family count, here 5.
    EXPECT_EQ(sqrfixture::u8(db->armorialRows[0].label), "Nobiliaire - supplément - (5 familles)");
    // Both armorials get a volume key: BB02 for a volume of the work with volumes, and AA00 for
    // AA, whose families all have volume '0'.
    EXPECT_EQ(db->volumeKeys.count("BB02"), 1u);
    EXPECT_EQ(db->volumeKeys.count("AA00"), 1u);
    EXPECT_EQ(sqrfixture::u8(db->volumeLabels(db->volumeKeys.at("BB02"))->longLabel),
              "Nobiliaire - Albert - Tome II");
    // The loaded class name keeps a leading digit before the word, as "0oiseaux" shows.
    EXPECT_EQ(db->countWords.size(), 3u);
    EXPECT_EQ(db->classes.size(), 2u);
    EXPECT_EQ(db->classes[0].name, "0oiseaux");
    // France holds Bretagne, Normandie and Flandre; Belgique holds Flandre; Espagne none.
    EXPECT_EQ(db->grid, search::CountryRegionGrid(3, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
    // Family names sorted, with their words and codes.
    EXPECT_EQ(db->names[0], "Aubert");
    // With 12 families sorted, Lemoine comes last at index 11, and name words are stored in
    // capitals.
    EXPECT_EQ(db->names[11], "Lemoine");
    EXPECT_EQ(db->nameWords.words.front(), "AUBERT");
}

// Lines end at CR LF, LF or CR alone in the source as in the server files, so
// a CR inside a cell starts a new row and no compiled record ever holds one.
TEST(Compiler, ALoneCarriageReturnInASourceEndsItsRow) {
    auto files = sqrfixture::FixtureSourceFiles();
    for (auto& [name, text] : files) {
        if (name == "familles.tsv") {
            const size_t at = text.find("Famille de Bretagne");
            ASSERT_NE(at, std::string::npos);
            // The 19 characters of "Famille de Bretagne" become a comment "Famille" ended by a
            // lone CR, then a whole row for Zorn whose comment is "de Bretagne". The fixture's 12
            // families become 13.
            text.replace(at, 19, "Famille\rAA\t0\tZorn\t\t\t\t\t\tde Bretagne");
        }
    }
    const auto compiled = sqrfixture::Compile(files);
    for (const auto& [name, bytes] : compiled) {
        // Every CR in every compiled file must be followed by LF, so a CR from inside a source
        // cell cannot reach a record.
        for (size_t i = bytes.find('\r'); i != std::string::npos; i = bytes.find('\r', i + 1)) {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << name << " at " << i;
        }
    }
    const auto db = search::LoadArmorialDb(sqrfixture::MemoryFetch(compiled)).db;
    // Zorn sorts after every fixture name, so it lands at the last index, 12.
    ASSERT_EQ(db->familyCount(), 13u);
    EXPECT_EQ(db->names[12], "Zorn");
}

// One source file replaced whole by `text`, and a fragment that must appear in the error.
struct BadSource {
    const char* what;
    const char* file;
    const char* text;
    const char* message; // part of the error
};

TEST(Compiler, RefusesInconsistentSources) {
    const std::vector<BadSource> cases = {
        {"unknown armorial", "familles.tsv",
         "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\nZZ\t0\tX\t\t\t\t\t\t"
         "\n",
         "armorial « ZZ » inconnu"},
        {"volume of a work without volumes", "familles.tsv",
         "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\nAA\tA\tX\t\t\t\t\t\t"
         "\n",
         "volume « A »"},
        {"volume beyond the work's volumes", "familles.tsv",
         "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\nBB\tC\tX\t\t\t\t\t\t"
         "\n",
         "volume « C »"},
        {"unknown place", "familles.tsv",
         "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\nAA\t0\tX\t\t\t\t\tXX\t"
         "\n",
         "lieu « XX » inconnu"},
        {"dollar in a blazon", "familles.tsv",
         "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\nAA\t0\tX\tor "
         "$\t\t\t\t\t\n",
         "réservé"},
        {"abbreviation already in a text", "familles.tsv",
         "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\nAA\t0\tX\tor "
         "#z\t\t\t\t\t\n",
         "abréviation"},
        {"unknown class word", "classes.tsv", "classe\tmots\nbêtes\tlicorne\n", "licorne"},
        {"missing column", "nombres.tsv", "valeur\n2\n", "colonne « mot »"},
        {"not UTF-8", "nombres.tsv", "valeur\tmot\n2\td\xFF\n", "UTF-8"},
        {"line counted after a lone CR", "nombres.tsv", "valeur\tmot\r2\td\xFF\n", "nombres.tsv, ligne 2"},
        {"term twice", "termes.tsv", "terme\tpremier_niveau\tliste\nor\t0\t1\nor|d'or\t0\t0\n", "deux fois"},
    };
    for (const auto& c : cases) {
        auto files = sqrfixture::FixtureSourceFiles();
        for (auto& [name, text] : files) {
            if (name == c.file) {
                text = c.text;
            }
        }
        // Compile reports a refused source by throwing, so returning at all counts as a failure.
        try {
            sqrfixture::Compile(files);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// The tool writes the same bytes as the library, each file under its name.
TEST(Compiler, ToolWritesTheServerFiles) {
    const common::TempFolder folder("sqr-build-test");
    const auto& root = folder.path();
    std::filesystem::create_directories(root / "src");
    for (const auto& [name, text] : sqrfixture::FixtureSourceFiles()) {
        std::ofstream(root / "src" / name, std::ios::binary) << text;
    }
    // The two folders are passed in single quotes, so spaces in the temporary path stay inside one
    // argument.
    const std::string command =
        std::string(SQR_BUILD_PATH) + " '" + (root / "src").string() + "' '" + (root / "out").string() + "'";
    // std::system gives 0 only when the tool exits with 0, which main does after writing every
    // file.
    ASSERT_EQ(std::system(command.c_str()), 0);
    // A file the tool did not write reads as empty and fails the comparison under its name.
    for (const auto& [name, bytes] : sqrfixture::CompileFixture()) {
        std::ifstream in(root / "out" / name, std::ios::binary);
        std::stringstream written;
        written << in.rdbuf();
        EXPECT_EQ(written.str(), bytes) << name;
    }
    // A source folder that does not exist must make the tool exit non-zero; its message on stderr
    // is thrown away.
    EXPECT_NE(std::system((std::string(SQR_BUILD_PATH) + " /nonexistent-folder '" + (root / "x").string() +
                           "' 2>/dev/null")
                              .c_str()),
              0);
}

} // namespace
