#include "common/lang/lang_tsv.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

// The header and row 0 both end with a bare LF, the only line end that is accepted.
const std::string kHeader = std::string(kLangTsvHeader) + "\n";
const std::string kRow0 = "0\tA\tB\tC\tD\tE\tF\tG\tH\n";

} // namespace

TEST(LangTsv, BuildsTheResourceBytes) {
    // UTF-8 letters become single Windows-1252 bytes, and six empty cells give seven separators in
    // a row.
    const auto result = LangTsvToResource(kHeader + kRow0 + "1\t\u00e9t\u00e9\t\t\t\t\t\t\t\u2014\n", 2);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.resource, "A\xA4"
                               "B\xA4"
                               "C\xA4"
                               "D\xA4"
                               "E\xA4"
                               "F\xA4"
                               "G\xA4"
                               "H\r\n"
                               "\xE9t\xE9\xA4\xA4\xA4\xA4\xA4\xA4\xA4\x97\r\n");
}

TEST(LangTsv, ALastRowWithoutLineBreakIsAccepted) {
    // A last row with no LF still gets CR LF in the resource.
    const auto result = LangTsvToResource(kHeader + "0\tA\tB\tC\tD\tE\tF\tG\tH", 1);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.resource.substr(result.resource.size() - 3), "H\r\n");
}

TEST(LangTsv, RefusesEveryFaultWithItsLine) {
    struct Case {
        std::string text;
        int entries;
        std::string message; // a part of the expected error
    };
    // Each case pairs a faulty text with part of its message. The faults are a short header, an
    // empty text, a CR LF end, seven or nine cells, and a skipped, missing or repeated entry
    // number. Then come a trailing blank line, characters that Windows-1252 lacks, the separator
    // itself, a control byte, and a byte that is not UTF-8.
    const std::vector<Case> cases = {
        {"entry\tfr\ten\n" + kRow0, 1, "ligne 1 : l'en-tête"},
        {"", 0, "ligne 1"},
        {kHeader + "0\tA\tB\tC\tD\tE\tF\tG\tH\r\n", 1, "ligne 2 : fin de ligne CR LF"},
        {kHeader + "0\tA\tB\tC\tD\tE\tF\tG\n", 1, "ligne 2 : entrée 0 : 7 cellules au lieu de 8"},
        {kHeader + "0\tA\tB\tC\tD\tE\tF\tG\tH\tI\n", 1, "9 cellules au lieu de 8"},
        {kHeader + kRow0 + "2\tA\tB\tC\tD\tE\tF\tG\tH\n", 2, "ligne 3 : numéro d'entrée « 2 » au lieu de 1"},
        {kHeader + kRow0, 2, "1 entrées au lieu de 2"},
        {kHeader + kRow0 + kRow0, 1, "ligne 3 : numéro d'entrée « 0 » au lieu de 1"},
        {kHeader + kRow0 + "\n", 1, "ligne 3"},
        {kHeader + "0\tA\tB\tC\tD\tE\tF\tG\t\u0151\n", 1,
         "colonne br : caractère absent de Windows-1252 : « \u0151 »"},
        {kHeader + "0\tA\u2192\tB\tC\tD\tE\tF\tG\tH\n", 1, "colonne fr : caractère absent de Windows-1252"},
        {kHeader + "0\tA\tB\u00a4\tC\tD\tE\tF\tG\tH\n", 1, "colonne en : le séparateur « ¤ »"},
        {kHeader + "0\tA\tB\tC\x01\tD\tE\tF\tG\tH\n", 1, "colonne it : caractère de contrôle 1"},
        {kHeader + "0\tA\tB\tC\tD\xff\tE\tF\tG\tH\n", 1, "colonne de : caractère absent"},
    };
    for (const auto& c : cases) {
        const auto result = LangTsvToResource(c.text, c.entries);
        EXPECT_FALSE(result.ok) << c.text;
        // Messages are matched by substring, so the rest of the wording may change.
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << result.error << "\nexpected: " << c.message;
    }
}
