#pragma once
// The S_QUAERO benchmarks run the program on a data server read through
// file:// (the synthetic database made by bench/run.sh): its base folder's
// serveur.ini names that folder as the data server; the public site stays the
// bundled one.

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline bool PointDataServerAt(const QString& baseFolder, const std::filesystem::path& server) {
    // The suite's own settings file would come first: the settings home is an
    // empty folder of the base folder.
    qputenv("XDG_CONFIG_HOME", (baseFolder + "/config").toUtf8());
    QFile settings(baseFolder + "/serveur.ini");
    if (!settings.open(QIODevice::WriteOnly)) {
        return false;
    }
    const std::string donnees = "file://" + std::filesystem::absolute(server).string() + "/";
    settings.write(("[serveur]\r\ndonnees=" + donnees + "\r\n").c_str());
    return true;
}

// Before the application is made: the windows drawn off screen unless the
// caller chose a platform, the web pages' contexts shared as the program
// shares them.
inline void PrepareOffscreenApplication() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// Whether the server folder was given; otherwise the usage line is printed.
inline bool ServerFolderGiven(int argc, const char* usage) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : %s\n", usage);
        return false;
    }
    return true;
}
