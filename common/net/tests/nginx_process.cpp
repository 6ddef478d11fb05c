#include "common/net/tests/nginx_process.h"

#include <QStandardPaths>
#include <QStringList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A program of the PATH, or of the system folders a normal user's PATH may lack.
std::string findProgram(const char* name) {
    QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (found.isEmpty()) {
        found = QStandardPaths::findExecutable(QString::fromLatin1(name),
                                               {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    }
    return found.toStdString();
}

// A loopback port nobody listens on at this moment.
int freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

bool answersOn(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool connected =
        fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return connected;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A path as an nginx string: quoted, its quotes and back-slashes escaped.
std::string quoted(const fs::path& path) {
    std::string text = "\"";
    for (char c : path.string()) {
        if (c == '"' || c == '\\') {
            text += '\\';
        }
        text += c;
    }
    return text + "\"";
}

// The htpasswd line of a user, its password hashed by "openssl passwd -5"
// (SHA-256 crypt), read from standard input so that it stays off the process list.
std::string htpasswdLine(const std::string& user, const std::string& password, std::string& failure) {
    const std::string openssl = findProgram("openssl");
    if (openssl.empty()) {
        failure = "openssl is not installed (Debian package openssl, see scripts/install-deps.sh)";
        return {};
    }
    QProcess process;
    process.start(QString::fromStdString(openssl), {"passwd", "-5", "-stdin"});
    if (!process.waitForStarted(5000)) {
        failure = "openssl did not start";
        return {};
    }
    process.write((password + "\n").data(), static_cast<qint64>(password.size() + 1));
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        failure = "openssl passwd failed: " + process.readAllStandardError().toStdString();
        return {};
    }
    return user + ":" + process.readAllStandardOutput().trimmed().toStdString() + "\n";
}

std::string configuration(const fs::path& folder, const fs::path& root, int port) {
    std::ostringstream conf;
    conf << "daemon off;\n"
         << "master_process off;\n"
         << "worker_processes 1;\n"
         << "pid " << quoted(folder / "nginx.pid") << ";\n"
         << "error_log " << quoted(folder / "error.log") << " warn;\n";
    if (::geteuid() == 0) {
        // Workers started by root would run as nobody, who may not read a private temporary folder.
        conf << "user root root;\n";
    }
    conf << "events { worker_connections 64; }\n"
         << "http {\n"
         << "    access_log off;\n"
         << "    default_type application/octet-stream;\n";
    for (const char* kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
        conf << "    " << kind << "_temp_path " << quoted(folder / (std::string("temp-") + kind)) << ";\n";
    }
    conf << "    server {\n"
         << "        listen 127.0.0.1:" << port << ";\n"
         << "        root " << quoted(root)
         << ";\n"
         // Files only: a folder is not found, as on the sample server.
         << "        location / { try_files $uri =404; }\n"
         << "        location /integral/ {\n"
         << "            auth_basic \"integral\";\n"
         << "            auth_basic_user_file " << quoted(folder / "htpasswd") << ";\n"
         << "            try_files $uri =404;\n"
         << "        }\n"
         << "    }\n"
         << "}\n";
    return conf.str();
}

} // namespace

NginxProcess::NginxProcess(const std::string& root, const std::string& user, const std::string& password) {
    const std::string nginx = findProgram("nginx");
    if (nginx.empty()) {
        failure_ = "nginx is not installed (Debian package nginx-light, see scripts/install-deps.sh)";
        return;
    }
    const std::string line = htpasswdLine(user, password, failure_);
    if (line.empty()) {
        return;
    }
    std::ofstream(folder_ / "htpasswd", std::ios::binary) << line;
    // The port is free when chosen but another program may take it first: try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int port = freeLoopbackPort();
        if (port > 0 && runOn(nginx, fs::absolute(root), port)) {
            port_ = port;
            failure_.clear();
            return;
        }
    }
}

NginxProcess::~NginxProcess() {
    stop();
}

std::string NginxProcess::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

bool NginxProcess::runOn(const std::string& nginx, const fs::path& root, int port) {
    const fs::path conf = folder_ / "nginx.conf";
    std::ofstream(conf, std::ios::binary | std::ios::trunc) << configuration(folder_.path(), root, port);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(QString::fromStdString(nginx),
                   {"-p", QString::fromStdString(folder_.path().string() + "/"), "-c",
                    QString::fromStdString(conf.string()), "-e",
                    QString::fromStdString((folder_ / "error.log").string())});
    if (!process_.waitForStarted(5000)) {
        failure_ = "nginx did not start: " + process_.errorString().toStdString();
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (process_.state() == QProcess::NotRunning || process_.waitForFinished(20)) {
            failure_ = "nginx stopped at once: " + process_.readAll().toStdString() +
                       readText(folder_ / "error.log");
            return false;
        }
        if (answersOn(port)) {
            return true;
        }
    }
    failure_ = "nginx did not answer on port " + std::to_string(port);
    stop();
    return false;
}

void NginxProcess::stop() {
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    process_.terminate(); // SIGTERM to nginx's process id: a fast shutdown
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}
