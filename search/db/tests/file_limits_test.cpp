/*
 * Tests that the armorial database load holds each server file to a byte bound. A small in-memory
 * database with one record per file is served through memoryFetch. boundsAtSizes sets each file's
 * bound to exactly its size in a given map, so one appended byte puts a file just over it.
 * fileTables pairs each file with a check that its table was filled; `needs` lists the other files
 * whose refusal also makes that check fail. The tests cover a file at its bound being read, a file
 * over its bound being refused alone with a French reason, a text part fetched after the load, and
 * the bound constant of every file name.
 */
#include "common/swap_alphabet.h"
#include "search/db/armorial_db_loader.h"
#include "search/db/base129.h"
#include "search/db/database_file_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using search::ArmorialDb;

// Blazon text parts are stored encoded with SwapAlphabet and end with CR LF. The tests expect
// FetchBlazonText to give back the plain text.
std::string textRecord(const std::string& text) {
    return common::SwapAlphabet(text, common::SwapDirection::Encode) + "\r\n";
}

// One family, one armorial, one blazon term and one word of each list: every
// file the load reads fills a table of its own.
std::map<std::string, std::string> smallDatabase() {
    // The number of family 0 written with Encode129 at width 3. It is the one family the SQR105,
    // SQR112 and SQR115 postings point to.
    const std::string family0 = search::Encode129(0, 3);
    // Keys are file names under kBasesFolder. SQR118 and SQR119 are served empty. Part 2 of the
    // blazon texts is not read by the load itself; it is fetched later for family
    // kFamiliesPerTextPart.
    return {
        {"nSQR104", "SQR104\r\n"
                    "AR\xA4ZAB\xA4N1\xA4TArmorial breton\xA4"
                    "AAuteur\xA4"
                    "C\xA4RRef\xA4"
                    "D0$\r\n"
                    "RHaalion$1\r\n"},
        {"nSQR107", "PY01Bretagne\r\n"},
        {"SQR102", "AB0\r\n"},
        {"nSQR103", "Rohan\r\n"},
        {"SQR105", family0 + "\r\n"},
        {"SQR106", "aa\r\n"},
        {"SQR108", "aaaa\r\n"},
        {"SQR109", "aaaaaa\r\n"},
        {"SQR110", "01\r\n"},
        {"nSQR111", "000ROHAN\r\n"},
        {"SQR112", "000" + family0 + "\r\n"},
        {"nSQR114", "000vicomte\r\n"},
        {"SQR115", "000" + family0 + "\r\n"},
        {"SQR117", "x\r\n"},
        {"SQR118", ""},
        {"SQR119", ""},
        {"oBLcombl1.txt", textRecord("De gueules au lion d'or$")},
        {"oBLcombl2.txt", textRecord("D'azur plein$")},
    };
}

search::FetchFile memoryFetch(const std::map<std::string, std::string>& files) {
    // The lambda captures `files` by reference, so the map must outlive the fetch. Changes made to
    // the map after the load are seen by later fetches, which the later-part test relies on.
    return [&files](const std::string& path) -> search::Fetched {
        // The folder prefix is removed by its length, leaving the bare file name used as the map
        // key.
        const auto it = files.find(path.substr(std::string(search::kBasesFolder).size()));
        // A name missing from the map gives a failed fetch with a reason, as a missing server file
        // would.
        return it == files.end() ? search::Fetched::Failure("fichier introuvable")
                                 : search::Fetched(it->second);
    };
}

// Each file is allowed exactly the bytes it holds in `files`.
common::FileByteLimit boundsAtSizes(const std::map<std::string, std::string>& files) {
    // files.at throws for a name not in the map, so every file whose bound the load asks for must
    // be in the database.
    return [&files](const std::string& path) {
        return files.at(path.substr(std::string(search::kBasesFolder).size())).size();
    };
}

// Whether the table a file fills was loaded; `needs` are the files its check
// also depends on.
struct FileTable {
    // The bare file name, as it appears in the map and in the failure text.
    std::string file;
    // Reports whether this file's table was filled in the loaded database.
    std::function<bool(const ArmorialDb&)> loaded;
    // Files whose refusal also makes `loaded` fail. The other checks are expected to pass whenever
    // this file is read.
    std::vector<std::string> needs = {};
};

// Built once on first use and shared by the tests. The order only sets the order in which cases
// run.
const std::vector<FileTable>& fileTables() {
    static const std::vector<FileTable> tables = {
        {"nSQR104",
         [](const ArmorialDb& db) { return db.armorials.size() == 1 && db.singleTerms.size() == 1; }},
        {"nSQR107", [](const ArmorialDb& db) { return db.countries.size() == 1; }},
        {"SQR102", [](const ArmorialDb& db) { return db.familyCount() == 1; }},
        {"nSQR103", [](const ArmorialDb& db) { return db.names[0] == "Rohan"; }},
        {"SQR105",
         [](const ArmorialDb& db) {
             // singleTerms is checked for emptiness before indexing, because it comes from
             // nSQR104. That is why the entry lists nSQR104 and SQR102 as needs.
             return !db.singleTerms.empty() &&
                    db.singleTerms[0].families == std::vector<search::FamilyNumber>{0};
         },
         {"nSQR104", "SQR102"}},
        {"SQR106", [](const ArmorialDb& db) { return db.codedBlazons[0] == "aa"; }},
        {"SQR108", [](const ArmorialDb& db) { return db.codedCrests[0] == "aaaa"; }},
        {"SQR109", [](const ArmorialDb& db) { return db.codedSupporters[0] == "aaaaaa"; }},
        {"SQR110", [](const ArmorialDb& db) { return db.places[0] == "01"; }},
        {"nSQR111", [](const ArmorialDb& db) { return db.nameWords.words.size() == 1; }},
        {"SQR112", [](const ArmorialDb& db) { return db.namePostings.size() == 1; }},
        {"nSQR114", [](const ArmorialDb& db) { return db.commentWords.words.size() == 1; }},
        {"SQR115", [](const ArmorialDb& db) { return db.commentPostings.size() == 1; }},
        {"SQR117", [](const ArmorialDb&) { return true; }},
        {"oBLcombl1.txt",
         [](const ArmorialDb& db) { return db.FetchBlazonText(0) == "De gueules au lion d'or$"; }},
    };
    // SQR117's check always passes, since no table of its own is checked here. The over-bound test
    // therefore skips asserting that it stays empty.
    return tables;
}

// Every file is exactly at its bound, so nothing may be refused.
TEST(FileLimits, AFileAtItsBoundIsRead) {
    const auto files = smallDatabase();
    const auto load = search::LoadArmorialDb(memoryFetch(files), {}, boundsAtSizes(files));
    // gtest evaluates the streamed message only when the expectation fails, i.e. when failures is
    // non-empty, so front() is never called on an empty vector.
    EXPECT_TRUE(load.failures.empty()) << search::LoadFailureText(load.failures.front());
    for (const auto& table : fileTables()) {
        EXPECT_TRUE(table.loaded(*load.db)) << table.file;
    }
    // Family kFamiliesPerTextPart is the first family of oBLcombl2.txt. That part is fetched here
    // on demand, after the load, and is held to its own size.
    EXPECT_EQ(load.db->FetchBlazonText(search::kFamiliesPerTextPart), "D'azur plein$");
}

// One file a byte over its bound in each case: it is refused with its reason
// and its table stays empty, every other file is read.
TEST(FileLimits, AFileOverItsBoundIsRefusedAndTheOthersAreRead) {
    // One run per file: only `over.file` is made one byte larger, while the bounds keep the
    // original sizes.
    for (const auto& over : fileTables()) {
        const auto bounds = smallDatabase();
        auto files = bounds;
        files[over.file] += 'x';
        // Bounds are taken from `bounds`, not `files`, so the enlarged file exceeds its bound by
        // exactly one byte.
        const auto load = search::LoadArmorialDb(memoryFetch(files), {}, boundsAtSizes(bounds));
        // Exactly one failure shows that the refusal of one file does not cascade into failures of
        // others.
        ASSERT_EQ(load.failures.size(), 1u) << over.file;
        // The bound in the message is the original size. For example, nSQR107 holds
        // "PY01Bretagne\r\n", so its message ends "(14 octets au plus)".
        EXPECT_EQ(search::LoadFailureText(load.failures[0]),
                  "Impossible de lire " + over.file + " : fichier trop volumineux (" +
                      std::to_string(bounds.at(over.file).size()) + " octets au plus)");
        if (over.file != "SQR117") {
            EXPECT_FALSE(over.loaded(*load.db)) << over.file;
        }
        // Files whose checks depend on the refused file are exempt; every other table must still
        // load.
        for (const auto& other : fileTables()) {
            if (other.file != over.file &&
                std::find(other.needs.begin(), other.needs.end(), over.file) == other.needs.end()) {
                EXPECT_TRUE(other.loaded(*load.db)) << other.file << " with " << over.file << " refused";
            }
        }
    }
}

// A part fetched after the load is held to its bound too; a refused part is
// not kept, so that a display after the server was mended finds it.
TEST(FileLimits, ALaterTextPartOverItsBoundIsRefused) {
    // The load reads part 1 only, so the enlarged part 2 causes no load failure. It is met only
    // when its text is asked for.
    const auto bounds = smallDatabase();
    auto files = bounds;
    files["oBLcombl2.txt"] += "x\r\n";
    const auto load = search::LoadArmorialDb(memoryFetch(files), {}, boundsAtSizes(bounds));
    // Part 2 is three bytes over its bound, so the text comes back empty instead of part 2's first
    // line.
    EXPECT_EQ(load.db->FetchBlazonText(search::kFamiliesPerTextPart), "");
    // The map is restored in place, and memoryFetch sees the change through its reference capture.
    files["oBLcombl2.txt"] = bounds.at("oBLcombl2.txt");
    // The text is found now, so the refused part was not kept from the earlier fetch.
    EXPECT_EQ(load.db->FetchBlazonText(search::kFamiliesPerTextPart), "D'azur plein$");
}

// Each name must give its constant both as a bare name and as a path under kBasesFolder.
// oBLcombl215.txt is checked as a numbered text part; a name without a part number, or with .gz,
// falls to the unread-file bound.
TEST(FileLimits, EveryDatabaseFileHasItsOwnBound) {
    struct Case {
        std::string file;
        std::size_t bound;
    };
    const std::vector<Case> cases = {
        {"nSQR104", search::kMaxMainBundleBytes},
        {"nSQR107", search::kMaxSecondBundleBytes},
        {"SQR102", search::kMaxFamilyFileBytes},
        {"nSQR103", search::kMaxNamesBytes},
        {"SQR105", search::kMaxBlazonPostingBytes},
        {"SQR106", search::kMaxCodedBlazonsBytes},
        {"SQR108", search::kMaxCodedSideBytes},
        {"SQR109", search::kMaxCodedSideBytes},
        {"SQR110", search::kMaxPlacesFileBytes},
        {"nSQR111", search::kMaxNameWordsBytes},
        {"SQR112", search::kMaxNamePostingsBytes},
        {"nSQR114", search::kMaxCommentWordsBytes},
        {"SQR115", search::kMaxCommentPostingsBytes},
        {"SQR117", search::kMaxUnreadFileBytes},
        {"SQR119", search::kMaxUnreadFileBytes},
        {"oBLcombl1.txt", search::kMaxTextPartBytes},
        {"oBLcombl215.txt", search::kMaxTextPartBytes},
        {"oBLcombl.txt", search::kMaxUnreadFileBytes},
        {"oBLcombl1.txt.gz", search::kMaxUnreadFileBytes},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(search::DatabaseFileByteLimit(c.file), c.bound) << c.file;
        EXPECT_EQ(search::DatabasePathByteLimit(std::string(search::kBasesFolder) + c.file), c.bound)
            << c.file;
    }
    // Other folders keep the download's own bound.
    EXPECT_EQ(search::DatabasePathByteLimit("integral/squaero/dessins/blasons.txt"), SIZE_MAX);
    // Every bound leaves a database at the format's ceilings well inside the
    // download's gigabyte.
    for (const auto& c : cases) {
        // 1 << 29 is 536,870,912 bytes, half of the download's gibibyte.
        EXPECT_LT(c.bound, std::size_t{1} << 29) << c.file;
    }
}

} // namespace
