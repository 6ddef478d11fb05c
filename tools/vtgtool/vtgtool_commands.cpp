/*
 * Runs one vtgtool command line and returns its exit status: 0 on success, 1 when the drawing text
 * cannot be read, 2 for a usage error. Run picks the handler by the first argument. decode,
 * encode, dump and roundtrip are handled here, while render, svg, thumbnail and apply receive the
 * whole argument list and parse their own options.
 */
#include "vtgtool_commands.h"

#include "apply_command.h"
#include "common/number_text.h"
#include "common/swap_alphabet.h"
#include "drawing/drawing_document.h"
#include "drawing/vtg_reader.h"
#include "drawing/vtg_writer.h"
#include "drawing_input.h"
#include "editor_session.h"
#include "render_command.h"
#include "svg_command.h"
#include "thumbnail_command.h"
#include "vtg_json.h"

#include <filesystem>
#include <iostream>

namespace vtgtool {
namespace {

// Printed to out with status 0 for help, and to err with status 2 whenever the arguments do not
// fit a command.
constexpr const char* kUsage =
    "Usage : vtgtool COMMANDE ...\n"
    "  decode FICHIER                 affiche la première ligne décodée d'un dessin\n"
    "  encode < TEXTE > FICHIER       code une ligne de texte en fichier .vtg\n"
    "  dump [--raw] [--plain] FICHIER affiche le dessin en JSON\n"
    "  roundtrip ENTREE SORTIE        relit un dessin et l'enregistre comme l'éditeur\n"
    "  render [--blur F] [--format bmp|jpg|gif|png] [--quality Q] [--plain] ENTREE SORTIE\n"
    "                                 rend le dessin en image comme TRAMEL Visuel\n"
    "  svg [--no-colouring] [--plain] ENTREE SORTIE\n"
    "                                 exporte le dessin en SVG\n"
    "  thumbnail ENTREE SORTIE TAILLE aperçu PNG du dessin, au plus TAILLE x TAILLE pixels\n"
    "  apply ENTREE SORTIE [--op \"NOM ARGUMENTS\"]...\n"
    "                                 applique des opérations sur les tracés et les calques, enregistre\n";

int decode(const std::string& path, std::ostream& out, std::ostream& err) {
    // Reads without the plain option; an empty result ends with status 1 and no usage text.
    const auto text = ReadDrawingText(path, false, err);
    if (!text) {
        return 1;
    }
    out << *text << '\n';
    return 0;
}

int encode(std::istream& in, std::ostream& out) {
    std::string line;
    // Only the first input line is encoded. A CR left by a CRLF line end is dropped, so
    // Windows-style input gives the same file, and empty input encodes the empty line.
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    out << drawing::EncodeVtgFile(line);
    return 0;
}

int dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool raw = false, plain = false;
    std::string path;
    // Flags may come in any order and may repeat. The first other argument is the path and a
    // second one is a usage error, so "dump a b" exits 2.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--raw") {
            raw = true;
        } else if (args[i] == "--plain") {
            plain = true;
        } else if (path.empty()) {
            path = args[i];
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (path.empty()) {
        err << kUsage;
        return 2;
    }
    const auto text = ReadDrawingText(path, plain, err);
    if (!text) {
        return 1;
    }
    // --raw only changes how the text is read into a document, while --plain was already used when
    // the file was read.
    drawing::ReadOptions options;
    options.raw = raw;
    out << DocumentToJson(drawing::ReadDocumentText(*text, options));
    return 0;
}

int roundtrip(const std::string& in, const std::string& outPath, std::ostream& err) {
    const auto document = OpenAsEditor(in, err);
    if (!document) {
        return 1;
    }
    return SaveAsEditor(*document, in, outPath, err);
}

} // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return 2;
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return 0;
    }
    // Commands of fixed arity check the argument count here: "decode a b" has three arguments,
    // misses this test and falls through to the usage text.
    if (command == "decode" && args.size() == 2) {
        return decode(args[1], out, err);
    }
    if (command == "encode" && args.size() == 1) {
        return encode(in, out);
    }
    if (command == "dump") {
        return dump(args, out, err);
    }
    if (command == "render") {
        return RenderCommand(args, out, err);
    }
    if (command == "svg") {
        return SvgCommand(args, out, err);
    }
    if (command == "thumbnail") {
        return ThumbnailCommand(args, out, err);
    }
    if (command == "apply") {
        return ApplyCommand(args, out, err);
    }
    if (command == "roundtrip" && args.size() == 3) {
        return roundtrip(args[1], args[2], err);
    }
    err << kUsage;
    return 2;
}

} // namespace vtgtool
