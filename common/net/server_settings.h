#pragma once
// Where the programs read their server texts, pages and databases.
//
// The file "serveur.ini", shared by the whole suite in
// $XDG_CONFIG_HOME/heraldique (~/.config/heraldique), may give:
//
//   [serveur]
//   site=https://www.example.org/        public site (versions, help pages)
//   donnees=https://data.example.org/    data server (protected paths under integral/)
//   utilisateur=...                      credentials for the data server
//   motdepasse=...
//
// Without the file, or for a key it lacks, both addresses are the sample
// server bundled with the programs, read as a file:// URL, so that every
// program runs offline out of the box. The credentials are sent to the data
// server only and are never logged, shown or written anywhere but this file,
// which is created readable by its owner only. A program whose base folder
// holds a "serveur.ini" of its own reads that one when the suite has none
// (older installations kept it there).

#include "common/fetch_file.h"
#include "common/net/url_to_stream.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct ServerSettings {
    std::string site;    // base URL of the public site, ending with "/"
    std::string donnees; // base URL of the data server, ending with "/"
    std::string utilisateur;
    std::string motdepasse;
};

// The settings file of a folder: `folder`/serveur.ini.
std::filesystem::path ServerSettingsPath(const std::filesystem::path& folder);

// The largest settings file read; a larger one is ignored as not ours.
inline constexpr std::uintmax_t kMaxServerSettingsBytes = 64 * 1024;

// The folder of the bundled sample server: the installed data folder beside
// the program (../share/heraldique/server) when there is one, else the folder the
// build produced.
std::filesystem::path BundledServerFolder();
// That folder as a file:// URL ending with "/".
std::string BundledServerUrl();

// The settings of a program: the serveur.ini of the suite's settings folder
// when there is one, else that of its base folder; the bundled server for no
// file, an unreadable or oversized one, a missing key or an address that is
// not file://, http:// or https://.
ServerSettings LoadServerSettings(const std::filesystem::path& baseFolder);
// The same with the suite's settings folder given (empty for none).
ServerSettings LoadServerSettings(const std::filesystem::path& configFolder,
                                  const std::filesystem::path& baseFolder);
// The same settings read from the file's text.
ServerSettings ParseServerSettings(std::string_view text);

// Writes `folder`/serveur.ini with mode 0600 (through a temporary file),
// creating the folder when missing.
bool SaveServerSettings(const std::filesystem::path& folder, const ServerSettings& settings);

// The URL of a path on a server: the base followed by the path without a
// leading "/"; nothing is escaped, the paths are the programs' own.
std::string ServerUrl(const std::string& base, std::string_view path);

// True when the URL lies under the base URL (the same scheme, host and port,
// and a path inside the base's path).
bool IsUnderBaseUrl(std::string_view url, std::string_view base);

// The credentials to answer for a URL: the data server's, only for a URL
// under it and when the settings give a user; nothing otherwise.
std::optional<BasicCredentials> CredentialsForUrl(const ServerSettings& settings, std::string_view url);

// Fetches from the two servers with the settings' credentials.
class ServerAccess {
public:
    explicit ServerAccess(ServerSettings settings, DownloadOptions options = {});

    const ServerSettings& settings() const { return settings_; }
    const DownloadOptions& options() const { return options_; }

    std::string PublicUrl(std::string_view path) const { return ServerUrl(settings_.site, path); }
    std::string DataUrl(std::string_view path) const { return ServerUrl(settings_.donnees, path); }

    // Downloads any URL; the credentials go only with URLs under the data server.
    // A file larger than `maxBytes` (or than the options' bound) fails.
    DownloadResult Fetch(const std::string& url, std::size_t maxBytes = SIZE_MAX) const;
    // The file at a path of the public site or the data server; empty on failure.
    std::string FetchPublic(std::string_view path) const { return Fetch(PublicUrl(path)).bytes; }
    std::string FetchData(std::string_view path) const { return Fetch(DataUrl(path)).bytes; }

private:
    ServerSettings settings_;
    DownloadOptions options_;
};

// The injected fetch of the headless loaders over the data server: a
// server-relative path read from `access`'s data server with its
// credentials; a failure carries the download's reason in Windows-1252. With
// `limit`, a download stops as soon as it goes beyond its path's bound and
// fails with TooLargeFileText.
FetchFile DataServerFetch(std::shared_ptr<const ServerAccess> access, FileByteLimit limit = {});

} // namespace common
