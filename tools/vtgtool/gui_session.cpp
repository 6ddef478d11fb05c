#include "gui_session.h"

#include <QGuiApplication>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace vtgtool {
namespace {

// Qt wants a private runtime folder (XDG_RUNTIME_DIR); started from a bare
// shell, cron or a container, the variable is unset and Qt warns on every run
// before falling back to <temp>/runtime-<user>. The tool takes that same
// folder itself, made private to the user, so Qt has nothing to warn about.
// A folder that exists but is not private and ours is left alone, and Qt
// then says what is wrong with it.
void providePrivateRuntimeFolder() {
    if (std::getenv("XDG_RUNTIME_DIR")) {
        return;
    }
    const uid_t uid = ::getuid();
    const passwd* user = ::getpwuid(uid);
    const std::string name = user && user->pw_name ? user->pw_name : std::to_string(uid);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error) / ("runtime-" + name);
    if (error) {
        return;
    }
    ::mkdir(folder.c_str(), 0700); // already there is fine: checked below
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid ||
        (info.st_mode & 0777) != 0700) {
        return;
    }
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}

} // namespace

void EnsureGuiSession() {
    if (QGuiApplication::instance()) {
        return;
    }
    // A command-line tool never shows a window: draw off screen unless told otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    providePrivateRuntimeFolder();
    static int argc = 1;
    static char name[] = "vtgtool";
    static char* argv[] = {name, nullptr};
    // Ended with the program, so the font and platform resources are released.
    static const std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace vtgtool
