#include "common/system/memory_figures.h"

#include "common/number_text.h"
#include "common/system/version_text.h"

#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace common {
namespace {

// The number of kilobytes on the line "Key:   123 kB", or nothing.
std::optional<std::uint64_t> kilobytes(std::string_view text, std::string_view key) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(pos, end - pos);
        if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
            std::istringstream in{std::string(line.substr(key.size() + 1))};
            std::uint64_t value = 0;
            if (in >> value) {
                return value;
            }
            return std::nullopt;
        }
        pos = end + 1;
    }
    return std::nullopt;
}

// The user part of the address space of a 64-bit (47 bits) or 32-bit (3 GB) process.
constexpr std::uint64_t kUserAddressSpace =
    sizeof(void*) == 8 ? (std::uint64_t{1} << 47) : (std::uint64_t{3} << 30);

std::string readFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string megabytes(std::uint64_t bytes, char separator) {
    return FormatFixed(static_cast<double>(bytes) / 1024.0 / 1024.0, 5, 1, separator);
}

} // namespace

std::optional<MemoryStatus> MemoryStatusFrom(std::string_view meminfo, std::string_view procStatus,
                                             std::optional<std::uint64_t> addressSpaceLimit) {
    const auto total = kilobytes(meminfo, "MemTotal");
    const auto available = kilobytes(meminfo, "MemAvailable");
    if (!total || !available || *total == 0) {
        return std::nullopt;
    }
    MemoryStatus status;
    status.totalPhysical = *total * 1024;
    status.availablePhysical = std::min(*available, *total) * 1024;
    status.loadPercent =
        static_cast<unsigned>((status.totalPhysical - status.availablePhysical) * 100 / status.totalPhysical);
    status.totalVirtual = addressSpaceLimit.value_or(kUserAddressSpace);
    const std::uint64_t used = kilobytes(procStatus, "VmSize").value_or(0) * 1024;
    status.availableVirtual = used < status.totalVirtual ? status.totalVirtual - used : 0;
    return status;
}

std::optional<MemoryStatus> ReadMemoryStatus() {
    std::optional<std::uint64_t> limit;
    struct rlimit rl {};
    if (::getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) {
        limit = static_cast<std::uint64_t>(rl.rlim_cur);
    }
    return MemoryStatusFrom(readFile("/proc/meminfo"), readFile("/proc/self/status"), limit);
}

MemoryTexts FormatMemoryTexts(const std::string& version, const MemoryStatus& status, char decimalSeparator) {
    MemoryTexts texts;
    texts.versionLine = "Version : " + version;
    texts.loadText = std::to_string(status.loadPercent) + " %";
    texts.physicalText = megabytes(status.availablePhysical, decimalSeparator) + " / " +
                         megabytes(status.totalPhysical, decimalSeparator) + " Mo";
    texts.virtualText = megabytes(status.availableVirtual, decimalSeparator) + " / " +
                        megabytes(status.totalVirtual, decimalSeparator) + " Mo";
    return texts;
}

MemoryTexts MemoryFigures() {
    const auto status = ReadMemoryStatus();
    if (!status) {
        MemoryTexts texts;
        texts.versionLine = "Version : " + VersionText();
        return texts;
    }
    return FormatMemoryTexts(VersionText(), *status, UserDecimalSeparator());
}

} // namespace common
