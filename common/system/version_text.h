#pragma once

#include <string>

namespace common {

// The four-part version of the running program ("6.0.3.0"), parts joined by
// full stops. Every program of the suite carries the version of the project
// it was built from.
std::string VersionText();

} // namespace common
