// sqr-build SRC OUT: compiles the armorial source folder SRC into the server
// files of the armorial database in OUT.
#include "tools/sqr-build/database_compiler.h"

#include <cstdlib>
#include <iostream>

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
    if (!sqrbuild::BuildArmorialDatabase(*source, argv[2], error)) {
        std::cerr << "sqr-build : " << error << '\n';
        return 1;
    }
    // Every file is written and closed: the system takes the memory back
    // at once, where freeing the source's tables only costs time.
    std::quick_exit(0);
}
