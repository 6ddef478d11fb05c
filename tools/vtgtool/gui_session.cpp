#include "gui_session.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace vtgtool {

void EnsureGuiSession() {
    if (QGuiApplication::instance()) {
        return;
    }
    // A command-line tool never shows a window: draw off screen unless told otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "vtgtool";
    static char* argv[] = {name, nullptr};
    // Ended with the program, so the font and platform resources are released.
    static const std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace vtgtool
