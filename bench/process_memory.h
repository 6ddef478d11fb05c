#pragma once
// The process's resident memory, for the benchmarks that report what a run adds.

#include <fstream>
#include <string>

namespace bench {

// VmRSS of /proc/self/status in kilobytes; 0 when it cannot be read.
inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        std::getline(status, key);
    }
    return 0;
}

} // namespace bench
