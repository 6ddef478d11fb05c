#pragma once
// Reading a whole file from a URL (file://, http:// or https://) into memory.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace common {

// HTTP Basic credentials. Never logged, shown or written by the download code.
struct BasicCredentials {
    std::string user;
    std::string password;
};

struct DownloadOptions {
    // The agent name sent to the server; empty: the program's file name.
    std::string userAgent;
    std::optional<BasicCredentials> credentials;
    // A server that does not accept the connection in this time fails the download.
    std::chrono::milliseconds connectTimeout{10000};
    // A download that receives no byte for this long fails (checked about
    // every second, and more often while bytes arrive).
    std::chrono::milliseconds stallTimeout{30000};
    // A larger file fails rather than filling the memory.
    std::size_t maxBytes = std::size_t{1} << 30;
    // When set, raising the flag from any thread ends the download as a
    // failure within about a second: a window being closed need not wait
    // for a silent server.
    std::shared_ptr<const std::atomic<bool>> cancel;
};

struct DownloadResult {
    bool ok = false;
    std::string bytes;     // the whole file when ok; empty otherwise
    long httpStatus = 0;   // the last HTTP status (0 for file:// or no answer)
    bool tooLarge = false; // stopped because the file went beyond maxBytes
    std::string error;     // why it failed, in French, for diagnostics; never holds credentials
};

// Downloads the whole file, reading it in pieces of at most 1024 bytes. The
// standard proxy variables (http_proxy, https_proxy, no_proxy) are honoured.
// An HTTP error status (401, 404 ...), an unreachable or silent server, or an
// unsupported scheme is a failure, distinguished from an empty file by `ok`.
DownloadResult Download(const std::string& url, const DownloadOptions& options = {});

// The downloaded bytes, or an empty text on any failure, for callers that
// only need the content.
std::string UrlToStream(const std::string& url);

// The running program's file name without its folder ("tramel").
std::string ProgramFileName();

} // namespace common
