// The armorial source reader and compiler: the input, cut at NUL bytes,
// becomes the source tables; bad sources are refused, never crash.

#include "tools/sqr-build/database_compiler.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kFiles[] = {"armoriaux.tsv", "familles.tsv", "termes.tsv",      "nombres.tsv",
                                         "classes.tsv",   "lieux.tsv",    "abreviations.tsv"};
    std::vector<std::pair<std::string, std::string>> files;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (const char* name : kFiles) {
        const size_t end = std::min(input.find('\0', start), input.size());
        files.emplace_back(name, std::string(input.substr(start, end - start)));
        if (end >= input.size()) {
            break;
        }
        start = end + 1;
    }
    std::string error;
    if (const auto source = sqrbuild::ParseArmorialSource(files, error)) {
        (void)sqrbuild::CompileArmorialDatabase(*source, error);
    }
    return 0;
}
