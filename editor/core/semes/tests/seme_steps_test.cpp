/*
 * Checks the seme tools through their results: how the two steps are derived from a source frame
 * or from typed text, and how the multiple-delete mode disables three commands and later restores
 * them. One MultiDeleteMode object is followed through entering, reapplying and leaving.
 */
#include "editor/core/semes/multi_delete.h"
#include "editor/core/semes/seme_steps.h"

#include <gtest/gtest.h>

using namespace editor;

TEST(SemeSteps, DefaultsFromTheSourceFrame) {
    // The expected steps are one and a half times the frame's first value and four fifths of its
    // second: 40 gives 60, 30 gives 24, and in the next case 5 gives 7.5, then 8.
    EXPECT_EQ(DefaultSemeSteps({40, 30, 5, 5}), (SemeSteps{60, 24}));
    EXPECT_EQ(DefaultSemeSteps({5, 15, 0, 0}), (SemeSteps{8, 12})); // 7.5 -> 8, 12.0
    EXPECT_EQ(DefaultSemeSteps({0, 0, 0, 0}), (SemeSteps{1, 1}));
}

// "répartition par défaut" before any step was remembered takes the defaults.
TEST(SemeSteps, RememberedStepsOnlyOnceSet) {
    const drawing::RectValues frame{40, 30, 0, 0};
    EXPECT_EQ(PreviewSemeSteps(true, {0, 0}, frame), (SemeSteps{60, 24}));
    // A remembered pair with a zero step counts as not remembered, so the defaults come back.
    EXPECT_EQ(PreviewSemeSteps(true, {70, 0}, frame), (SemeSteps{60, 24}));
    EXPECT_EQ(PreviewSemeSteps(true, {70, 35}, frame), (SemeSteps{70, 35}));
    EXPECT_EQ(PreviewSemeSteps(false, {70, 35}, frame), (SemeSteps{60, 24}));
}

TEST(SemeSteps, TypedStep) {
    struct Case {
        const char* text;
        std::optional<int> step;
    };
    // Decimal text comes out as a whole step, results stay between 1 and 999, and text without a
    // number gives no step.
    for (const Case c : {Case{"45", 45}, Case{"12,6", 13}, Case{"12.5", 12}, Case{"13,5", 14}, Case{"0", 1},
                         Case{"0,4", 1}, Case{"-5", 1}, Case{"2000", 999}, Case{"", std::nullopt},
                         Case{",", std::nullopt}, Case{"douze", std::nullopt}}) {
        EXPECT_EQ(TypedSemeStep(c.text), c.step) << c.text;
    }
}

TEST(MultiDelete, RemembersTheCommandsWhenEnteredOnly) {
    MultiDeleteMode mode;
    EXPECT_EQ(mode.enter({true, false, true}), (SemeCommandStates{false, false, false}));
    EXPECT_TRUE(mode.on());
    // Rows deleted, the mode applied again: the commands stay disabled, the
    // states remembered on entering are kept.
    EXPECT_EQ(mode.reapply(), (SemeCommandStates{false, false, false}));
    // Entering while already on keeps the first states, so leaving still gives back {true, false,
    // true}.
    EXPECT_EQ(mode.enter({false, false, false}), (SemeCommandStates{false, false, false}));
    EXPECT_EQ(mode.leave(), (SemeCommandStates{true, false, true}));
    EXPECT_FALSE(mode.on());
    // Entered again later: the states of that moment.
    mode.enter({false, true, false});
    EXPECT_EQ(mode.leave(), (SemeCommandStates{false, true, false}));
}
