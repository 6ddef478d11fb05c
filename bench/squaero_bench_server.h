#pragma once
// The S_QUAERO benchmarks run the program on a data server read through
// file:// (the synthetic database made by bench/run.sh): its base folder's
// serveur.ini names that folder as the data server; the public site stays the
// bundled one.

#include <QFile>
#include <QString>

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
