#include "sample_server_process.h"

#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SampleServerProcess::SampleServerProcess(const std::string& root, const std::string& user,
                                         const std::string& password) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(PYTHON3_EXECUTABLE),
                   {QStringLiteral(SAMPLE_SERVER_SCRIPT), QStringLiteral("--root"),
                    QString::fromStdString(root), QStringLiteral("--port"), QStringLiteral("0"),
                    QStringLiteral("--user"), QString::fromStdString(user),
                    QStringLiteral("--password-stdin")});
    if (!process_.waitForStarted(5000)) {
        return;
    }
    process_.write(password.data(), static_cast<qint64>(password.size()));
    process_.closeWriteChannel();
    // The server says its port once it listens.
    while (process_.waitForReadyRead(10000) || process_.canReadLine()) {
        if (!process_.canReadLine()) {
            continue;
        }
        const QByteArray line = process_.readLine().trimmed();
        if (line.startsWith("PORT ")) {
            port_ = line.mid(5).toInt();
            return;
        }
    }
}

SampleServerProcess::~SampleServerProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

std::string SampleServerProcess::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

RawServer::RawServer(std::string reply) : reply_(std::move(reply)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe(stopPipe_) != 0) {
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

RawServer::~RawServer() {
    if (thread_.joinable()) {
        const char stop = 's';
        [[maybe_unused]] auto written = ::write(stopPipe_[1], &stop, 1);
        thread_.join();
    }
    for (int fd : {listener_, stopPipe_[0], stopPipe_[1]}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

std::string RawServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

std::vector<std::string> RawServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void RawServer::serve() {
    std::vector<int> stalled;
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN)) {
            break;
        }
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd in[2] = {{client, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
            if (::poll(in, 2, 5000) <= 0 || (in[1].revents & POLLIN)) {
                break;
            }
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            head.append(buffer, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(head);
        }
        if (reply_.empty()) {
            const std::string start = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nd\xE9"
                                      "but";
            [[maybe_unused]] auto written = ::write(client, start.data(), start.size());
            stalled.push_back(client); // kept open without another byte until the server stops
        } else {
            [[maybe_unused]] auto written = ::write(client, reply_.data(), reply_.size());
            ::close(client);
        }
    }
    for (int fd : stalled) {
        ::close(fd);
    }
}
