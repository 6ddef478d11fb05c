#include "vtgtool_commands.h"

#include <iostream>

// Runs the tool on the words after the program name. Any standard exception that escapes becomes
// one message on stderr and exit status 1.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return vtgtool::Run(args, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "vtgtool : " << e.what() << '\n';
        return 1;
    }
}
