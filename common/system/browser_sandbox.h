#pragma once
// The embedded web browser keeps Chromium's sandbox on. Chromium refuses to
// start as root with its sandbox on and ends the whole process, so a program
// asks first and shows a message in place of its browser.

#include <string_view>

namespace common {

// Whether the browser can start for a process running as root or not, with
// the given QTWEBENGINE_CHROMIUM_FLAGS.
bool EmbeddedBrowserCanStart(bool runningAsRoot, std::string_view chromiumFlags);

// The same for this process and its environment.
bool EmbeddedBrowserCanStart();

} // namespace common
