#pragma once
// Test helpers: the sample server run as a child process, and a raw loopback
// server that records requests and answers with fixed bytes or not at all.

#include "common/net/tests/http_test_server.h"

#include <QProcess>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// tools/sample-server serving a folder on a free loopback port; stopped when destroyed.
class SampleServerProcess : public HttpTestServer {
public:
    SampleServerProcess(const std::string& root, const std::string& user, const std::string& password);
    ~SampleServerProcess() override;
    SampleServerProcess(const SampleServerProcess&) = delete;
    SampleServerProcess& operator=(const SampleServerProcess&) = delete;

    bool started() const override { return port_ > 0; }
    std::string url(const std::string& path) const override;
    std::string failure() const override { return started() ? "" : "the sample server did not start"; }

private:
    QProcess process_;
    int port_ = 0;
};

// A loopback server that reads each request, records its head, then sends
// `reply` and closes, or, with an empty reply, sends a few bytes and stalls.
class RawServer {
public:
    explicit RawServer(std::string reply);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    std::vector<std::string> requests() const;

private:
    void serve();

    std::string reply_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};
