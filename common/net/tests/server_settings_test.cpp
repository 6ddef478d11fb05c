#include "common/net/server_settings.h"

#include "common/base_folder.h"

#include "common/testing/scoped_environment.h"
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

// Writes a serveur.ini naming `site` into `folder`.
void writeSettings(const fs::path& folder, const std::string& site) {
    fs::create_directories(folder);
    std::ofstream(ServerSettingsPath(folder), std::ios::binary) << "[serveur]\r\nsite=" << site << "\r\n";
}

TEST(ServerSettings, TheSuitesFileWinsOverTheBaseFolders) {
    const std::string bundled = BundledServerUrl();
    struct Case {
        const char* name;
        const char* inConfig; // the site the suite's file names; null: no file
        const char* inBase;   // the site the base folder's file names; null: no file
        bool configKnown;     // false: no home, no XDG_CONFIG_HOME
        std::string expected;
    };
    const Case cases[] = {
        {"both", "http://config.exemple/", "http://base.exemple/", true, "http://config.exemple/"},
        {"suite only", "http://config.exemple/", nullptr, true, "http://config.exemple/"},
        {"base only", nullptr, "http://base.exemple/", true, "http://base.exemple/"},
        {"no settings folder", nullptr, "http://base.exemple/", false, "http://base.exemple/"},
        {"none", nullptr, nullptr, true, bundled},
        // The suite's file decides even when it gives no usable address.
        {"unusable suite file", "ftp://config.exemple/", "http://base.exemple/", true, bundled},
    };
    for (const Case& c : cases) {
        const TempFolder temp("serveur-ini-order");
        const fs::path config = temp / "config" / "heraldique";
        const fs::path base = temp / "base";
        fs::create_directories(base);
        if (c.inConfig != nullptr) {
            writeSettings(config, c.inConfig);
        }
        if (c.inBase != nullptr) {
            writeSettings(base, c.inBase);
        }
        EXPECT_EQ(LoadServerSettings(c.configKnown ? config : fs::path(), base).site, c.expected) << c.name;
    }
}

TEST(ServerSettings, AnOversizedFileIsIgnored) {
    const TempFolder temp("serveur-ini-huge");
    std::ofstream(ServerSettingsPath(temp.path()), std::ios::binary)
        << "site=http://grand.exemple/\n"
        << std::string(kMaxServerSettingsBytes, ';');
    EXPECT_EQ(LoadServerSettings(fs::path(), temp.path()).site, BundledServerUrl());
}

TEST(ServerSettings, TheSuitesFileIsReadFromTheConfigurationHome) {
    const TempFolder temp("serveur-ini-xdg");
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", (temp / "config").c_str());
    ServerSettings settings{"http://site.exemple/", "http://donnees.exemple/", "lecteur", "secret"};
    ASSERT_TRUE(SaveServerSettings(SuiteConfigFolder(), settings)); // creates config/heraldique
    fs::create_directories(temp / "base");
    const ServerSettings loaded = LoadServerSettings(temp / "base");
    EXPECT_TRUE(fs::is_regular_file(temp / "config" / "heraldique" / "serveur.ini"));
    EXPECT_EQ(loaded.donnees, "http://donnees.exemple/");
    EXPECT_EQ(loaded.motdepasse, "secret");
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
