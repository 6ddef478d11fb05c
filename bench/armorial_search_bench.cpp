// Loads a compiled armorial database from a folder (file://) and times it,
// then runs each benchmark query several times and prints its median.
//   armorial_search_bench SERVER_FOLDER QUERIES.tsv [RUNS]
// Output, one line each: "load <seconds> <peak MiB> families <count>",
// "places <countries> <regions> links <count> grid <KiB>", then
// "query <name>\t<median ms>\t<result count>\t<median CPU ms>\t<digest>"
// (the thread's CPU time, which a loaded machine does not stretch; an FNV-1a
// digest of the families found, to tell that a change kept the results). A
// file that cannot be read ends the run with its name.

#include "search/db/armorial_db_loader.h"
#include "search/engine/search.h"
#include "tools/sqrtool/sqrtool_options.h"

#include "common/text_fields.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

namespace {

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::uint64_t digest(const std::vector<search::FamilyNumber>& families) {
    std::uint64_t h = 14695981039346656037ull;
    for (const auto f : families) {
        h = (h ^ f) * 1099511628211ull;
    }
    return h;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage : armorial_search_bench DOSSIER_SERVEUR REQUETES.tsv [PASSES]\n";
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    const auto start = std::chrono::steady_clock::now();
    const search::ArmorialLoad load = search::LoadArmorialDb(search::FileSystemFetch(argv[1]));
    const double loadSeconds = seconds(std::chrono::steady_clock::now() - start);
    for (const auto& failure : load.failures) {
        std::cerr << search::LoadFailureText(failure) << '\n';
    }
    if (!load.failures.empty()) {
        return 1;
    }
    const auto& db = load.db;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << "load " << loadSeconds << " " << usage.ru_maxrss / 1024.0 << " families "
              << db->familyCount() << std::endl;
    std::cout << "places " << db->countries.size() << " " << db->regions.size() << " links "
              << db->grid.linkCount() << " grid " << db->grid.byteSize() / 1024.0 << std::endl;
    std::ifstream queries(argv[2]);
    std::string line;
    while (std::getline(queries, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto columns = common::SplitFields(line, '\t');
        if (columns.size() < 2) {
            continue;
        }
        std::string error;
        const auto options = sqrtool::ParseOptions(common::SplitFields(columns[1], '|'), error);
        if (!options) {
            std::cerr << columns[0] << " : " << error << '\n';
            return 1;
        }
        const auto criteria = sqrtool::MakeCriteria(*options, *db, error);
        if (!criteria) {
            std::cerr << columns[0] << " : " << error << '\n';
            return 1;
        }
        std::vector<double> times, cpuTimes;
        std::size_t count = 0;
        std::uint64_t found = 0;
        for (int i = 0; i < runs; ++i) {
            search::SearchCriteria c = *criteria;
            const double cpu0 = threadCpuMs();
            const auto t0 = std::chrono::steady_clock::now();
            const auto outcome = search::ValidateAndSearch(*db, c);
            times.push_back(seconds(std::chrono::steady_clock::now() - t0) * 1000.0);
            cpuTimes.push_back(threadCpuMs() - cpu0);
            count = outcome.search.results.size();
            found = digest(outcome.search.results);
        }
        std::cout << "query " << columns[0] << "\t" << median(times) << "\t" << count << "\t"
                  << median(cpuTimes) << "\t" << std::hex << found << std::dec << std::endl;
    }
    return 0;
}
