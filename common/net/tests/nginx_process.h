#pragma once
// Test helper: nginx serving a folder on a free loopback port, with Basic
// authentication on integral/ from an htpasswd file made by "openssl passwd".
// It runs in the foreground as a child process, from a configuration file of
// its own in a temporary folder that also holds its pid file, error log and
// temporary paths, and is stopped by its process id when the object goes.

#include "common/net/tests/http_test_server.h"
#include "common/testing/temp_folder.h"

#include <QProcess>

#include <filesystem>
#include <string>

class NginxProcess : public HttpTestServer {
public:
    NginxProcess(const std::string& root, const std::string& user, const std::string& password);
    ~NginxProcess() override;
    NginxProcess(const NginxProcess&) = delete;
    NginxProcess& operator=(const NginxProcess&) = delete;

    bool started() const override { return port_ > 0; }
    std::string url(const std::string& path) const override;
    std::string failure() const override { return failure_; }

private:
    // Runs nginx on `port`; true once it answers there, false (with `failure_`) otherwise.
    bool runOn(const std::string& nginx, const std::filesystem::path& root, int port);
    void stop();

    common::TempFolder folder_{"nginx-test"};
    QProcess process_;
    int port_ = 0;
    std::string failure_;
};
