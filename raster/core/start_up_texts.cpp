#include "raster/core/start_up_texts.h"

#include "common/text_lines.h"

namespace raster {

std::string AvailableVersion(std::string_view versionList, std::string_view program) {
    for (const std::string& line : common::TextLines(versionList)) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos && std::string_view(line).substr(0, slash) == program) {
            return line.substr(slash + 1);
        }
    }
    return {};
}

} // namespace raster
