/*
 * Tests reading and saving the chosen-language file under a temporary base folder: each test
 * writes raw bytes into the file, calls ReadChosenLanguage or SaveChosenLanguage, then reads the
 * bytes back. Together they show that only line zero is interpreted and rewritten, that the file
 * ends up with CR LF line ends, and in which cases the user is to be asked.
 */
#include "common/lang/chosen_language_file.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace common;
namespace fs = std::filesystem;

namespace {

class ChosenLanguageFile : public ::testing::Test {
protected:
    // The source folder is created first so the file can be made there; both helpers use binary
    // mode so CR and LF bytes pass through unchanged.
    void write(const std::string& bytes) {
        fs::create_directories(base_ / "source");
        std::ofstream(ChosenLanguagePath(base_), std::ios::binary) << bytes;
    }
    std::string read() const {
        std::ifstream file(ChosenLanguagePath(base_), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // folder_ is declared before base_, so it is built first and base_ can copy its path.
    const TempFolder folder_{"tramlang"};
    const fs::path base_ = folder_.path();
};

} // namespace

TEST_F(ChosenLanguageFile, AMissingFileIsCreatedAndTheUserAsked) {
    const ChosenLanguage chosen = ReadChosenLanguage(base_);
    EXPECT_EQ(chosen.language, 0);
    EXPECT_TRUE(chosen.askUser);
    EXPECT_EQ(read(), "0\r\n");
    EXPECT_EQ(ChosenLanguagePath(base_), base_ / "source" / "tramlang.txt");
}

TEST_F(ChosenLanguageFile, ReadsLineZeroAndWritesItBack) {
    struct Case {
        std::string file;
        int language;
        bool askUser;
        std::string after;
    };
    // Only an empty file asks the user; text that is not a number, or an out-of-range number such
    // as 12 or -1, gives language 0 without asking and is written back as 0. Bare LF ends become
    // CR LF, spaces around the number are dropped, and an unterminated line gains CR LF.
    const std::vector<Case> cases = {
        {"", 0, true, "0\r\n"},
        {"3\r\nmore\r\nlines\r\n", 3, false, "3\r\nmore\r\nlines\r\n"},
        {"5\nunix line\n", 5, false, "5\r\nunix line\r\n"},
        {" 7 \r\n", 7, false, "7\r\n"},
        {"anglais\r\nkept\r\n", 0, false, "0\r\nkept\r\n"},
        {"\r\n", 0, false, "0\r\n"},
        {"12\r\n", 0, false, "0\r\n"},
        {"-1\r\n", 0, false, "0\r\n"},
        {"4", 4, false, "4\r\n"},
    };
    for (const auto& c : cases) {
        write(c.file);
        const ChosenLanguage chosen = ReadChosenLanguage(base_);
        EXPECT_EQ(chosen.language, c.language) << c.file;
        EXPECT_EQ(chosen.askUser, c.askUser) << c.file;
        EXPECT_EQ(read(), c.after) << c.file;
    }
}

TEST_F(ChosenLanguageFile, SavingReplacesLineZeroAndKeepsTheOthers) {
    write("3\r\nfurther\r\nlines\r\n");
    ASSERT_TRUE(SaveChosenLanguage(base_, 1));
    EXPECT_EQ(read(), "1\r\nfurther\r\nlines\r\n");
    fs::remove(ChosenLanguagePath(base_));
    ASSERT_TRUE(SaveChosenLanguage(base_, 6));
    EXPECT_EQ(read(), "6\r\n");
}

TEST_F(ChosenLanguageFile, AnUnwritableFolderStillGivesALanguage) {
    // "source" is a file here, so nothing can be created under it.
    std::ofstream(base_ / "source") << "x";
    const ChosenLanguage chosen = ReadChosenLanguage(base_);
    EXPECT_EQ(chosen.language, 0);
    EXPECT_TRUE(chosen.askUser);
    EXPECT_FALSE(SaveChosenLanguage(base_, 2));
}
