#include "common/widgets/print_screen_key.h"

#include <QGuiApplication>

#include <dlfcn.h>

namespace common {

bool PrintScreenKeyDown() {
    if (QGuiApplication::platformName() != "xcb") {
        return false;
    }
    // libX11 is already loaded by the platform plugin; it is looked up at run
    // time so that the program builds without the X11 headers.
    using OpenDisplay = void* (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using QueryKeymap = int (*)(void*, char*);
    static void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    static auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(library, "XOpenDisplay"));
    static auto toKeycode = reinterpret_cast<KeysymToKeycode>(dlsym(library, "XKeysymToKeycode"));
    static auto queryKeymap = reinterpret_cast<QueryKeymap>(dlsym(library, "XQueryKeymap"));
    if (openDisplay == nullptr || toKeycode == nullptr || queryKeymap == nullptr) {
        return false;
    }
    static void* display = openDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    constexpr unsigned long kPrintKeysym = 0xff61; // XK_Print
    const unsigned char code = toKeycode(display, kPrintKeysym);
    char keys[32] = {};
    if (code == 0 || queryKeymap(display, keys) == 0) {
        return false;
    }
    return (keys[code / 8] & (1 << (code % 8))) != 0;
}

} // namespace common
