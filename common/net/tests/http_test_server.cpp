/*
 * Picks the test server implementation for a kind and gives each kind its name.
 */
#include "common/net/tests/http_test_server.h"

#include "common/net/tests/nginx_process.h"
#include "common/net/tests/sample_server_process.h"

std::unique_ptr<HttpTestServer> StartHttpTestServer(HttpServerKind kind, const std::string& root,
                                                    const std::string& user, const std::string& password) {
    // Any kind other than Nginx gets the sample server.
    if (kind == HttpServerKind::Nginx) {
        return std::make_unique<NginxProcess>(root, user, password);
    }
    return std::make_unique<SampleServerProcess>(root, user, password);
}

std::string HttpServerKindName(HttpServerKind kind) {
    return kind == HttpServerKind::Nginx ? "nginx" : "sample";
}
