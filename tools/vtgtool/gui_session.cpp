#include "gui_session.h"

#include <QGuiApplication>

#include <cstdlib>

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
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

} // namespace vtgtool
