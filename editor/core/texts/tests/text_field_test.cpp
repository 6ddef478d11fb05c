/*
 * Checks the text panel's field helpers and the order of the sorted lists with tables of inputs
 * and expected results, each failure printed with its input.
 */
#include "editor/core/texts/sorted_texts.h"
#include "editor/core/texts/text_field.h"

#include <gtest/gtest.h>

using namespace editor::texts;

namespace {

constexpr std::string_view kSample =
    "Texte servant d'exemple pour le positionnement de la devise ou autre texte";

TEST(TextField, LinesAreJoinedWithOneSpace) {
    struct Case {
        std::string_view memo;
        std::string_view text;
    };
    // CR LF, LF and CR each count as one cut, and a trailing break adds no space.
    const Case cases[] = {
        {"AB\r\nCD", "AB CD"},
        {"AB\nCD\n", "AB CD"},
        {"AB\rCD\r\nEF", "AB CD EF"},
        {"AB\r\n\r\nCD", "AB  CD"}, // an empty line between keeps its place
        {"", ""},
        {"Fluctuat nec mergitur", "Fluctuat nec mergitur"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinedFieldText(c.memo), c.text) << c.memo;
    }
}

TEST(TextField, TheSampleTextIsRecognisedWithItsSpacesReduced) {
    EXPECT_TRUE(IsSampleText(kSample, kSample));
    // Double spaces in the field still match the sample once every run is reduced to one space.
    EXPECT_TRUE(IsSampleText("Texte servant  d'exemple pour le positionnement de la devise ou  autre texte",
                             kSample));
    // Only the whole sample matches; its beginning alone does not.
    EXPECT_FALSE(IsSampleText("Texte servant d'exemple", kSample));
    EXPECT_FALSE(IsSampleText("", kSample));
}

TEST(SortedTexts, CaseAndAccentsAsideThenBytes) {
    const std::vector<std::string> sorted = Sorted({"z\xE8le", "Montjoie",
                                                    "\xC9"
                                                    "cu",
                                                    "ecu", "Avant", "montjoie", "b"});
    // "ecu" and "\xC9cu" fold alike, and the bytes put the plain one first; the same kind of tie
    // puts "Montjoie" before "montjoie".
    const std::vector<std::string> expected{"Avant",
                                            "b",
                                            "ecu",
                                            "\xC9"
                                            "cu",
                                            "Montjoie",
                                            "montjoie",
                                            "z\xE8le"};
    EXPECT_EQ(sorted, expected);

    std::vector<std::string> list{"A", "C"};
    // "b" folds between "A" and "C", so it lands at index 1.
    EXPECT_EQ(InsertSorted(list, "b"), 1);
    EXPECT_EQ(InsertSorted(list, "A"), 1); // after the equal text already there
    EXPECT_EQ(list, (std::vector<std::string>{"A", "A", "b", "C"}));
}

} // namespace
