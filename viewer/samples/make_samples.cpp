// viewer-make-samples FOLDER: writes the sample coats of arms as .vtg files
// (the files of data/samples/ are made with it).
#include "sample_drawings.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage : viewer-make-samples DOSSIER\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QGuiApplication app(argc, argv);
    std::string error;
    if (!viewer::samples::WriteSampleDrawings(argv[1], &error)) {
        std::fprintf(stderr, "viewer-make-samples : %s\n", error.c_str());
        return 1;
    }
    return 0;
}
