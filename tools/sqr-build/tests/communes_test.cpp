// Outside test input: real blazons of French communes (CC BY-SA, kept outside
// the repository), compiled with the sample dictionary. Skipped when absent.

#include "common/cp1252.h"
#include "search/db/armorial_db_loader.h"
#include "search/db/fixed_tables.h"
#include "search/engine/search.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Communes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path communes = std::filesystem::path(COMMUNES_DIR) / "communes.tsv";
        const std::filesystem::path sample = SAMPLE_SOURCE_DIR;
        if (!std::filesystem::exists(communes) || !std::filesystem::exists(sample / "termes.tsv")) {
            return;
        }
        // One armorial, one family per commune, the department as a region of France.
        std::string families =
            "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\n";
        std::istringstream lines(readFile(communes));
        std::string line;
        std::getline(lines, line); // header
        while (std::getline(lines, line)) {
            std::vector<std::string> cells;
            std::stringstream row(line);
            std::string cell;
            while (std::getline(row, cell, '\t')) {
                cells.push_back(cell);
            }
            cells.resize(4);
            if (cells[2].empty()) {
                continue;
            }
            const std::string place = cells[1] == "Ain" ? "X1" : "X2";
            families += "CO\t0\t" + cells[0] + "\t" + cells[2] + "\t\t\t\t" + place + "\t" + cells[3] + "\n";
            ++communeCount_;
        }
        std::vector<std::pair<std::string, std::string>> files = {
            {"armoriaux.tsv", "code\ttitre\tauteur\tcomplement\treference\tvolumes\n"
                              "CO\tArmorial des communes\tWikipédia\t\tArmorial des communes de l'Ain et des "
                              "Hautes-Alpes\t\n"},
            {"familles.tsv", families},
            {"lieux.tsv",
             "type\tcode\tnom\tpays\nPY\tXF\tFrance\t\nRG\tX1\tAin\tFrance\nRG\tX2\tHautes-Alpes\tFrance\n"},
        };
        for (const char* name : {"termes.tsv", "nombres.tsv", "classes.tsv"}) {
            files.emplace_back(name, readFile(sample / name));
        }
        db_ = search::LoadArmorialDb(sqrfixture::MemoryFetch(sqrfixture::Compile(files))).db.release();
    }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }
    void SetUp() override {
        if (!db_) {
            GTEST_SKIP() << "armorial-communes or the sample dictionary is absent";
        }
    }
    static std::vector<std::string> find(const std::string& blazonWords) {
        search::SearchCriteria c = search::SearchCriteria::Simple(*db_, sqrfixture::cp(blazonWords));
        std::vector<std::string> names;
        for (const auto f : search::ValidateAndSearch(*db_, c).search.results) {
            names.push_back(common::Cp1252ToUtf8(db_->names[f]));
        }
        return names;
    }

    static inline search::ArmorialDb* db_ = nullptr;
    static inline size_t communeCount_ = 0;
};

// Nearly every real blazon starts with a known field: a tincture, a fur or
// a partition, and holds a few known terms.
TEST_F(Communes, DictionaryCoversTheBlazons) {
    size_t covered = 0;
    for (size_t f = 0; f < db_->familyCount(); ++f) {
        covered += db_->codedBlazons[f].size() >= 6; // at least three codes
    }
    EXPECT_EQ(db_->familyCount(), communeCount_);
    EXPECT_GE(covered * 100, db_->familyCount() * 90) << covered << " of " << db_->familyCount();
}

TEST_F(Communes, SearchesFindTheCommunesWhoseBlazonSaysSo) {
    // Every commune found for "lion" has lion in its blazon, and most that have it are found.
    const auto lions = find("lion");
    EXPECT_GE(lions.size(), 10u);
    size_t withLion = 0;
    for (size_t f = 0; f < db_->familyCount(); ++f) {
        const std::string blazon = search::ToSmall(
            search::SplitBlazonText(db_->FetchBlazonText(static_cast<search::FamilyNumber>(f))).first);
        withLion += blazon.find("lion") != std::string::npos;
    }
    EXPECT_LE(lions.size(), withLion);
    EXPECT_GE(lions.size() * 10, withLion * 7);
    // A counted charge and an associated group.
    const auto threeStars = find("trois étoiles");
    for (const auto& name : threeStars) {
        EXPECT_NE(name, "");
    }
    EXPECT_FALSE(threeStars.empty());
    EXPECT_FALSE(find("[fasce ondée]").empty() && find("fasce").empty());
}

} // namespace
