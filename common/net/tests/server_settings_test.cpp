#include "common/net/server_settings.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace common;
namespace fs = std::filesystem;

TEST(ServerSettings, WithoutTheFileBothServersAreTheBundledOne) {
    const TempFolder folder("serveur-ini-absent");
    const fs::path& base = folder.path();
    const ServerSettings settings = LoadServerSettings(base);
    EXPECT_EQ(settings.site, BundledServerUrl());
    EXPECT_EQ(settings.donnees, BundledServerUrl());
    EXPECT_TRUE(settings.utilisateur.empty());
    EXPECT_TRUE(settings.motdepasse.empty());
    EXPECT_EQ(BundledServerUrl().rfind("file:///", 0), 0u);
    EXPECT_EQ(BundledServerUrl().back(), '/');
}

TEST(ServerSettings, ParsesTheKeysAndKeepsDefaultsForTheRest) {
    const ServerSettings all = ParseServerSettings("[serveur]\r\n"
                                                   "; public site\r\n"
                                                   "site = https://www.exemple.fr\r\n"
                                                   "donnees=http://donnees.exemple.fr:8080/base/\r\n"
                                                   "utilisateur=lecteur\r\n"
                                                   "motdepasse= a b \r\n"
                                                   "inconnu=x\r\n");
    EXPECT_EQ(all.site, "https://www.exemple.fr/");
    EXPECT_EQ(all.donnees, "http://donnees.exemple.fr:8080/base/");
    EXPECT_EQ(all.utilisateur, "lecteur");
    EXPECT_EQ(all.motdepasse, " a b ");

    const ServerSettings partial = ParseServerSettings("donnees=ftp://x/\nsite=javascript:alert(1)\n");
    EXPECT_EQ(partial.site, BundledServerUrl());
    EXPECT_EQ(partial.donnees, BundledServerUrl());
}

TEST(ServerSettings, SavedReadableByItsOwnerOnly) {
    const TempFolder folder("serveur-ini-save");
    const fs::path& base = folder.path();
    ServerSettings settings{"http://site.exemple/", "http://donnees.exemple/", "lecteur", "secret"};
    ASSERT_TRUE(SaveServerSettings(base, settings));
    struct stat info {};
    ASSERT_EQ(::stat(ServerSettingsPath(base).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const ServerSettings loaded = LoadServerSettings(base);
    EXPECT_EQ(loaded.site, settings.site);
    EXPECT_EQ(loaded.donnees, settings.donnees);
    EXPECT_EQ(loaded.utilisateur, settings.utilisateur);
    EXPECT_EQ(loaded.motdepasse, settings.motdepasse);
}

TEST(ServerSettings, UrlsUnderTheDataServer) {
    const std::string base = "http://h:8000/integral/";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://h:8000/integral/tramel/pub6.txt", true},
        {"http://h:8000/integral/", true},
        {"http://h:8000/integralx/a", false},
        {"http://h:8000/logiciels/versions.txt", false},
        {"http://h:8000/integral/../logiciels/x", false},
        {"http://h:80000/integral/a", false},
        {"http://h:8000.evil/integral/a", false},
        {"http://h:8000@evil/integral/a", false},
        {"https://h:8000/integral/a", false},
        {"file:///integral/a", false},
    };
    for (const auto& [url, under] : cases) {
        EXPECT_EQ(IsUnderBaseUrl(url, base), under) << url;
    }
    EXPECT_TRUE(IsUnderBaseUrl("http://h/a/b", "http://h"));
    EXPECT_FALSE(IsUnderBaseUrl("http://hx/a", "http://h"));
    EXPECT_TRUE(IsUnderBaseUrl("file:///srv/x/a.txt", "file:///srv/x/"));
    EXPECT_FALSE(IsUnderBaseUrl("file:///srv/xy/a.txt", "file:///srv/x/"));
}

TEST(ServerSettings, ServerUrlJoinsBaseAndPath) {
    EXPECT_EQ(ServerUrl("http://h/", "logiciels/versions.txt"), "http://h/logiciels/versions.txt");
    EXPECT_EQ(ServerUrl("http://h", "/integral/squaero/bases/x"), "http://h/integral/squaero/bases/x");
}
