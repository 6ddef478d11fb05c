/*
 * Tests drive a FamilyListModel over the paging and fixture databases through its paging, armorial
 * ticks, name lookup and detail calls, checking which families each page holds and what the count
 * line reads. The result-file helpers are then tested: they name, fill, write, list, delete and
 * read back text files of found families. Each model test builds its own model, so a page size or
 * tick set in one test never reaches another. Within a test the order of calls matters, because
 * refill and showComplete use the page size and armorial states set just before them. Each file
 * test writes into its own TempFolder.
 */
#include "common/testing/temp_folder.h"
#include "search/engine/family_list_model.h"
#include "search/engine/result_files.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include "common/lang/lang_resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using search::FamilyListModel;
using sqrfixture::cp;
using sqrfixture::FixtureDb;
using sqrfixture::PagingDb;

// The count line as the French window shows it.
std::string countLine(const FamilyListModel& m) {
    // Built once on first use and shared by every later call; this table renders the messages in
    // French, as the window shows them.
    static const common::LangStrings french =
        common::LangBuildWhole(common::LoadLangTable(common::LangTableId::Search), 0);
    // The model returns a message, not text, so the same count can be shown in any language; here
    // it goes through the French table.
    return search::MessageText(m.countMessage(), french);
}

// Puts the current page's names into UTF-8, in page order, so tests can compare them with plain
// literals.
std::vector<std::string> u8names(const FamilyListModel& m) {
    std::vector<std::string> out;
    for (const auto& n : m.pageNames()) {
        out.push_back(sqrfixture::u8(n));
    }
    return out;
}

// PagingDb holds 250 families, and pages hold 100 by default, so the complete list splits into
// pages of 100, 100 and 50.
TEST(FamilyListModel, CompletePagesWalkTheSelectedArmorials) {
    FamilyListModel m(PagingDb());
    m.showComplete();
    ASSERT_EQ(m.pageFamilies().size(), 100u);
    EXPECT_FALSE(m.canPrevious());
    EXPECT_TRUE(m.canNext());
    EXPECT_EQ(countLine(m), "250 familles");
    // Two steps forward reach the last page, which holds the remaining 50 families (200 to 249).
    m.nextPage();
    m.nextPage();
    EXPECT_EQ(m.pageFamilies().size(), 50u);
    EXPECT_FALSE(m.canNext());
    m.previousPage();
    // Stepping back from the last page lands on the middle page, which starts at family 100.
    EXPECT_EQ(m.pageFamilies().front(), 100u);
    // Only armorial BB (even numbers): a page skips the others.
    for (auto& row : m.armorials()) {
        // Only the row titled Nobiliaire is ticked "A"; every other row is set to "P". Pages then
        // skip families outside that armorial.
        row.state = row.title == "Nobiliaire" ? "A" : "P";
    }
    // A start of 0 restarts at the first family. Taking 100 even numbers from 0 ends the page at
    // 198.
    m.showComplete(0);
    EXPECT_EQ(m.pageFamilies().size(), 100u);
    EXPECT_EQ(m.pageFamilies().front(), 0u);
    EXPECT_EQ(m.pageFamilies().back(), 198u);
    // Walking forward from the last family finds nothing: the page is filled backwards.
    m.showComplete(249);
    // Family 249 is odd and so is not shown. Forward from it nothing is left, so the page ends at
    // 248 and reaches back 100 even families, to 50.
    EXPECT_EQ(m.pageFamilies().back(), 248u);
    EXPECT_EQ(m.pageFamilies().size(), 100u);
    // Only requires that no next page ends on 249, a family the ticked armorial does not hold.
    EXPECT_FALSE(m.canNext() && m.pageFamilies().back() == 249u);
}

// The count line adds the family counts of the rows ticked "A": 125 with one row ticked, 0 with
// none.
TEST(FamilyListModel, CompleteCountLineSumsTheArmorialsOfThisList) {
    FamilyListModel m(PagingDb());
    m.showComplete();
    // 125 families in each armorial; this list's copy alone decides.
    for (auto& row : m.armorials()) {
        row.state = row.title == "Nobiliaire" ? "A" : "P";
    }
    EXPECT_EQ(countLine(m), "125 familles");
    for (auto& row : m.armorials()) {
        row.state = "P";
    }
    // With nothing ticked the count reads zero, and the noun stays singular.
    EXPECT_EQ(countLine(m), "0 famille");
    // The search's copy and the other list's are not this one.
    FamilyListModel other(PagingDb());
    EXPECT_EQ(countLine(other), "250 familles");
}

// After showComplete(30), a page size of 200 is applied by refill. The page restarts from family
// 30 and holds 200 families, 30 to 229.
TEST(FamilyListModel, PageSizeChangeRefillsFromTheFirstFamilyShown) {
    FamilyListModel m(PagingDb());
    m.showComplete(30);
    // setPageSize reports whether it took the size: 150 is refused elsewhere in this file. refill
    // then rebuilds the page with the new size.
    ASSERT_TRUE(m.setPageSize(200));
    m.refill();
    EXPECT_EQ(m.pageFamilies().front(), 30u);
    EXPECT_EQ(m.pageFamilies().size(), 200u);
    search::FamilySet results;
    for (search::FamilyNumber f = 0; f < 150; ++f) {
        results.push_back(f);
    }
    ASSERT_TRUE(m.setPageSize(100));
    // 150 results at 100 per page give two pages; nextPage moves to page 1.
    ASSERT_TRUE(m.showResults(results));
    m.nextPage();
    ASSERT_EQ(m.resultsPage(), 1);
    // Results go back to their first page, now holding them all.
    ASSERT_TRUE(m.setPageSize(500));
    // With 500 per page the results fit on one page, so refill goes back to page 0 and nothing
    // follows it.
    m.refill();
    EXPECT_EQ(m.resultsPage(), 0);
    EXPECT_EQ(m.pageFamilies().size(), 150u);
    EXPECT_FALSE(m.canNext());
}

// All rows are unticked, so closing the panel ticks every armorial again, returns true and fills a
// full page of 100.
TEST(FamilyListModel, NoArmorialTickedTicksThemAll) {
    FamilyListModel m(PagingDb());
    for (auto& row : m.armorials()) {
        row.state = "P";
    }
    EXPECT_TRUE(m.closeArmorialPanel());
    EXPECT_EQ(m.pageFamilies().size(), 100u);
    // A row is ticked now, so a second close changes nothing and returns false.
    EXPECT_FALSE(m.closeArmorialPanel());
}

// The typed letters move the page to the first family whose name begins with them.
TEST(FamilyListModel, NameLookupMovesToTheFirstMatchingFamily) {
    FamilyListModel m(FixtureDb());
    m.enterName("gar");
    ASSERT_FALSE(m.pageFamilies().empty());
    EXPECT_EQ(u8names(m).front(), "Garnier");
    // One letter: the first name of that letter even with no three-letter range there.
    m.enterName("k");
    EXPECT_EQ(u8names(m).front(), "Kerguelen");
}

// A page size of 200 with 201 results gives a full first page and a second page holding one
// family.
TEST(FamilyListModel, ResultPagesAndCountLine) {
    FamilyListModel m(PagingDb());
    ASSERT_TRUE(m.setPageSize(200));
    EXPECT_FALSE(m.setPageSize(150));
    search::FamilySet results;
    for (search::FamilyNumber f = 0; f < 201; ++f) {
        results.push_back(f);
    }
    ASSERT_TRUE(m.showResults(results));
    EXPECT_EQ(m.pageFamilies().size(), 200u);
    EXPECT_TRUE(m.canNext());
    m.nextPage();
    EXPECT_EQ(m.pageFamilies().size(), 1u);
    // The count line counts every result, not only the families on the page shown.
    EXPECT_EQ(countLine(m), "201 familles");
    ASSERT_TRUE(m.setPageSize(5000));
    // One result with 5000 per page: a single page, no step either way, and the noun in the
    // singular.
    ASSERT_TRUE(m.showResults({7}));
    EXPECT_EQ(countLine(m), "1 famille");
    EXPECT_FALSE(m.canNext());
    EXPECT_FALSE(m.canPrevious());
    // No results: the complete list instead.
    EXPECT_FALSE(m.showResults({}));
    EXPECT_EQ(m.mode(), FamilyListModel::Mode::Complete);
}

// Each detail gives the name, the blazon as first, and as second the crest, supporters, motto and
// comment joined in one line.
TEST(FamilyListModel, DetailsCopyAndReference) {
    FamilyListModel m(FixtureDb());
    ASSERT_TRUE(m.setDetailCount(10));
    m.showComplete();
    const auto details = m.details(0);
    // The fixture has 12 families, so a detail count of 10 from family 0 returns 10. Starting from
    // family 11, the last one, returns just 1.
    ASSERT_EQ(details.size(), 10u); // 12 families, from the first
    EXPECT_EQ(sqrfixture::u8(details[0].name), "Aubert");
    // Abbreviations in the store are expanded back.
    EXPECT_EQ(sqrfixture::u8(details[0].first), "D'azur au lion d'or");
    EXPECT_EQ(
        sqrfixture::u8(details[0].second),
        "Cimier : un lion issant Supports : deux lions Devise : Honneur et fidélité Famille de Bretagne");
    EXPECT_EQ(m.details(11).size(), 1u);
    // The short reference is author, title and year. Family 1 adds its tome after " - ".
    EXPECT_EQ(sqrfixture::u8(m.shortReference(0)), "Dupont, Armorial de Bretagne, 1890");
    EXPECT_EQ(sqrfixture::u8(m.shortReference(1)), "Albert, Nobiliaire, 1900 - Tome I");
    // The copied text is the name, then title - author - tome, then the blazon, with a trailing
    // space kept.
    EXPECT_EQ(sqrfixture::u8(m.copyText(1)),
              "Aubert Nobiliaire - Albert - Tome I D'argent au chevron de gueules ");
}

// Traced: the leading spaces go, "<" and ">" become "-", "*" becomes "{cl}", and "/" and "\"
// become "-". An empty summary gives an empty name. 200 characters are cut to 150 before ".txt" is
// added.
TEST(ResultFiles, NameFromTheSummary) {
    EXPECT_EQ(search::ResultFileName("  lion <* fauves > a/b\\c"), "lion -{cl} fauves - a-b-c.txt");
    EXPECT_EQ(search::ResultFileName(""), "");
    const std::string longSummary(200, 'x');
    EXPECT_EQ(search::ResultFileName(longSummary), std::string(150, 'x') + ".txt");
}

// With both options off, order and duplicates are kept, one name per CRLF line. The first option
// sorts and drops duplicates. The second also joins the names with ", " and ends with a full stop.
TEST(ResultFiles, ContentOptions) {
    const std::vector<std::string> names = {"Dubois", "Aubert", "Dubois"};
    EXPECT_EQ(search::ResultFileContent(names, false, false), "Dubois\r\nAubert\r\nDubois\r\n");
    EXPECT_EQ(search::ResultFileContent(names, true, false), "Aubert\r\nDubois\r\n");
    EXPECT_EQ(search::ResultFileContent(names, true, true), "Aubert, Dubois.\r\n");
}

TEST(ResultFiles, WriteListAndDelete) {
    const common::TempFolder temp("sqr-results");
    const auto& folder = temp.path();
    const search::FamilySet results = {0, 1};
    // WriteResultFile returns an optional path named from the summary, so "lion*" gives
    // "lion{cl}.txt".
    const auto path = search::WriteResultFile(folder, cp("lion*"), FixtureDb(), results, {});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->filename().string(), "lion{cl}.txt");
    // The three options add, per family, the short reference, the blazon and the second detail
    // line, then a blank line. The listing below shows this file was named "lion.txt": the leading
    // µ is left out of the name.
    const auto detailed = search::WriteResultFile(folder, cp("µlion"), FixtureDb(), {0}, {true, true, true});
    ASSERT_TRUE(detailed);
    std::ifstream in(*detailed, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(sqrfixture::u8(text.str()),
              "Aubert\r\nDupont, Armorial de Bretagne, 1890\r\nD'azur au lion d'or\r\n"
              "Cimier : un lion issant Supports : deux lions Devise : Honneur et fidélité Famille de "
              "Bretagne\r\n\r\n");
    // The listing comes back sorted by name.
    EXPECT_EQ(search::ListResultFiles(folder), (std::vector<std::string>{"lion.txt", "lion{cl}.txt"}));
    // Only "lion.txt" disappears. The name reaching above the folder leaves the listing as it was.
    search::DeleteResultFiles(folder, {"lion.txt", "../escape.txt"});
    EXPECT_EQ(search::ListResultFiles(folder), (std::vector<std::string>{"lion{cl}.txt"}));
}

// A plain file of the folder is read back byte for byte. The other names are refused: one reaches
// above the folder, one is inside a subfolder, one is empty, one is "..", one is absent and one is
// a directory. Each gives no bytes and no tooLarge flag.
TEST(ResultFiles, ReadBackOnlyFilesOfTheFolderAndNotTooLarge) {
    const common::TempFolder temp("sqr-results");
    const auto& folder = temp.path();
    ASSERT_TRUE(search::WriteResultFile(folder, cp("rose"), FixtureDb(), {0}, {}));
    EXPECT_EQ(search::ReadResultFile(folder, "rose.txt").bytes, std::optional<std::string>("Aubert\r\n"));
    std::filesystem::create_directory(folder / "sub");
    std::ofstream(folder / "sub" / "inner.txt") << "x";
    for (const char* name : {"../rose.txt", "sub/inner.txt", "", "..", "absent.txt", "sub"}) {
        const auto read = search::ReadResultFile(folder, name);
        EXPECT_FALSE(read.bytes) << name;
        EXPECT_FALSE(read.tooLarge) << name;
    }
    // A huge file (sparse: it takes no room) is refused before anything is read.
    std::ofstream(folder / "huge.txt").close();
    // One byte over the limit is enough for the read to report tooLarge and return no bytes.
    std::filesystem::resize_file(folder / "huge.txt", search::kMaxShownResultFileBytes + 1);
    const auto huge = search::ReadResultFile(folder, "huge.txt");
    EXPECT_FALSE(huge.bytes);
    EXPECT_TRUE(huge.tooLarge);
}

} // namespace
