#include "common/system/browser_sandbox.h"

#include <cstdlib>
#include <unistd.h>

namespace common {

bool EmbeddedBrowserCanStart(bool runningAsRoot, std::string_view chromiumFlags) {
    return !runningAsRoot || chromiumFlags.find("--no-sandbox") != std::string_view::npos;
}

bool EmbeddedBrowserCanStart() {
    const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    return EmbeddedBrowserCanStart(geteuid() == 0, flags ? flags : "");
}

} // namespace common
