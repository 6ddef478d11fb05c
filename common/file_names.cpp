/*
 * Cuts a path down to its bare file name, first at the last slash or backslash, then at the last
 * full stop.
 */
#include "common/file_names.h"

namespace common {

std::string FileBaseName(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A name with no full stop comes back whole; one that starts with a full stop, such as
    // ".profile", comes back empty.
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

} // namespace common
