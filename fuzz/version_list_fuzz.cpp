// The available version read from any downloaded version list is a piece of
// one of its lines: it never holds a line break and never reads past the text.

#include "common/net/version_list.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string version = common::AvailableVersion(text, "pincello");
    if (version.find_first_of("\r\n") != std::string::npos ||
        (!version.empty() && text.find("pincello/" + version) == std::string::npos)) {
        std::abort();
    }
    return 0;
}
