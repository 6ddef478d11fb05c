/*
 * Writes the bytes through a temporary beside the target, named with the process id so that two
 * processes saving the same target do not share one temporary. Every failure path closes and
 * removes the temporary before reporting, so only a completed rename changes the target.
 */
#include "common/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace common {
namespace {

// Puts the failing path and the text of the current errno into `error` when given, and returns
// false so callers can report and return in one step.
bool fail(std::string* error, const std::string& what) {
    if (error) {
        *error = what + ": " + std::strerror(errno);
    }
    return false;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string* error,
                         unsigned mode) {
    std::filesystem::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        return fail(error, temp.string());
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // close and unlink may change errno, so the write's own cause is kept and restored for
            // fail to report.
            const int saved = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            errno = saved;
            return fail(error, temp.string());
        }
        done += static_cast<size_t>(n);
    }
    // fsync comes before the rename so the new contents are on disk before the target's name
    // points at them.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail(error, temp.string());
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail(error, target.string());
    }
    return true;
}

} // namespace common
