/*
 * Passes the raster editor's version lookup straight on to the common version-list code.
 */
#include "raster/core/start_up_texts.h"

#include "common/net/version_list.h"

namespace raster {

std::string AvailableVersion(std::string_view versionList, std::string_view program) {
    return common::AvailableVersion(versionList, program);
}

} // namespace raster
