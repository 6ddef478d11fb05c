// Writes the benchmark pictures as 24-bit BMP files, for the side-by-side
// runs of other tools: raster_bench_picture PLAIN.bmp GRAIN.bmp
#include "raster_pictures.h"

#include "common/image/bmp_file.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: raster_bench_picture PLAIN.bmp GRAIN.bmp\n";
        return 2;
    }
    for (int i = 1; i <= 2; ++i) {
        const std::string bytes = common::EncodeBmp24(bench::LargeZonePicture(i == 2));
        std::ofstream file(argv[i], std::ios::binary);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        if (!file) {
            std::cerr << "cannot write " << argv[i] << "\n";
            return 1;
        }
    }
    return 0;
}
