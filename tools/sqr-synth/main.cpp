// sqr-synth N SRC: writes a synthetic armorial source of N families into SRC.
#include "tools/sqr-synth/synthetic_source.h"

#include <iostream>

int main(int argc, char** argv) {
    std::size_t families = 0;
    try {
        families = argc == 3 ? std::stoul(argv[1]) : 0;
    } catch (const std::exception&) {
    }
    if (argc != 3 || families == 0) {
        std::cerr << "usage : sqr-synth NOMBRE_DE_FAMILLES DOSSIER_SOURCE\n";
        return 2;
    }
    std::string error;
    if (!sqrsynth::WriteSyntheticSource(families, argv[2], error)) {
        std::cerr << "sqr-synth : " << error << '\n';
        return 1;
    }
    return 0;
}
