// The sample register collection the build writes into the sample server:
// both copies of the index read back alike, the collection is as large as the
// browser's rules need, and every page, thumbnail and drawing the browser can
// ask for exists.
#include "collection.h"
#include "collection_pages.h"

#include "common/image/jpeg_file.h"
#include "registers/index/names_view.h"
#include "registers/index/register_index_loader.h"
#include "registers/index/register_urls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

const std::filesystem::path kServer = SUITE_SERVER_DIR;

registers::IndexLoad loadSample(registers::IndexVariant variant) {
    return registers::LoadRegisterIndex(common::FileSystemFetch(kServer), variant);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SampleCollection, BothCopiesOfTheIndexReadAlike) {
    const auto encoded = loadSample(registers::IndexVariant::Encoded);
    const auto plain = loadSample(registers::IndexVariant::Plain);
    ASSERT_TRUE(encoded.issues.empty()) << registers::IndexLoadIssueText(encoded.issues.front());
    ASSERT_TRUE(plain.issues.empty()) << registers::IndexLoadIssueText(plain.issues.front());
    const auto& a = encoded.index;
    const auto& b = plain.index;
    ASSERT_EQ(a.drawings.size(), b.drawings.size());
    for (std::size_t i = 0; i < a.drawings.size(); ++i) {
        EXPECT_EQ(a.drawings[i].key, b.drawings[i].key);
        EXPECT_EQ(a.drawings[i].name, b.drawings[i].name);
        EXPECT_EQ(a.drawings[i].complement, b.drawings[i].complement);
    }
    EXPECT_EQ(a.classes, b.classes);
    EXPECT_EQ(a.classPlates, b.classPlates);
    EXPECT_EQ(a.communityPlates, b.communityPlates);
    // The encoded copy is not the plain one: its lines went through the substitution.
    EXPECT_NE(readFile(kServer / "integral/dravosk/aN3.txt"),
              readFile(kServer / "integral/dravosk/zaN3.txt"));
    EXPECT_NE(readFile(kServer / "integral/dravosk/zaN3.txt").find("\r\n"), std::string::npos);
}

TEST(SampleCollection, LargeEnoughForEveryRule) {
    const auto load = loadSample(registers::IndexVariant::Encoded);
    const auto& index = load.index;
    EXPECT_GE(index.regions.size(), 3u);
    EXPECT_GE(index.registers.size(), 8u);
    EXPECT_GE(index.drawings.size(), 120u);
    EXPECT_FALSE(index.communities.empty());
    EXPECT_FALSE(index.communityPlates.empty());
    EXPECT_GE(index.classPlates.size(), 30u);
    // Every key points at its register, in the region of its line.
    for (const auto& d : index.drawings) {
        ASSERT_EQ(d.key.size(), registers::kKeyLength);
        const registers::Register* reg = index.registerOfKey(d.key);
        ASSERT_NE(reg, nullptr) << d.key;
        EXPECT_EQ(reg->code, d.registerCode());
        EXPECT_EQ(reg->regionCode, d.regionCode);
    }
    // Some class has no further list; some community row has no city.
    bool plainClass = false;
    for (const auto& row : index.classes) {
        plainClass = plainClass || (row[registers::kClassLevels - 1].empty() && row[2].empty());
    }
    EXPECT_TRUE(plainClass);
    bool noCity = false;
    for (const auto& row : index.communities) {
        noCity = noCity || row.city.empty();
    }
    EXPECT_TRUE(noCity);
    // The names list has more than one page.
    registers::NamesView names(index);
    EXPECT_TRUE(names.nextEnabled());
}

TEST(SampleCollection, EveryPageAndPictureTheBrowserReachesExists) {
    const char* sourceDir = std::getenv("SUITE_SOURCE_DIR");
    ASSERT_NE(sourceDir, nullptr);
    std::string error;
    const auto source = std::filesystem::path(sourceDir) / "data/registers/source";
    const auto collection = register_samples::ReadCollection(source, error);
    ASSERT_TRUE(collection) << error;
    const auto load = loadSample(registers::IndexVariant::Encoded);
    const auto pages = register_samples::ReachablePages(*collection, load.index);
    std::set<std::string> paths;
    for (const auto& page : pages) {
        paths.insert(page.path);
        EXPECT_TRUE(std::filesystem::is_regular_file(kServer / page.path)) << page.path;
    }
    for (const char* path :
         {"integral/dravosk/noms3/00/00001.html", "integral/dravosk/regions3/01/00001.html",
          "integral/dravosk/registres3/07/00001.html"}) {
        EXPECT_TRUE(paths.count(path)) << path;
    }
    // A names page lists the names of its positions with their arms.
    const std::string first = readFile(kServer / "integral/dravosk/noms3/00/00001.html");
    const auto& d0 = load.index.drawings[0];
    EXPECT_NE(first.find("../../jpgmod/" + d0.key.substr(0, 3) + "/" + d0.key + ".jpg"), std::string::npos);

    int wide = 0;
    for (const auto& d : load.index.drawings) {
        const std::string thumbnail = readFile(kServer / registers::ThumbnailUrl(d.key));
        const auto picture = common::DecodeJpeg(thumbnail);
        ASSERT_FALSE(picture.image.isNull()) << d.key;
        EXPECT_GE(picture.image.width(), 90) << d.key;
        EXPECT_LE(picture.image.height(), 130) << d.key;
        wide += picture.image.width() > 150 ? 1 : 0;
        EXPECT_TRUE(std::filesystem::is_regular_file(kServer / registers::FullDrawingUrl(d.key))) << d.key;
    }
    EXPECT_GE(wide, 3); // arms with supporters take two plate cells
    for (const char* path :
         {"aides/dico/gloss_a.html", register_samples::kArmorialsPage, "integral/lasu/ams/am_a_aa.html"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(kServer / path)) << path;
    }
}

} // namespace
