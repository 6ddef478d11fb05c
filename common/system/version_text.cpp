#include "common/system/version_text.h"

#ifndef SUITE_VERSION_TEXT
#error "SUITE_VERSION_TEXT must give the four-part version of the project"
#endif

namespace common {

std::string VersionText() {
    return SUITE_VERSION_TEXT;
}

} // namespace common
