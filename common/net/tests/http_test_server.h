#pragma once
// Test helpers: a static-file HTTP server on a loopback port, serving a
// folder with Basic authentication on its integral/ folder, as the data
// server does. Two kinds run the same tests: the suite's small sample server
// and a real nginx.

#include <memory>
#include <ostream>
#include <string>

class HttpTestServer {
public:
    virtual ~HttpTestServer() = default;
    virtual bool started() const = 0;
    // The URL of a path of the served folder.
    virtual std::string url(const std::string& path) const = 0;
    // Why the server is not up (for the test's failure message); empty once started.
    virtual std::string failure() const = 0;
};

enum class HttpServerKind { Sample, Nginx };

// Starts a server of that kind over `root`, protecting integral/ with `user` and `password`.
std::unique_ptr<HttpTestServer> StartHttpTestServer(HttpServerKind kind, const std::string& root,
                                                    const std::string& user, const std::string& password);

// "sample" or "nginx": the suffix of parameterised test names.
std::string HttpServerKindName(HttpServerKind kind);

// Test names and messages show the kind by its name.
inline void PrintTo(HttpServerKind kind, std::ostream* out) {
    *out << HttpServerKindName(kind);
}
