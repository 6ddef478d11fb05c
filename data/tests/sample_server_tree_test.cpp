// The sample server as the programs see it: with no network and no
// serveur.ini, every text is read from the bundled tree.

#include "common/net/server_settings.h"
#include "common/number_text.h"
#include "common/swap_alphabet.h"
#include "common/testing/temp_folder.h"
#include "common/text_lines.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace common;
namespace fs = std::filesystem;

namespace {

// The settings of a base folder without serveur.ini.
ServerAccess defaultAccess() {
    // A fresh temporary folder holds no serveur.ini, so the settings loaded from it are those used
    // when that file is absent.
    const TempFolder base("sample-server-tree");
    return ServerAccess(LoadServerSettings(base.path()));
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(SampleServerTree, TheBundledServerIsTheBuiltTree) {
    // canonical resolves links and relative parts, so two spellings of the same folder compare
    // equal; it throws if either folder is missing.
    EXPECT_EQ(fs::canonical(BundledServerFolder()), fs::canonical(SUITE_SERVER_DIR));
}

TEST(SampleServerTree, VersionsListNamesEveryProgram) {
    const auto lines = TextLines(defaultAccess().FetchPublic("logiciels/versions.txt"));
    std::set<std::string> programs;
    // Each line must read NAME/REST with a non-empty REST; the set collapses repeated program
    // names.
    for (const auto& line : lines) {
        const auto slash = line.find('/');
        ASSERT_NE(slash, std::string::npos) << line;
        EXPECT_FALSE(line.substr(slash + 1).empty()) << line;
        programs.insert(line.substr(0, slash));
    }
    // Exactly these four programs, with none extra and none missing.
    EXPECT_EQ(programs, (std::set<std::string>{"tramel", "pincello", "s_quaero", "korvandel"}));
}

TEST(SampleServerTree, BannerHasItsLabelAndHeight) {
    const std::string bytes = defaultAccess().FetchData("integral/tramel/pub6.txt");
    // CR LF is checked on the raw bytes, since TextLines splits them away.
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    const auto lines = TextLines(bytes);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_FALSE(lines[0].empty());
    EXPECT_NE(lines[0].find("d'aide"), std::string::npos);
    // The second line must parse as a positive integer height.
    const auto height = ParseInt32(lines[1]);
    ASSERT_TRUE(height);
    EXPECT_GT(*height, 0);
}

TEST(SampleServerTree, MottosAreStoredSubstituted) {
    const std::string bytes = defaultAccess().FetchPublic("logiciels/tramel6/lezdevis.txt");
    // The motto must not appear as plain text in the stored bytes, yet decoding each line must
    // recover it.
    EXPECT_EQ(bytes.find("Honi soit"), std::string::npos); // not in clear
    std::vector<std::string> mottos;
    for (const auto& line : TextLines(bytes)) {
        mottos.push_back(SwapAlphabet(line, SwapDirection::Decode));
    }
    EXPECT_GE(mottos.size(), 30u);
    EXPECT_NE(std::find(mottos.begin(), mottos.end(), "Honi soit qui mal y pense"), mottos.end());
    // The literal uses the Windows-1252 byte, since decoding works on those bytes and does not
    // turn them into UTF-8.
    EXPECT_NE(std::find(mottos.begin(), mottos.end(), "Dieu aide au premier baron chr\xE9tien"),
              mottos.end());
}

TEST(SampleServerTree, HelpPagesAndTheirLinksExist) {
    const ServerAccess access = defaultAccess();
    const fs::path root = SUITE_SERVER_DIR;
    for (const char* page :
         {"logiciels/tramel6/aide/index.html", "logiciels/tramel6/help/index.html",
          "logiciels/tramel6/exercices/index.html", "integral/dico/index.html", "integral/aide/index.html",
          "integral/squaero/aide/index.html", "integral/squaero/aide/exemples.html"}) {
        const std::string html = access.FetchPublic(page);
        ASSERT_NE(html.find("<html"), std::string::npos) << page;
        EXPECT_NE(html.find("charset=\"utf-8\""), std::string::npos) << page;
        const fs::path folder = (root / page).parent_path();
        // Captures the value of each double-quoted src or href attribute.
        const std::regex link(R"re((?:src|href)="([^"]*)")re");
        for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator();
             ++it) {
            const std::string target = (*it)[1];
            // A colon marks a scheme such as "http:" or "mailto:", so these links are left
            // unchecked.
            if (target.find(':') != std::string::npos) {
                continue; // another site
            }
            // Splits "file#anchor": "gloss.html#a" checks folder/gloss.html for id="a", while "#a"
            // alone checks the page itself.
            const auto hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
            const fs::path path = file.empty() ? root / page : folder / file;
            EXPECT_TRUE(fs::is_regular_file(path)) << page << " -> " << target;
            if (!anchor.empty()) {
                EXPECT_NE(readFile(path).find("id=\"" + anchor + "\""), std::string::npos)
                    << page << " -> " << target;
            }
        }
    }
}

TEST(SampleServerTree, OverHttpTheBannerFolderIsProtected) {
    QProcess server;
    // Starts the sample server script over the built tree, with the user given on the command line
    // and the password read from stdin.
    server.start(QStringLiteral(PYTHON3_EXECUTABLE),
                 {QStringLiteral(SAMPLE_SERVER_SCRIPT), QStringLiteral("--root"),
                  QStringLiteral(SUITE_SERVER_DIR), QStringLiteral("--user"), QStringLiteral("lecteur"),
                  QStringLiteral("--password-stdin")});
    ASSERT_TRUE(server.waitForStarted(5000));
    server.write("motdepasse");
    // Closing stdin after the password lets the script reach end of input and go on.
    server.closeWriteChannel();
    int port = 0;
    // Reads output until a "PORT n" line appears; if 10 s pass with no output, port stays 0.
    while (port == 0 && server.waitForReadyRead(10000)) {
        while (server.canReadLine()) {
            const QByteArray line = server.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                port = line.mid(5).toInt();
            }
        }
    }
    // The fetches run only when a port was read; otherwise the check at the end fails after the
    // process has been stopped, so the child never outlives the test.
    if (port > 0) {
        ServerSettings settings;
        settings.site = settings.donnees = "http://127.0.0.1:" + std::to_string(port) + "/";
        // Without a user and password, fetching from the banner folder must fail.
        EXPECT_FALSE(ServerAccess(settings).Fetch(settings.donnees + "integral/tramel/pub6.txt").ok);
        settings.utilisateur = "lecteur";
        settings.motdepasse = "motdepasse";
        const ServerAccess access(settings);
        // With the credentials, both the data and the public fetch must return exactly the bytes
        // on disk.
        EXPECT_EQ(access.FetchData("integral/tramel/pub6.txt"),
                  readFile(fs::path(SUITE_SERVER_DIR) / "integral/tramel/pub6.txt"));
        EXPECT_EQ(access.FetchPublic("logiciels/versions.txt"),
                  readFile(fs::path(SUITE_SERVER_DIR) / "logiciels/versions.txt"));
    }
    server.terminate();
    // If the process does not exit within 3 s of terminate, it is killed and waited for again.
    if (!server.waitForFinished(3000)) {
        server.kill();
        server.waitForFinished(3000);
    }
    EXPECT_GT(port, 0) << "the sample server did not start";
}
