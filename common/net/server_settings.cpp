#include "common/net/server_settings.h"

#include "common/atomic_file.h"
#include "common/base_folder.h"
#include "common/cp1252.h"
#include "common/text_lines.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#ifndef SUITE_BUILD_SERVER_DIR
#error "SUITE_BUILD_SERVER_DIR must name the sample server folder of the build"
#endif
#ifndef SUITE_INSTALLED_SERVER_FROM_BIN
#error "SUITE_INSTALLED_SERVER_FROM_BIN must name the installed sample server from the programs' folder"
#endif

namespace common {
namespace {

// Trims spaces and tabs only; a text made of them alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isUsableBase(std::string_view url) {
    return startsWith(url, "file://") || startsWith(url, "http://") || startsWith(url, "https://");
}

std::string withTrailingSlash(std::string url) {
    // An empty URL becomes "/".
    if (url.empty() || url.back() != '/') {
        url += '/';
    }
    return url;
}

// Escapes every byte of a local path that may not stand in a URL as it is.
std::string pathToUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

// Scheme, host and port of a URL: everything before the first "/" after "://".
std::string_view authorityPart(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    const auto pathStart = url.find('/', scheme + 3);
    return url.substr(0, pathStart == std::string_view::npos ? url.size() : pathStart);
}

} // namespace

std::filesystem::path ServerSettingsPath(const std::filesystem::path& folder) {
    return folder / "serveur.ini";
}

std::filesystem::path BundledServerFolder() {
    std::error_code error;
    // The program's own path, read through /proc. On failure, or when the installed folder is not
    // a directory, the build's folder is used instead.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto installed = (exe.parent_path() / SUITE_INSTALLED_SERVER_FROM_BIN).lexically_normal();
        if (std::filesystem::is_directory(installed, error)) {
            return installed;
        }
    }
    return SUITE_BUILD_SERVER_DIR;
}

std::string BundledServerUrl() {
    return withTrailingSlash(pathToUrl(BundledServerFolder().string()));
}

ServerSettings ParseServerSettings(std::string_view text) {
    ServerSettings settings;
    // Both addresses start at the bundled server, so a missing or unusable key leaves that default
    // in place.
    settings.site = settings.donnees = BundledServerUrl();
    ForEachLine(text, [&](std::string_view line) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            return; // blank lines, comments and the section header
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view raw = line.substr(equals + 1);
        const std::string value(trimmed(raw));
        if (key == "site" && isUsableBase(value)) {
            settings.site = withTrailingSlash(value);
        } else if (key == "donnees" && isUsableBase(value)) {
            settings.donnees = withTrailingSlash(value);
        } else if (key == "utilisateur") {
            settings.utilisateur = value;
        } else if (key == "motdepasse") {
            settings.motdepasse = std::string(raw); // a password may begin or end with spaces
        }
    });
    return settings;
}

ServerSettings LoadServerSettings(const std::filesystem::path& baseFolder) {
    return LoadServerSettings(SuiteConfigFolder(), baseFolder);
}

ServerSettings LoadServerSettings(const std::filesystem::path& configFolder,
                                  const std::filesystem::path& baseFolder) {
    std::string text;
    // The suite folder is tried before the base folder; an empty folder path is skipped.
    for (const std::filesystem::path& folder : {configFolder, baseFolder}) {
        std::error_code error;
        const std::filesystem::path file = ServerSettingsPath(folder);
        if (folder.empty() || !std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        // The first file found decides, even when it cannot be used.
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        // An unreadable or oversized file leaves the text empty, which gives the defaults; the
        // text is cut to what was actually read.
        if (!error && size <= kMaxServerSettingsBytes) {
            std::ifstream in(file, std::ios::binary);
            text.resize(static_cast<size_t>(size));
            in.read(text.data(), static_cast<std::streamsize>(size));
            text.resize(static_cast<size_t>(in.gcount()));
        }
        break;
    }
    return ParseServerSettings(text);
}

bool SaveServerSettings(const std::filesystem::path& folder, const ServerSettings& settings) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The file holds the section header and the four keys, with CR LF ends; the password goes out
    // untrimmed, as it was parsed.
    const std::string text = "[serveur]\r\nsite=" + settings.site + "\r\ndonnees=" + settings.donnees +
                             "\r\nutilisateur=" + settings.utilisateur +
                             "\r\nmotdepasse=" + settings.motdepasse + "\r\n";
    return WriteFileAtomically(ServerSettingsPath(folder), text, nullptr, 0600);
}

std::string ServerUrl(const std::string& base, std::string_view path) {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    return withTrailingSlash(base) + std::string(path);
}

bool IsUnderBaseUrl(std::string_view url, std::string_view base) {
    const std::string_view authority = authorityPart(base);
    if (authority.empty() || authorityPart(url) != authority) {
        return false;
    }
    const std::string basePath = withTrailingSlash(std::string(base.substr(authority.size())));
    const std::string_view urlPath = url.substr(authority.size());
    if (!startsWith(urlPath, basePath)) {
        return false;
    }
    // A ".." segment could climb out of the base on the server.
    const std::string rest(urlPath.substr(basePath.size()));
    return ("/" + rest + "/").find("/../") == std::string::npos;
}

ServerAccess::ServerAccess(ServerSettings settings, DownloadOptions options)
    : settings_(std::move(settings)), options_(std::move(options)) {}

std::optional<BasicCredentials> CredentialsForUrl(const ServerSettings& settings, std::string_view url) {
    if (settings.utilisateur.empty() || !IsUnderBaseUrl(url, settings.donnees)) {
        return std::nullopt;
    }
    return BasicCredentials{settings.utilisateur, settings.motdepasse};
}

DownloadResult ServerAccess::Fetch(const std::string& url, std::size_t maxBytes) const {
    // The options are copied, so the credentials are chosen for each URL and the byte bound
    // becomes the smaller of the two, while the stored options stay as they are.
    DownloadOptions options = options_;
    options.credentials = CredentialsForUrl(settings_, url);
    options.maxBytes = std::min(options.maxBytes, maxBytes);
    return Download(url, options);
}

FetchFile DataServerFetch(std::shared_ptr<const ServerAccess> access, FileByteLimit limit) {
    return [access = std::move(access), limit = std::move(limit)](const std::string& path) -> Fetched {
        // The path's own bound, or no bound without `limit`, is capped by the access's options, so
        // the message for a file that is too large names the bound that applied.
        const std::size_t mostBytes = std::min(limit ? limit(path) : SIZE_MAX, access->options().maxBytes);
        DownloadResult r = access->Fetch(access->DataUrl(path), mostBytes);
        if (r.tooLarge) {
            return Fetched::Failure(TooLargeFileText(mostBytes));
        }
        if (!r.ok) {
            // A reason that cannot be converted to Windows-1252 is passed on unconverted.
            return Fetched::Failure(Utf8ToCp1252(r.error).value_or(r.error));
        }
        return std::move(r.bytes);
    };
}

} // namespace common
