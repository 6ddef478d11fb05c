// Build-time tool: turns a UTF-8 text of the sample server's sources into the
// form the programs read: Windows-1252, CR LF after every line, and with
// --swap every line passed through the text substitution.
//
//   server_text [--swap] SOURCE.txt TARGET.txt

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/swap_alphabet.h"
#include "common/text_fields.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool swap = false;
    if (!args.empty() && args[0] == "--swap") {
        swap = true;
        args.erase(args.begin());
    }
    if (args.size() != 2) {
        std::cerr << "usage : server_text [--swap] SOURCE.txt TARGET.txt\n";
        return 2;
    }
    std::ifstream file(args[0], std::ios::binary);
    if (!file) {
        std::cerr << args[0] << " : fichier illisible\n";
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> lines = common::SplitFields(text.str(), '\n');
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto converted = common::Utf8ToCp1252(line);
        if (!converted) {
            std::cerr << args[0] << ":" << i + 1 << " : caractère absent de Windows-1252\n";
            return 1;
        }
        out += swap ? common::SwapAlphabet(*converted, common::SwapDirection::Encode) : *converted;
        out += "\r\n";
    }
    std::string error;
    if (!common::WriteFileAtomically(args[1], out, &error)) {
        std::cerr << error << '\n';
        return 1;
    }
    return 0;
}
