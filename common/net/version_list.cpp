/*
 * Finds a program's version by splitting the list into lines and comparing the text before each
 * line's first slash with the name exactly.
 */
#include "common/net/version_list.h"

#include "common/text_lines.h"

namespace common {

std::string AvailableVersion(std::string_view versionList, std::string_view program) {
    for (const std::string& line : TextLines(versionList)) {
        const size_t slash = line.find('/');
        if (slash != std::string::npos && std::string_view(line).substr(0, slash) == program) {
            // Everything after the first slash is returned, further slashes included.
            return line.substr(slash + 1);
        }
    }
    return {};
}

} // namespace common
