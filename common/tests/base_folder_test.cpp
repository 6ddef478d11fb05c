/*
 * Checks how the base folder and the suite configuration folder are chosen, and how the start
 * arguments are read. The data home, configuration home and home are passed in as plain strings,
 * so ChooseBaseFolder and SuiteConfigFolder are tested without the process environment.
 * ParseStartArguments is checked for both spellings of --base, for operands after "--", and for
 * the error text of an unknown option.
 */
#include "common/base_folder.h"

#include <gtest/gtest.h>

namespace common {
namespace {

constexpr std::string_view kProgram = "tramel";

// One row holds the --base value (nullopt when not given), the data-home and home strings (nullptr
// when unset), and the folder expected.
struct BaseCase {
    std::optional<std::string> base;
    const char* xdg;
    const char* home;
    std::filesystem::path expected;
};

TEST(ChooseBaseFolder, FollowsTheCommandLineThenTheDataHomeThenHome) {
    const std::filesystem::path current = "/srv/work";
    // The order shown is a non-empty --base first, made absolute against the current folder and
    // normalised ("essai/../autre" gives "/srv/work/autre"). Next comes an absolute data home plus
    // the program name, then home plus ".local/share/tramel". With neither, the current folder
    // itself is used.
    const BaseCase cases[] = {
        {"/tmp/essai", "/data", "/home/ana", "/tmp/essai"},
        {"essai/../autre", "/data", "/home/ana", "/srv/work/autre"}, // relative to the current folder
        {std::nullopt, "/data", "/home/ana", "/data/tramel"},
        {std::nullopt, "", "/home/ana", "/home/ana/.local/share/tramel"},
        {std::nullopt, nullptr, "/home/ana", "/home/ana/.local/share/tramel"},
        {std::nullopt, "relative/data", "/home/ana",
         "/home/ana/.local/share/tramel"},                     // ignored when relative
        {std::string(), "/data", "/home/ana", "/data/tramel"}, // an empty --base is none
        {std::nullopt, nullptr, nullptr, "/srv/work"},
    };
    for (const BaseCase& c : cases) {
        EXPECT_EQ(ChooseBaseFolder(c.base, c.xdg, c.home, kProgram, current), c.expected)
            << c.base.value_or("(none)") << " " << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(SuiteConfigFolder, FollowsTheConfigurationHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // Unlike the base folder, the configuration folder falls back to an empty path, not the
    // current folder, when neither a usable configuration home nor a home is given.
    const Case cases[] = {
        {"/etc-xdg", "/home/ana", "/etc-xdg/heraldique"},
        {nullptr, "/home/ana", "/home/ana/.config/heraldique"},
        {"", "/home/ana", "/home/ana/.config/heraldique"},
        {"relative/config", "/home/ana", "/home/ana/.config/heraldique"}, // ignored when relative
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SuiteConfigFolder(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(ParseStartArguments, TakesTheBaseAndTheOperands) {
    // After "--", "-deux.vtg" is taken as an operand even though it starts with a dash.
    const StartArguments a = ParseStartArguments({"--base", "/tmp/b", "un.vtg", "--", "-deux.vtg"});
    EXPECT_EQ(a.base, "/tmp/b");
    EXPECT_EQ(a.operands, (std::vector<std::string>{"un.vtg", "-deux.vtg"}));
    EXPECT_TRUE(a.error.empty());

    EXPECT_EQ(ParseStartArguments({"--base=/x"}).base, "/x");
    EXPECT_FALSE(ParseStartArguments({"--base"}).error.empty());
    // "--base=" with nothing after it leaves base unset, just as an empty --base counts as none.
    EXPECT_FALSE(ParseStartArguments({"--base="}).base.has_value());
    // An unknown option sets the error, but parsing carries on and still collects the operand
    // after it.
    const StartArguments unknown = ParseStartArguments({"--vite", "a.vtg"});
    EXPECT_EQ(unknown.error, "Option inconnue : --vite");
    EXPECT_EQ(unknown.operands, std::vector<std::string>{"a.vtg"});
}

} // namespace
} // namespace common
