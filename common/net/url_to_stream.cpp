/*
 * Fetches a whole file:, http: or https: resource into memory through a libcurl easy handle.
 * Download sets the handle's options, then two callbacks run inside curl_easy_perform: appendPiece
 * grows the result string within maxBytes, and watchProgress ends the transfer on the cancel flag
 * or when the received count stops moving. Each callback records why it stopped in its own struct,
 * and Download reads those flags after the transfer to tell cancellation, stall and size limit
 * apart from libcurl's own codes. Global libcurl setup runs once per process, before the first
 * handle is made.
 */
#include "common/net/url_to_stream.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <mutex>

namespace common {
namespace {

// Receive buffer size handed to libcurl, which bounds the pieces appendPiece is given.
constexpr long kPieceSize = 1024;

// State shared with appendPiece through CURLOPT_WRITEDATA; tooLarge tells Download that the size
// limit, not the network, stopped the transfer.
struct Sink {
    std::string* bytes;
    std::size_t maxBytes;
    bool tooLarge = false;
};

// Watches the received byte count and ends a transfer that has not moved for
// the stall time: a server that stops sending must not hold a program forever.
struct StallWatch {
    std::chrono::milliseconds limit;
    const std::atomic<bool>* cancel = nullptr;
    // Set when the struct is built, just before the transfer starts, so the stall clock counts
    // from then.
    std::chrono::steady_clock::time_point lastMove = std::chrono::steady_clock::now();
    curl_off_t lastCount = 0;
    bool stalled = false;
    bool cancelled = false;
};

// Called by libcurl during the transfer; any nonzero return aborts it, so the flags set here are
// how Download tells a cancel or a stall from other aborts. Cancel is checked first and wins over
// a stall. With a 30000 ms limit, a count stuck at 4096 aborts at the first call 30 s after it
// last changed.
int watchProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* watch = static_cast<StallWatch*>(user);
    if (watch->cancel != nullptr && watch->cancel->load()) {
        watch->cancelled = true;
        return 1;
    }
    const auto now = std::chrono::steady_clock::now();
    // Any change counts as movement, so a slow but steady transfer never stalls.
    if (downloaded != watch->lastCount) {
        watch->lastCount = downloaded;
        watch->lastMove = now;
        return 0;
    }
    if (now - watch->lastMove >= watch->limit) {
        watch->stalled = true;
        return 1; // aborts the transfer
    }
    return 0;
}

// Receives one piece (at most the buffer size set below) and appends it.
size_t appendPiece(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t length = size * count;
    // Checked before appending, so bytes never exceeds maxBytes: with maxBytes 1000 and 900 held,
    // a 200-byte piece stops the transfer and none of it is kept. Returning a count other than
    // length makes libcurl fail with a write error.
    if (sink->bytes->size() + length > sink->maxBytes) {
        sink->tooLarge = true;
        return 0; // stops the transfer with a write error
    }
    sink->bytes->append(data, length);
    return length;
}

// call_once because curl_global_init must run before any easy handle and must not run on two
// threads at once.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lets unique_ptr free the easy handle on every return path of Download.
struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// Gives French messages for the common libcurl codes; for others, the handle's error buffer when
// libcurl wrote to it, else libcurl's generic text for the code.
std::string describe(CURLcode code, const char* details) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return "le serveur ne répond plus";
    case CURLE_COULDNT_CONNECT:
        return "connexion impossible au serveur";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "serveur introuvable";
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "adresse non prise en charge";
    case CURLE_FILE_COULDNT_READ_FILE:
        return "fichier introuvable";
    default:
        return details[0] != '\0' ? std::string(details) : std::string(curl_easy_strerror(code));
    }
}

} // namespace

// Reads the /proc/self/exe link, so it works only where /proc is available; any error gives empty
// text, which Download then sends as the agent name as is.
std::string ProgramFileName() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.filename().string();
}

DownloadResult Download(const std::string& url, const DownloadOptions& options) {
    initialiseOnce();
    DownloadResult result;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "téléchargement impossible";
        return result;
    }
    CURL* h = curl.get();
    // Zeroed so describe can tell an untouched buffer (first byte 0) from a message libcurl wrote.
    char details[CURL_ERROR_SIZE] = {};
    Sink sink{&result.bytes, options.maxBytes};
    const std::string agent = options.userAgent.empty() ? ProgramFileName() : options.userAgent;

    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    // Only the three schemes the header promises are allowed; the redirect list below leaves out
    // file, so a web server cannot redirect to a local file.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "file,http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    // A chain of more than 5 redirections fails.
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, kPieceSize);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendPiece);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    // An HTTP status of 400 or more fails the transfer with CURLE_HTTP_RETURNED_ERROR, reported
    // below with the status number.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which it needs when it runs on threads
    // other than the main one.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, details);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    StallWatch watch{options.stallTimeout, options.cancel.get()};
    // Progress callbacks are off by default in libcurl; turning them on is what lets watchProgress
    // run at all.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, watchProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &watch);
    if (options.credentials) {
        // Sent to this URL's host only: a redirection elsewhere does not carry them.
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, options.credentials->user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, options.credentials->password.c_str());
    }

    // Blocks until the transfer ends or a callback stops it.
    const CURLcode code = curl_easy_perform(h);
    // Read even on failure so a 404 still reports its status; stays 0 when no HTTP answer arrived.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    if (code != CURLE_OK) {
        // Drops any partial content, so bytes is empty whenever ok is false.
        result.bytes.clear();
        // The callback flags are checked before the code, since an abort from a callback shows
        // only as a generic abort or write-error code.
        if (watch.cancelled) {
            result.error = "téléchargement interrompu";
        } else if (watch.stalled) {
            result.error = describe(CURLE_OPERATION_TIMEDOUT, details);
        } else if (sink.tooLarge) {
            result.tooLarge = true;
            result.error = "fichier trop volumineux";
        } else if (code == CURLE_HTTP_RETURNED_ERROR) {
            result.error = "le serveur a répondu " + std::to_string(result.httpStatus);
        } else {
            result.error = describe(code, details);
        }
        return result;
    }
    result.ok = true;
    return result;
}

// A failure and an empty file both give empty text here.
std::string UrlToStream(const std::string& url) {
    return Download(url).bytes;
}

} // namespace common
