#include "tools/sqrtool/sqrtool_run.h"

#include "common/net/tests/http_test_server.h"
#include "common/testing/temp_folder.h"
#include "tools/sqr-build/tests/fixture_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace {

// The fixture database written as a server tree.
class SqrTool : public ::testing::Test {
protected:
    // The database is written once for this suite and the HTTP suite derived from it. root_ is the
    // server root, with the database files under integral/squaero/bases.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<common::TempFolder>("sqrtool-test");
        root_ = folder_->path();
        std::string error;
        ASSERT_TRUE(
            sqrbuild::WriteServerFiles(sqrfixture::CompileFixture(), root_ / "integral/squaero/bases", error))
            << error;
    }
    static void TearDownTestSuite() { folder_.reset(); }

    struct Result {
        int status;
        std::string out, err;
    };
    static Result run(std::vector<std::string> args, const std::string& input = "") {
        if (std::find(args.begin(), args.end(), "--server") == args.end()) {
            args.insert(args.begin(), {"--server", "file://" + root_.string() + "/"});
        }
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = sqrtool::Run(args, in, out, err);
        return {status, out.str(), err.str()};
    }

    static inline std::unique_ptr<common::TempFolder> folder_;
    static inline std::filesystem::path root_;
};

TEST_F(SqrTool, PrintsTheCountThenNumberAndName) {
    const auto r = run({"--blazon", "trois roses"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\n2\tBernard\n");
}

TEST_F(SqrTool, OptionsTickTheirCriteria) {
    // Each expected output is the count, then number and name lines in family number order. The
    // last case shows that a search with no match still prints the count 0 and exits with 0.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--groups", "oiseaux"}, "3\n4\tDubois\n9\tJourdan\n10\tKerguelen\n"},
        {{"--blazon", "azur", "--exclude-groups", "fauves"}, "2\n3\tCadoudal\n5\tEstienne\n"},
        {{"--blazon", "azur", "--places", "BR"}, "2\n0\tAubert\n3\tCadoudal\n"},
        {{"--blazon", "aigle", "--places", "BE"}, "1\n4\tDubois\n"},
        {{"--blazon", "lion", "--armorials", "AA"}, "3\n0\tAubert\n6\tFabre\n8\tHamon\n"},
        {{"--blazon", "lion", "--strict", "--ignore-tinctures"}, "3\n0\tAubert\n6\tFabre\n8\tHamon\n"},
        {{"--motto", "HON*"}, "2\n0\tAubert\n3\tCadoudal\n"},
        {{"--name", "AUB*"}, "2\n0\tAubert\n1\tAubert\n"},
        {{"--comment", "bretagne"}, "1\n0\tAubert\n"},
        {{"--crest", "(aigle lion)"}, "2\n0\tAubert\n4\tDubois\n"},
        {{"--supporters", "deux lions"}, "1\n0\tAubert\n"},
        {{"--simple", "[fasce ondée]"}, "1\n3\tCadoudal\n"},
        {{"--blazon", "licorne"}, "0\n"},
    };
    for (const auto& [args, expected] : cases) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 0) << args.front() << ": " << r.err;
        EXPECT_EQ(r.out, expected) << args.front() << " " << args[1];
    }
}

TEST_F(SqrTool, RefusalsGoToStandardErrorWithStatusTwo) {
    auto r = run({"--blazon", "lion", "--exclude", "lions"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Un même mot a été tapé dans les deux zones"), std::string::npos);
    // Armorials and places with no other criterion pass the command line but are refused by
    // validation, which still gives status 2.
    r = run({"--armorials", "AA", "--places", "BR"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("\"PAYS\" et \"ARMORIAUX\" seuls"), std::string::npos);
    // "licornes" is no known class, "--blazon" lacks its value, and strict search with words to
    // exclude is refused by ParseOptions; all three give status 2.
    EXPECT_EQ(run({"--groups", "licornes"}).status, 2);
    EXPECT_EQ(run({"--blazon"}).status, 2);
    EXPECT_EQ(run({"--strict", "--blazon", "lion", "--exclude", "or"}).status, 2);
}

TEST_F(SqrTool, TextOfAFamily) {
    const auto r = run({"--text", "3"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.out,
        "D'azur à la fasce ondée d'argent accompagnée de trois étoiles d'or$Devise : Honor et virtus\n");
    // Family 99 is beyond the fixture's family count, which Run reports with status 2.
    EXPECT_EQ(run({"--text", "99"}).status, 2);
}

TEST_F(SqrTool, MissingDatabaseIsAnError) {
    const auto r = run({"--server", "file:///nonexistent-server/", "--blazon", "lion"});
    EXPECT_EQ(r.status, 1);
}

TEST_F(SqrTool, AFileThatCannotBeReadIsNamed) {
    auto files = sqrfixture::CompileFixture();
    // With one file removed, the load fails. The error must name that file, and must not name
    // SQR102.
    files.erase("nSQR107");
    const auto root = (root_ / "partial").string();
    std::string error;
    ASSERT_TRUE(sqrbuild::WriteServerFiles(files, root + "/integral/squaero/bases", error)) << error;
    const auto r = run({"--server", "file://" + root + "/", "--blazon", "lion"});
    // The partial tree is removed right after the run, before any check.
    std::filesystem::remove_all(root);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("sqrtool : Impossible de lire nSQR107 : ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find("SQR102"), std::string::npos) << r.err;
}

// The database read over HTTP from the sample server and from nginx.
class SqrToolOverHttp : public SqrTool, public ::testing::WithParamInterface<HttpServerKind> {};

TEST_P(SqrToolOverHttp, WithCredentials) {
    // The test server only serves the tree to the user "lecteur" with this password.
    const auto server = StartHttpTestServer(GetParam(), root_.string(), "lecteur", "s3cret!");
    ASSERT_TRUE(server->started()) << server->failure();
    const std::string base = server->url("");
    auto r = run({"--server", base, "--user", "lecteur", "--password", "s3cret!", "--blazon", "trois roses"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\n2\tBernard\n");
    // The password read from standard input, so that it does not show in the process list.
    r = run({"--server", base, "--user", "lecteur", "--password", "-", "--blazon", "lion"}, "s3cret!\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Only the count is checked here: four families match "lion".
    EXPECT_EQ(r.out.substr(0, 2), "4\n");
    // Wrong or missing credentials: the database cannot be read.
    EXPECT_EQ(run({"--server", base, "--user", "lecteur", "--password", "faux", "--blazon", "lion"}).status,
              1);
    EXPECT_EQ(run({"--server", base, "--blazon", "lion"}).status, 1);
}

INSTANTIATE_TEST_SUITE_P(Servers, SqrToolOverHttp,
                         ::testing::Values(HttpServerKind::Sample, HttpServerKind::Nginx),
                         [](const auto& info) { return HttpServerKindName(info.param); });

// https is always allowed. http is allowed only to localhost, to a 127. address made of digits and
// dots, or to [::1]. Any other scheme, file included, never carries credentials.
TEST(SqrToolCredentials, SentOnlyOverHttpsOrToThisMachine) {
    EXPECT_TRUE(sqrtool::CredentialsAllowed("https://data.example.org/"));
    EXPECT_TRUE(sqrtool::CredentialsAllowed("http://127.0.0.1:8080/"));
    EXPECT_TRUE(sqrtool::CredentialsAllowed("http://localhost/"));
    EXPECT_TRUE(sqrtool::CredentialsAllowed("http://[::1]:80/"));
    EXPECT_FALSE(sqrtool::CredentialsAllowed("http://data.example.org/"));
    EXPECT_FALSE(sqrtool::CredentialsAllowed("http://127.0.0.1.evil.org/"));
    EXPECT_FALSE(sqrtool::CredentialsAllowed("file:///tmp/"));
}

} // namespace
