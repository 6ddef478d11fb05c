/*
 * Exercises the blazon, wildcard, crest-free class and validation code against the fixture
 * database. It checks count words, OR groups, associated groups, expressions, stop words, the
 * ten-group limit, active place codes and the criteria verdicts.
 */
#include "search/query/validation.h"
#include "search/query/word_parsers.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include <gtest/gtest.h>

namespace {

using sqrfixture::cp;
using sqrfixture::FixtureDb;

// The expected code text for a word, taken from the fixture's own dictionary so the tests
// hard-code no codes; the word goes through cp first.
std::string code(const char* word) {
    return search::TermCodeText(*FixtureDb().lookupTerm(cp(word)));
}

TEST(BlazonWords, CountWordsInLettersAndDigits) {
    // Letters, digits and capitals all attach the count word "trois" to "rose". That makes
    // expectedCodes 2: one code for the word and one for its count.
    for (const char* text : {"trois roses", "3 roses", "TROIS ROSES"}) {
        const auto t = search::ParseBlazonWords(text, FixtureDb(), false);
        ASSERT_EQ(t.words.size(), 1u) << text;
        EXPECT_EQ(t.words[0].code, code("rose"));
        EXPECT_EQ(t.words[0].countWord, "trois");
        EXPECT_FALSE(t.words[0].countCode.empty());
        EXPECT_EQ(t.expectedCodes, 2);
    }
    const auto alone = search::ParseBlazonWords("rose", FixtureDb(), false);
    ASSERT_EQ(alone.words.size(), 1u);
    EXPECT_TRUE(alone.words[0].countCode.empty());
}

TEST(BlazonWords, GroupsExpressionsAndStopWords) {
    // An OR group keeps only the alternatives found in the dictionary and puts nothing into the
    // plain words.
    auto t = search::ParseBlazonWords("(aigle vautour buse)", FixtureDb(), false);
    EXPECT_TRUE(t.words.empty());
    ASSERT_EQ(t.orGroups.size(), 1u);
    EXPECT_EQ(t.orGroups[0].size(), 2u); // "buse" is unknown
    // Square brackets make an associated group whose text is its words' codes joined in order,
    // while the same words still count as plain words.
    t = search::ParseBlazonWords(cp("[fasce ondée]"), FixtureDb(), false);
    EXPECT_EQ(t.words.size(), 2u);
    ASSERT_EQ(t.associatedGroups.size(), 1u);
    EXPECT_EQ(t.associatedGroups[0], code("fasce") + code("ondée"));
    t = search::ParseBlazonWords("lion d'or", FixtureDb(), false);
    ASSERT_EQ(t.words.size(), 2u);
    EXPECT_EQ(t.words[1].code, code("or"));
    // Angle brackets keep "fleur de lys" as one expression, both outside and inside a group.
    t = search::ParseBlazonWords(" < fleur de lys > (< fleur de lys >) lion", FixtureDb(), false);
    ASSERT_EQ(t.words.size(), 2u);
    EXPECT_EQ(t.words[0].code, code("fleur de lys"));
    ASSERT_EQ(t.orGroups.size(), 1u); // the ")" right after ">" still closes the group
    EXPECT_EQ(t.words[1].code, code("lion"));
    t = search::ParseBlazonWords("lion x", FixtureDb(), false);
    EXPECT_EQ(t.words.size(), 1u);
    // With tinctures ignored, the fixture's "azur" and "or" are removed and only "lion" remains.
    t = search::ParseBlazonWords("azur lion or", FixtureDb(), true);
    ASSERT_EQ(t.words.size(), 1u);
    EXPECT_EQ(t.words[0].code, code("lion"));
}

TEST(WildcardWords, StarQuestionAndOverflow) {
    const std::vector<std::string> words = {"HONNEUR", "HONOR", "HONORE", "NUNQUAM", "NUMQUAM", "NUQUAM"};
    const std::vector<std::string> codes = {"01", "02", "03", "04", "05", "06"};
    // A star keeps list words with that prefix and any ending: HONOR and HONORE.
    auto t = search::ParseWildcardWords("honor*", words, codes);
    ASSERT_EQ(t.orGroups.size(), 1u);
    EXPECT_EQ(t.orGroups[0].size(), 2u);
    // A question mark stands for exactly one letter: NUNQUAM and NUMQUAM match, NUQUAM does not.
    t = search::ParseWildcardWords("NU?QUAM", words, codes);
    ASSERT_EQ(t.orGroups.size(), 1u);
    EXPECT_EQ(t.orGroups[0].size(), 2u);
    // A repeated plain word counts once and an unknown word is dropped, while the group keeps its
    // two known alternatives.
    t = search::ParseWildcardWords("honneur honneur inconnu (honor nunquam)", words, codes);
    ASSERT_EQ(t.words.size(), 1u);
    EXPECT_EQ(t.words[0].code, "01");
    ASSERT_EQ(t.orGroups.size(), 1u);
    EXPECT_EQ(t.orGroups[0].size(), 2u);
    // A prefix and a suffix together: HONNEUR and HONOR match, HONORE does not end in R.
    t = search::ParseWildcardWords("H*R", words, codes);
    EXPECT_EQ(t.orGroups[0].size(), 2u); // HONNEUR, HONOR
}

TEST(OrGroups, AGroupPastTheTenthIsDroppedUpToItsClosingParenthesis) {
    // Ten groups are kept; the eleventh's words count nowhere, and the words
    // after its ")" are plain words again.
    std::string blazon, wildcard;
    for (int i = 0; i < 10; ++i) {
        blazon += "(lion) ";
        wildcard += "(honor) ";
    }
    const auto t = search::ParseBlazonWords(blazon + "(aigle) rose", FixtureDb(), false);
    EXPECT_EQ(t.orGroups.size(), 10u);
    ASSERT_EQ(t.words.size(), 1u);
    EXPECT_EQ(t.words[0].code, code("rose"));
    const std::vector<std::string> words = {"HONNEUR", "HONOR", "NUNQUAM"};
    const auto w = search::ParseWildcardWords(wildcard + "(nunquam) honneur", words, {"01", "02", "03"});
    EXPECT_EQ(w.orGroups.size(), 10u);
    ASSERT_EQ(w.words.size(), 1u);
    EXPECT_EQ(w.words[0].code, "01");
}

TEST(ClassItems, NamesBetweenMarks) {
    EXPECT_EQ(
        search::ParseClassItems(cp(" <* Oiseaux > texte <* fauves > <* inconnue >"), FixtureDb().classes),
        (std::vector<int>{1, 2}));
}

// Strict search unticks the excluded words. With no word box ticked nothing is run, places alone
// are refused, and a comments box makes the criteria runnable.
TEST(Validation, ActiveCodesAndChecks) {
    auto c = search::SearchCriteria::Initial(FixtureDb());
    c.grid.setAll(false);
    c.grid.setRegion(2, true); // Flandre, in France and Belgium
    // Belgium's only cell is ticked: Belgium counts; Spain has no regions and always counts.
    EXPECT_EQ(search::ActiveCodes(c.grid, FixtureDb()), (std::vector<std::string>{"BE", "ES", "FL"}));
    c.setStrict(true);
    EXPECT_FALSE(c.excludedWordsOn);
    c.blazonOn = false;
    EXPECT_EQ(search::CheckCriteria(c), search::Validation::NothingTicked);
    c.placesOn = true;
    EXPECT_EQ(search::CheckCriteria(c), search::Validation::RefusedPlacesOrArmorialsAlone);
    c.commentsOn = true;
    EXPECT_EQ(search::CheckCriteria(c), search::Validation::Run);
}

} // namespace
