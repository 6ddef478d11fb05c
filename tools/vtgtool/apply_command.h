#pragma once
// `vtgtool apply ENTREE SORTIE [--op "NOM ARGUMENTS"]...`: the drawing is
// opened as the editor opens it, the operations run in order on the current
// layer, and the result is saved as the editor saves it. An operation whose
// precondition fails prints its French message and nothing is written
// (status 1); a malformed operation prints a usage line (status 2).

#include <ostream>
#include <string>
#include <vector>

namespace vtgtool {

// `args` starts with "apply".
int ApplyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vtgtool
