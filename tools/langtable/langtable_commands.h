#pragma once
// The langtable command line: prints and checks the language tables compiled
// into the programs.
//
//   langtable dump editor|viewer|search [--lang N]   every entry as "number<TAB>text", UTF-8
//   langtable check                                   entries translated in French but not
//                                                     in every other language; exit 1 if any

#include "common/lang/lang_resources.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace langtable {

// The resource bytes of a table (the compiled-in ones, or test fixtures).
using ResourceSource = std::function<std::string_view(common::LangTableId)>;

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const ResourceSource& resources = common::LangResource);

} // namespace langtable
