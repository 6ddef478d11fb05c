// sqr-build SRC OUT: compiles the armorial source folder SRC into the server
// files of the armorial database in OUT.
#include "tools/sqr-build/database_compiler.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage : sqr-build DOSSIER_SOURCE DOSSIER_SORTIE\n";
        return 2;
    }
    std::string error;
    const auto source = sqrbuild::ReadArmorialSource(argv[1], error);
    if (!source) {
        std::cerr << "sqr-build : " << error << '\n';
        return 1;
    }
    const auto files = sqrbuild::CompileArmorialDatabase(*source, error);
    if (!files) {
        std::cerr << "sqr-build : " << error << '\n';
        return 1;
    }
    if (!sqrbuild::WriteServerFiles(*files, argv[2], error)) {
        std::cerr << "sqr-build : " << error << '\n';
        return 1;
    }
    return 0;
}
