#include "common/net/server_settings.h"
#include "common/net/tests/http_test_server.h"
#include "common/net/url_to_stream.h"
#include "sample_server_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace common;
using namespace std::chrono_literals;

namespace {

const std::string kFixtures = NET_FIXTURE_DIR;
const std::string kUser = "lecteur";
const std::string kPassword = "s3cr\xE8t :pass";

std::string fixture(const std::string& path) {
    std::ifstream file(kFixtures + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string fileUrl(const std::string& path) {
    return "file://" + kFixtures + "/" + path;
}

// An HTTP server over the fixture tree, of each kind in turn: the sample
// server and nginx.
class HttpServerTest : public ::testing::TestWithParam<HttpServerKind> {
protected:
    void SetUp() override {
        server_ = StartHttpTestServer(GetParam(), kFixtures, kUser, kPassword);
        ASSERT_TRUE(server_->started()) << server_->failure();
    }

    std::unique_ptr<HttpTestServer> server_;
};

DownloadOptions withCredentials(const std::string& password) {
    DownloadOptions options;
    options.credentials = BasicCredentials{kUser, password};
    return options;
}

} // namespace

TEST(UrlToStream, FileUrls) {
    const DownloadResult found = Download(fileUrl("logiciels/long.txt"));
    ASSERT_TRUE(found.ok) << found.error;
    EXPECT_EQ(found.bytes, fixture("logiciels/long.txt"));
    EXPECT_GT(found.bytes.size(), 5000u); // several pieces

    // An empty file is a success with no bytes; a missing one a failure.
    const DownloadResult empty = Download(fileUrl("logiciels/vide.txt"));
    EXPECT_TRUE(empty.ok) << empty.error;
    EXPECT_TRUE(empty.bytes.empty());
    const DownloadResult missing = Download(fileUrl("logiciels/absent.txt"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.bytes.empty());
    EXPECT_FALSE(missing.error.empty());
    EXPECT_EQ(UrlToStream(fileUrl("logiciels/absent.txt")), "");
    EXPECT_EQ(UrlToStream(fileUrl("logiciels/versions.txt")), "pincello/2.1\r\ntramel/6.0.3\r\n");
}

TEST(UrlToStream, OnlyFileAndHttpSchemes) {
    for (const char* url : {"ftp://127.0.0.1/x", "dict://127.0.0.1/x", "gopher://127.0.0.1/", "nonsense"}) {
        const DownloadResult result = Download(url);
        EXPECT_FALSE(result.ok) << url;
        EXPECT_TRUE(result.bytes.empty()) << url;
    }
}

TEST_P(HttpServerTest, PublicFileFound) {
    const DownloadResult result = Download(server_->url("logiciels/long.txt"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(result.bytes, fixture("logiciels/long.txt"));
}

TEST_P(HttpServerTest, ProtectedPathNeedsTheCredentials) {
    const std::string url = server_->url("integral/tramel/pub6.txt");
    const DownloadResult anonymous = Download(url);
    EXPECT_FALSE(anonymous.ok);
    EXPECT_EQ(anonymous.httpStatus, 401);
    EXPECT_TRUE(anonymous.bytes.empty());
    EXPECT_EQ(UrlToStream(url), "");

    const DownloadResult wrong = Download(url, withCredentials("not the password"));
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(wrong.httpStatus, 401);

    const DownloadResult right = Download(url, withCredentials(kPassword));
    ASSERT_TRUE(right.ok) << right.error;
    EXPECT_EQ(right.httpStatus, 200);
    EXPECT_EQ(right.bytes, fixture("integral/tramel/pub6.txt"));
    // Climbing into the protected folder from elsewhere is still protected.
    EXPECT_EQ(Download(server_->url("logiciels/../integral/tramel/pub6.txt")).httpStatus, 401);
}

TEST_P(HttpServerTest, MissingFileAndFolderListing) {
    const DownloadResult missing = Download(server_->url("logiciels/absent.txt"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.httpStatus, 404);
    EXPECT_TRUE(missing.bytes.empty()); // not the server's error page
    EXPECT_EQ(Download(server_->url("logiciels/")).httpStatus, 404);
}

TEST_P(HttpServerTest, ServerAccessSendsCredentialsToTheDataServerOnly) {
    ServerSettings settings;
    settings.site = server_->url("");
    settings.donnees = server_->url("");
    settings.utilisateur = kUser;
    settings.motdepasse = kPassword;
    const ServerAccess access(settings);
    EXPECT_EQ(access.FetchData("integral/tramel/pub6.txt"), fixture("integral/tramel/pub6.txt"));
    EXPECT_EQ(access.FetchPublic("/logiciels/versions.txt"), fixture("logiciels/versions.txt"));

    settings.donnees = "http://127.0.0.1:1/";
    const ServerAccess elsewhere(settings);
    EXPECT_EQ(elsewhere.Fetch(server_->url("integral/tramel/pub6.txt")).httpStatus, 401);
}

INSTANTIATE_TEST_SUITE_P(Servers, HttpServerTest,
                         ::testing::Values(HttpServerKind::Sample, HttpServerKind::Nginx),
                         [](const auto& info) { return HttpServerKindName(info.param); });

TEST(UrlToStream, AStallingServerEndsAsAFailure) {
    RawServer silent("");
    ASSERT_GT(silent.port(), 0);
    DownloadOptions options;
    options.stallTimeout = 500ms;
    const auto start = std::chrono::steady_clock::now();
    const DownloadResult result = Download(silent.url("lent.txt"), options);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_EQ(result.error, "le serveur ne répond plus");
    EXPECT_GE(elapsed, 500ms);
    EXPECT_LT(elapsed, 10s);
}

TEST(UrlToStream, RaisingTheCancelFlagEndsAStalledDownload) {
    RawServer silent("");
    ASSERT_GT(silent.port(), 0);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    DownloadOptions options;
    options.cancel = cancel;
    std::thread closer([cancel] {
        std::this_thread::sleep_for(300ms);
        *cancel = true;
    });
    const DownloadResult result = Download(silent.url("lent.txt"), options);
    closer.join();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "téléchargement interrompu"); // not the 30-second stall
}

TEST(UrlToStream, AgentNameIsTheProgramFileName) {
    RawServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    const DownloadResult result = Download(server.url("a.txt"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.bytes, "ok");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(ProgramFileName(), "common_net_tests");
    EXPECT_NE(server.requests()[0].find("\r\nUser-Agent: common_net_tests\r\n"), std::string::npos)
        << server.requests()[0];
}

TEST(UrlToStream, CredentialsOnlyUnderTheDataServer) {
    RawServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    ServerSettings settings;
    settings.site = server.url("");
    settings.donnees = server.url("integral/");
    settings.utilisateur = kUser;
    settings.motdepasse = "motdepasse";
    const ServerAccess access(settings);
    EXPECT_EQ(access.FetchPublic("logiciels/versions.txt"), "ok");
    EXPECT_EQ(access.FetchData("tramel/pub6.txt"), "ok");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].find("Authorization"), std::string::npos) << requests[0];
    // "lecteur:motdepasse" in base 64.
    EXPECT_NE(requests[1].find("GET /integral/tramel/pub6.txt "), std::string::npos) << requests[1];
    EXPECT_NE(requests[1].find("Authorization: Basic bGVjdGV1cjptb3RkZXBhc3Nl\r\n"), std::string::npos)
        << requests[1];
}

TEST(UrlToStream, TheProxyVariableIsHonoured) {
    RawServer proxy("HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\nproxied");
    ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(proxy.port())).c_str(), 1);
    ::unsetenv("no_proxy");
    const DownloadResult result = Download("http://serveur.invalid/logiciels/versions.txt");
    ::unsetenv("http_proxy");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.bytes, "proxied");
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests()[0].rfind("GET http://serveur.invalid/logiciels/versions.txt ", 0), 0u);
}

TEST(UrlToStream, ATooLargeFileFails) {
    DownloadOptions options;
    options.maxBytes = 3000;
    const DownloadResult result = Download(fileUrl("logiciels/long.txt"), options);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.bytes.empty());
}

// The data server's fetch stops a download at its path's bound: a file at
// its bound arrives whole, one byte over it fails and says why.
TEST(UrlToStream, TheDataServerFetchStopsAtThePathsBound) {
    const std::string file = "logiciels/long.txt";
    const std::size_t size = fixture(file).size();
    ServerSettings settings;
    settings.donnees = "file://" + kFixtures + "/";
    const auto access = std::make_shared<const ServerAccess>(settings);
    for (const std::size_t bound : {size, size - 1}) {
        const FetchFile fetch = DataServerFetch(
            access, [&](const std::string& path) { return path == file ? bound : std::size_t{0}; });
        const Fetched fetched = fetch(file);
        if (bound == size) {
            ASSERT_TRUE(fetched.bytes) << fetched.error;
            EXPECT_EQ(*fetched.bytes, fixture(file));
        } else {
            EXPECT_FALSE(fetched.bytes);
            EXPECT_EQ(fetched.error, TooLargeFileText(size - 1));
        }
    }
    // Without bounds of its own a path keeps the download's.
    EXPECT_TRUE(DataServerFetch(access)(file).bytes);
}
