/*
 * Hands the arguments after the program name to langtable::Run; any escaping standard exception
 * gives exit 1.
 */
#include "langtable_commands.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return langtable::Run(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "langtable : " << e.what() << '\n';
        return 1;
    }
}
