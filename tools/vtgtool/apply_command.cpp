/*
 * Runs the `apply` command: reads the input and output paths, parses every `--op` text into a
 * table operation with its argument words, then opens the drawing, runs the operations in order
 * and saves it. All operation texts are checked against the table and their counts of arguments
 * before the drawing is opened. One ApplyContext is shared by every operation, so state such as
 * the layer options carries from one operation to the next. The first malformed operation returns
 * 2 and the first failed one returns 1, and in both cases nothing is saved.
 */
#include "apply_command.h"

#include "apply_ops.h"
#include "editor_session.h"

#include <sstream>

namespace vtgtool {

namespace {

constexpr const char* kApplyUsage = "Usage : vtgtool apply ENTREE SORTIE [--op \"NOM ARGUMENTS\"]...\n";

struct ParsedOp {
    const ApplyOp* op = nullptr;
    OpArgs args;
    std::string text;
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

void printOperations(std::ostream& err) {
    err << "Opérations :\n";
    for (const ApplyOp& op : ApplyOps()) {
        err << "  " << op.name << (op.arguments.empty() ? "" : " ") << op.arguments << '\n';
    }
}

int malformed(std::ostream& err, const std::string& text, const ApplyOp* op) {
    err << "vtgtool : opération mal formée : « " << text << " »\n";
    if (op) {
        err << "Usage : --op \"" << op->name << ' ' << op->arguments << "\"\n";
    } else {
        err << kApplyUsage;
        printOperations(err);
    }
    return 2;
}

} // namespace

int ApplyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // args[0] is "apply", so ENTREE and SORTIE are args[1] and args[2]; either one starting with
    // "--" means a path is missing, as in `apply in.vtg --op x`.
    if (args.size() < 3 || args[1].rfind("--", 0) == 0 || args[2].rfind("--", 0) == 0) {
        err << kApplyUsage;
        printOperations(err);
        return 2;
    }
    std::vector<ParsedOp> ops;
    // Each operation takes two entries, the `--op` flag and its quoted text, so a lone trailing
    // flag is a usage error.
    for (size_t i = 3; i < args.size(); i += 2) {
        if (args[i] != "--op" || i + 1 >= args.size()) {
            err << kApplyUsage;
            return 2;
        }
        std::vector<std::string> w = words(args[i + 1]);
        const ApplyOp* op = w.empty() ? nullptr : FindApplyOp(w[0]);
        // When the text has no words, op is null and the `||` stops before `w.size() - 1`, which
        // would otherwise wrap around on zero.
        if (!op || !op->takes(w.size() - 1)) {
            return malformed(err, args[i + 1], op);
        }
        // The raw text is kept so later messages can quote the operation as the user typed it.
        ops.push_back({op, OpArgs(w.begin() + 1, w.end()), args[i + 1]});
    }
    auto document = OpenAsEditor(args[1], err);
    if (!document) {
        return 1;
    }
    ApplyContext context{*document, out};
    for (const ParsedOp& parsed : ops) {
        const OpStatus status = parsed.op->run(context, parsed.args);
        if (status.kind == OpStatus::Kind::Malformed) {
            return malformed(err, parsed.text, parsed.op);
        }
        if (status.kind == OpStatus::Kind::Failed) {
            err << "vtgtool : " << parsed.text << " : " << status.message << '\n';
            return 1;
        }
    }
    // The command's status is whatever SaveAsEditor returns.
    return SaveAsEditor(*document, args[1], args[2], err);
}

} // namespace vtgtool
