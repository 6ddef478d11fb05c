/*
 * Passes every argument after the program name to sqrtool::Run on the standard streams, and turns
 * any escaping exception into status 1.
 */
#include "tools/sqrtool/sqrtool_run.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        return sqrtool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "sqrtool : " << e.what() << '\n';
        return 1;
    }
}
