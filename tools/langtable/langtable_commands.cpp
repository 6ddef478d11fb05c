/*
 * Implements the langtable command line: Run dispatches on the first argument to dump, or to a
 * check of every table in kTables, writing results to out, messages to err, and returning 0 on
 * success, 1 when a table is absent or faults are found, and 2 on bad usage. Table bytes come from
 * the injected ResourceSource, are split into lines by SplitLangTable and read cell by cell with
 * LangCell, where cell 0 is French and kColumns names each cell index for messages.
 */
#include "langtable_commands.h"

#include "common/cp1252.h"
#include "common/number_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace langtable {
namespace {

using common::LangTableId;

constexpr std::array<std::string_view, common::kLangCellCount> kColumns = {"fr", "en", "it", "de",
                                                                           "es", "nl", "pt", "br"};
constexpr std::array<std::pair<std::string_view, LangTableId>, 3> kTables = {
    {{"editor", LangTableId::Editor}, {"viewer", LangTableId::Viewer}, {"search", LangTableId::Search}}};

constexpr std::string_view kUsage = "usage : langtable dump editor|viewer|search [--lang N]\n"
                                    "        langtable check\n";

// Linear search of the three names; any other name gives nullopt and leads to the usage message.
std::optional<LangTableId> tableNamed(std::string_view name) {
    for (const auto& [n, id] : kTables) {
        if (n == name) {
            return id;
        }
    }
    return std::nullopt;
}

// Accepts exactly {"dump", table} for French or {"dump", table, "--lang", N}; any other shape,
// such as three arguments or a fourth argument after something other than "--lang", prints usage
// and returns 2.
int dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
         const ResourceSource& resources) {
    const auto id = args.size() >= 2 ? tableNamed(args[1]) : std::nullopt;
    int language = 0;
    if (args.size() == 4 && args[2] == "--lang") {
        const auto n = common::ParseInt32(args[3]);
        // A non-number or a value outside 0 to kLanguageCount - 1, such as "8" or "x", is refused
        // with 2 before the table name is even checked.
        if (!n || *n < 0 || *n >= common::kLanguageCount) {
            err << "langtable : la langue doit être un nombre de 0 à 7\n";
            return 2;
        }
        language = *n;
    } else if (args.size() != 2) {
        err << kUsage;
        return 2;
    }
    if (!id) {
        err << kUsage;
        return 2;
    }
    const common::LangTable table = common::SplitLangTable(resources(*id));
    // An empty table means the table is not in this build, reported as 1 rather than as a usage
    // error.
    if (table.empty()) {
        err << "langtable : la table " << args[1] << " est absente de cette construction\n";
        return 1;
    }
    for (size_t i = 0; i < table.size(); ++i) {
        // The number printed is the line's position in the split table, starting at 0; spare lines
        // print an empty text after the tab.
        out << i << '\t' << common::Cp1252ToUtf8(common::LangCell(table[i], language)) << '\n';
    }
    return 0;
}

// Reports the faults of one table; returns their number.
int checkTable(std::string_view name, LangTableId id, std::ostream& out, const ResourceSource& resources) {
    const common::LangTable table = common::SplitLangTable(resources(id));
    const size_t expected = static_cast<size_t>(common::LangTableEntries(id));
    int faults = 0;
    // A wrong line count is one fault, but the lines present are still checked below.
    if (table.size() != expected) {
        out << name << " : " << table.size() << " entrées au lieu de " << expected
            << (table.empty() ? " (table absente)" : "") << '\n';
        ++faults;
    }
    for (size_t i = 0; i < table.size(); ++i) {
        // A line must hold exactly kLangCellCount - 1 separators; a wrong-shaped line counts once
        // and is skipped, since its cells cannot be trusted to line up with kColumns.
        if (std::count(table[i].begin(), table[i].end(), common::kLangCellSeparator) !=
            common::kLangCellCount - 1) {
            out << name << ' ' << i << " : la ligne n'a pas huit cellules\n";
            ++faults;
            continue;
        }
        // Lines whose French cell is empty are spares and need no translation.
        if (common::LangCell(table[i], 0).empty()) {
            continue;
        }
        std::string missing;
        // Collects the names of the empty cells joined by spaces, for instance "it de es nl pt br"
        // when only French and English are filled.
        for (int c = 1; c < common::kLangCellCount; ++c) {
            if (common::LangCell(table[i], c).empty()) {
                missing += (missing.empty() ? "" : " ") + std::string(kColumns[static_cast<size_t>(c)]);
            }
        }
        if (!missing.empty()) {
            out << name << ' ' << i << " : à traduire en " << missing << " (« "
                << common::Cp1252ToUtf8(common::LangCell(table[i], 0)) << " »)\n";
            ++faults;
        }
    }
    return faults;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const ResourceSource& resources) {
    if (!args.empty() && args[0] == "dump") {
        // "dump" goes to dump whatever the argument count; dump itself checks the shape.
        return dump(args, out, err, resources);
    }
    if (args.size() == 1 && args[0] == "check") {
        int faults = 0;
        // Every table is checked even after faults, so one run lists them all and the total
        // decides the exit code.
        for (const auto& [name, id] : kTables) {
            faults += checkTable(name, id, out, resources);
        }
        if (faults > 0) {
            err << "langtable : " << faults << " défaut(s)\n";
            return 1;
        }
        return 0;
    }
    err << kUsage;
    return 2;
}

} // namespace langtable
