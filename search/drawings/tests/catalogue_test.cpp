// The catalogue files: read back as written, hostile texts refused with a
// French reason, a missing file leaving its part empty, and the writer's
// coded descriptions found again by the search.
#include "fixture_catalogue.h"

#include "search/drawings/catalogue_writer.h"
#include "search/drawings/drawing_search.h"

#include <gtest/gtest.h>

#include <map>

using namespace search;

TEST(DrawingCatalogue, ReadsTheThreeFiles) {
    const DrawingCatalogue c = drawings_fixture::Catalogue();
    // Drawing 3 has an empty codes field, which the search never matches.
    ASSERT_EQ(c.drawings.size(), 12u);
    EXPECT_EQ(c.drawings[0].key, "R010000000001");
    EXPECT_EQ(c.drawings[0].name, "Rohan");
    EXPECT_EQ(c.drawings[0].comment, "vicomte");
    EXPECT_EQ(c.drawings[0].blazon, "D'azur plain");
    EXPECT_EQ(c.drawings[0].codes, "AD");
    EXPECT_EQ(c.drawings[3].codes, "");
    EXPECT_EQ(c.wordList, (std::vector<std::string>{"croix",
                                                    "\xE9"
                                                    "cartel\xE9",
                                                    "gueules"}));
    ASSERT_NE(c.codeOf("MACLE"), nullptr);
    EXPECT_EQ(*c.codeOf("MACLE"), "AB");
    // codeOfWord is keyed in capitals, so a small-letter word is not found.
    EXPECT_EQ(c.codeOf("macle"), nullptr); // looked up in capitals
}

TEST(DrawingCatalogue, HostileTextsAreRefusedWithTheirReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    const Case blazons[] = {
        {"R010000000001Rohan\xA4\xA4\xA4"
         "AA\r\nR0100\r\n",
         "blasons.txt, ligne 2 : cl\xE9 du dessin incompl\xE8te"},
        {"R010000000001Rohan\xA4vicomte\r\n",
         "blasons.txt, ligne 1 : nom, commentaire, blason et codes attendus"},
        {std::string(kMaxCatalogueFileBytes + 1, 'A'), "blasons.txt : fichier trop volumineux"},
    };
    for (const Case& c : blazons) {
        std::string error;
        EXPECT_FALSE(ParseBlazonsFile(c.text, error));
        // rfind(reason, 0) == 0 checks that the error starts with the reason. The size message
        // goes on with the text's length.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(ParseWordCodesFile("AAGUEULES\r\nAB\r\n", error));
    EXPECT_EQ(error, "codesmots.txt, ligne 2 : un code de 2 caract\xE8res suivi d'un mot attendu");
    EXPECT_FALSE(ParseWordListFile(std::string(kMaxCatalogueFileBytes + 1, '\n'), error));
    // Empty lines and a last line without its break are fine.
    const auto codes = ParseWordCodesFile("\r\nAAGUEULES\r\n\r\nABOR", error);
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->size(), 2u);
}

TEST(DrawingCatalogue, LoadsInOrderAndKeepsWhatItCouldRead) {
    // motslst.txt is absent, and codesmots.txt fails at its second line.
    std::map<std::string, std::string> server = {
        {"integral/squaero/dessins/blasons.txt", drawings_fixture::kBlazons},
        {"integral/squaero/dessins/codesmots.txt", "AAGUEULES\r\nA\r\n"}, // refused
    };
    std::vector<std::string> fetched;
    std::vector<int> steps;
    const auto fetch = [&](const std::string& path) -> common::Fetched {
        fetched.push_back(path);
        const auto it = server.find(path);
        return it == server.end() ? common::Fetched::Failure("fichier introuvable")
                                  : common::Fetched(it->second);
    };
    const DrawingCatalogueLoad load = LoadDrawingCatalogue(fetch, [&](int entry) { steps.push_back(entry); });
    EXPECT_EQ(steps, (std::vector<int>{262, 263}));
    EXPECT_EQ(fetched.back(), "integral/squaero/dessins/blasons.txt");
    EXPECT_EQ(load.catalogue.drawings.size(), 12u);
    EXPECT_TRUE(load.catalogue.wordList.empty());
    EXPECT_TRUE(load.catalogue.codeOfWord.empty());
    ASSERT_EQ(load.issues.size(), 2u);
    EXPECT_EQ(load.issues[0], "motslst.txt : fichier introuvable");
    EXPECT_EQ(load.issues[1].rfind("codesmots.txt, ligne 2", 0), 0u);
    // Without its dictionary the search knows no word.
    EXPECT_TRUE(SearchDrawings(load.catalogue, "gueules").empty());
}

TEST(CatalogueWriter, WrittenFilesAreFoundAgainByTheSearch) {
    const std::vector<CatalogueDrawing> drawings = {
        {"R010000000001", "Rohan", "vicomte de Rohan", "De gueules \xE0 neuf macles d'or, 3, 3 et 3"},
        {"R010000000002", "Tournemine", "",
         "\xC9"
         "cartel\xE9 d'or et d'azur"},
        {"R010000000003", "Chapitre", "", "D'azur \xE0 la croix d'or"},
    };
    std::string error;
    const auto files = WriteDrawingCatalogue(drawings, error);
    ASSERT_TRUE(files) << error;
    // Dictionary order, accents aside; the small words and numbers left out.
    EXPECT_EQ(files->wordCodes, "AAAZUR\r\nABCROIX\r\nAC\xC9"
                                "CARTEL\xC9\r\nADGUEULES\r\nAEMACLES\r\nAFNEUF\r\n"
                                "AGOR\r\n");
    EXPECT_EQ(files->wordList, "azur\r\ncroix\r\n\xE9"
                               "cartel\xE9\r\ngueules\r\nmacles\r\nneuf\r\nor\r\n");
    // The codes follow the blazon's words: GUEULES, NEUF, MACLES, OR.
    EXPECT_EQ(files->blazons.substr(0, files->blazons.find("\r\n")),
              "R010000000001Rohan\xA4vicomte de Rohan\xA4"
              "De gueules \xE0 neuf macles d'or, 3, 3 et 3\xA4"
              "ADAFAEAG");

    DrawingCatalogue c;
    c.drawings = *ParseBlazonsFile(files->blazons, error);
    c.wordList = *ParseWordListFile(files->wordList, error);
    c.codeOfWord = *ParseWordCodesFile(files->wordCodes, error);
    // "or" is coded AG, and every blazon holds it.
    EXPECT_EQ(SearchDrawings(c, "or"), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(SearchDrawings(c, "croix d'or"), (std::vector<std::size_t>{2}));
    EXPECT_EQ(SearchDrawings(c, "\xE9"
                                "cartel\xE9 azur"),
              (std::vector<std::size_t>{1}));
    // Stop words are not in the dictionary, so the query has no code.
    EXPECT_TRUE(SearchDrawings(c, "de la et").empty());
    for (const std::string& word : c.wordList) {
        // The listed small-letter word is put in capitals by the search before lookup.
        EXPECT_FALSE(SearchDrawings(c, word).empty()) << word; // every listed word finds a drawing
    }
}

TEST(CatalogueWriter, RefusesWhatTheFilesCannotHold) {
    // The cases are an 8-character key, a separator in the name, and a line break in the blazon.
    const std::vector<std::vector<CatalogueDrawing>> refused = {
        {{"R0100001", "Rohan", "", "De gueules"}},
        {{"R010000000001", "Ro\xA4han", "", "De gueules"}},
        {{"R010000000001", "Rohan", "", "De gueules\r\nD'or"}},
    };
    for (const auto& drawings : refused) {
        std::string error;
        EXPECT_FALSE(WriteDrawingCatalogue(drawings, error));
        EXPECT_FALSE(error.empty());
    }
}
