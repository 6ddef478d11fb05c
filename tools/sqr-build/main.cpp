// sqr-build SRC OUT: compiles the armorial source folder SRC into the server
// files of the armorial database in OUT.
#include "tools/sqr-build/database_compiler.h"

#include <cstdlib>
#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage : sqr-build DOSSIER_SOURCE DOSSIER_SORTIE\n";
        return 2;
    }
    std::string error;
    auto source = sqrbuild::ReadArmorialSource(argv[1], error);
    if (!source) {
        std::cerr << "sqr-build : " << error << '\n';
        return 1;
    }
    const auto files = sqrbuild::CompileArmorialDatabase(*source, error);
    if (!files) {
        std::cerr << "sqr-build : " << error << '\n';
        return 1;
    }
    // The source's millions of strings are released on a second thread while
    // the files are written.
    std::thread release([unused = std::move(*source)] {});
    source.reset();
    const bool written = sqrbuild::WriteServerFiles(*files, argv[2], error);
    release.join();
    if (!written) {
        std::cerr << "sqr-build : " << error << '\n';
        return 1;
    }
    // Every file is written and closed: the system takes the memory back
    // at once, where freeing the compiled files and tables only costs time.
    std::quick_exit(0);
}
