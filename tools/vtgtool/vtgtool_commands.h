#pragma once
// The commands of vtgtool, runnable in-process for tests.

#include <iosfwd>
#include <string>
#include <vector>

namespace vtgtool {

// Runs one command line (without the program name); returns the exit status.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace vtgtool
