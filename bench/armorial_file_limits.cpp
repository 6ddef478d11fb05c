// Whether a compiled armorial database fits the bounds S_QUAERO holds its
// files to: every file's size beside its bound, then the database loaded
// from the folder with those bounds. Exit status 1 when a file is over its
// bound or the load names a file it could not read.
//
//   armorial_file_limits SERVER    (SERVER/integral/squaero/bases/ holds the files)

#include "common/cp1252.h"
#include "search/db/armorial_db_loader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : armorial_file_limits SERVEUR\n");
        return 2;
    }
    const std::filesystem::path server = argv[1];
    const std::filesystem::path folder = server / search::kBasesFolder;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // The text store parts are summed up by their largest.
    std::uintmax_t largestPart = 0;
    std::string largestPartName;
    bool fits = true;
    for (const auto& name : names) {
        const std::uintmax_t size = std::filesystem::file_size(folder / name);
        const std::size_t bound = search::DatabaseFileByteLimit(name);
        fits = fits && size <= bound;
        if (name.starts_with("oBLcombl") && size <= bound) {
            if (size >= largestPart) {
                largestPart = size;
                largestPartName = name;
            }
            continue;
        }
        std::printf("%-16s %12ju octets  borne %12zu  (%5.1f %%)\n", name.c_str(), size, bound,
                    100.0 * static_cast<double>(size) / static_cast<double>(bound));
    }
    if (!largestPartName.empty()) {
        std::printf("%-16s %12ju octets  borne %12zu  (%5.1f %%, la plus grande partie)\n",
                    largestPartName.c_str(), largestPart, search::kMaxTextPartBytes,
                    100.0 * static_cast<double>(largestPart) /
                        static_cast<double>(search::kMaxTextPartBytes));
    }
    const search::ArmorialLoad load = search::LoadArmorialDb(search::FileSystemFetch(server));
    for (const auto& failure : load.failures) {
        std::printf("%s\n", common::Cp1252ToUtf8(search::LoadFailureText(failure)).c_str());
    }
    std::printf("%zu familles chargées\n", load.db->familyCount());
    return fits && load.failures.empty() ? 0 : 1;
}
