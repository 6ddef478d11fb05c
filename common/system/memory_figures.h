#pragma once
// The memory figures shown in the about panel and the status bar.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Memory quantities in bytes, and the physical memory in use in percent.
struct MemoryStatus {
    unsigned loadPercent = 0;
    std::uint64_t availablePhysical = 0;
    std::uint64_t totalPhysical = 0;
    std::uint64_t availableVirtual = 0;
    std::uint64_t totalVirtual = 0;
};

// The four texts kept for the main window.
struct MemoryTexts {
    std::string versionLine;  // "Version : 6.0.3.0"
    std::string loadText;     // "37 %"
    std::string physicalText; // "10234,5 / 15923,0 Mo"
    std::string virtualText;  // available and total address space, in the same form
};

// Builds the status from the text of /proc/meminfo (MemTotal, MemAvailable),
// the text of /proc/self/status (VmSize) and the address-space limit of the
// process (nothing when unlimited: the whole user address space then counts).
// Nothing when meminfo lacks either figure.
std::optional<MemoryStatus> MemoryStatusFrom(std::string_view meminfo, std::string_view procStatus,
                                             std::optional<std::uint64_t> addressSpaceLimit);

// The status of this machine and process; nothing when /proc cannot be read.
std::optional<MemoryStatus> ReadMemoryStatus();

// The four texts; every quantity is written in megabytes with one decimal and
// five significant digits (scientific form beyond) with the given separator.
MemoryTexts FormatMemoryTexts(const std::string& version, const MemoryStatus& status, char decimalSeparator);

// Refreshes the four texts from the running system, with the user's decimal
// separator. When /proc cannot be read the memory texts are empty.
MemoryTexts MemoryFigures();

} // namespace common
