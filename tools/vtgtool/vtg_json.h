#pragma once
// The JSON form of a read drawing printed by `vtgtool dump`.

#include "drawing/vtg_reader.h"

#include <string>

namespace vtgtool {

std::string DocumentToJson(const drawing::ReadResult& read);

} // namespace vtgtool
