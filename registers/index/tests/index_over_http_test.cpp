// The register index read as korvandel reads it, through the data server's
// fetch with the settings' credentials, over HTTP from the sample server and
// from nginx, both serving the bundled sample tree.
#include "registers/index/register_index_loader.h"

#include "common/fetch_file.h"
#include "common/net/server_settings.h"
#include "common/net/tests/http_test_server.h"

#include <gtest/gtest.h>

#include <memory>

namespace registers {
namespace {

constexpr const char* kUser = "lecteur";
constexpr const char* kPassword = "licorne d'azur";

// Fills both the site and the data address with the test server's base URL, so every index file is
// fetched from that server with the given user and password. The encoded variant is loaded, the
// same variant as the local reference.
IndexLoad loadOver(const std::string& base, const std::string& password) {
    common::ServerSettings settings;
    settings.site = settings.donnees = base;
    settings.utilisateur = kUser;
    settings.motdepasse = password;
    return LoadRegisterIndex(common::DataServerFetch(std::make_shared<common::ServerAccess>(settings)),
                             IndexVariant::Encoded);
}

class IndexOverHttp : public ::testing::TestWithParam<HttpServerKind> {};

TEST_P(IndexOverHttp, LoadsTheSameIndexWithTheRightPasswordOnly) {
    const std::string root = common::BundledServerFolder().string();
    const auto server = StartHttpTestServer(GetParam(), root, kUser, kPassword);
    ASSERT_TRUE(server->started()) << server->failure();
    // The reference is read straight from the same bundled tree on disk. Asserting that it is not
    // empty stops the comparisons below from passing on two empty indexes.
    const IndexLoad local = LoadRegisterIndex(common::FileSystemFetch(root), IndexVariant::Encoded);
    ASSERT_FALSE(local.index.drawings.empty());

    const IndexLoad remote = loadOver(server->url(""), kPassword);
    // Google Test builds the failure message only when the check fails, so front() is read only
    // when at least one issue exists.
    EXPECT_TRUE(remote.issues.empty()) << IndexLoadIssueText(remote.issues.front());
    EXPECT_EQ(remote.index.regions.size(), local.index.regions.size());
    EXPECT_EQ(remote.index.registers.size(), local.index.registers.size());
    ASSERT_EQ(remote.index.drawings.size(), local.index.drawings.size());
    // The ASSERT on equal sizes above makes back() valid on both sides; only the last drawing's
    // key and name are compared.
    EXPECT_EQ(remote.index.drawings.back().key, local.index.drawings.back().key);
    EXPECT_EQ(remote.index.drawings.back().name, local.index.drawings.back().name);
    EXPECT_EQ(remote.index.classPlates, local.index.classPlates);
    EXPECT_EQ(remote.index.communityPlates, local.index.communityPlates);

    // A wrong password: every file is refused, and the reason says so.
    const IndexLoad refused = loadOver(server->url(""), "licorne de gueules");
    EXPECT_TRUE(refused.index.drawings.empty());
    // Expects one issue per index file, so the loader records each refused file rather than
    // stopping at the first.
    ASSERT_EQ(refused.issues.size(), kIndexFiles.size());
    EXPECT_NE(refused.issues.front().reason.find("401"), std::string::npos) << refused.issues.front().reason;
}

// Runs each test once for each server kind and names each run with HttpServerKindName.
INSTANTIATE_TEST_SUITE_P(Servers, IndexOverHttp,
                         ::testing::Values(HttpServerKind::Sample, HttpServerKind::Nginx),
                         [](const auto& info) { return HttpServerKindName(info.param); });

} // namespace
} // namespace registers
