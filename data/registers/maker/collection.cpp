/*
 * Reads the two sample sources into a Collection: the register list and the family list. It
 * derives each drawing's class row from its parsed arms description and turns the collection into
 * the lines and bytes of the index files. ReadCollection must run first. It checks register codes
 * and their order, numbers each family within its register and sorts the entries by key.
 * IndexLines numbers the entries from 1 in that sorted order, so the plate lines point at
 * positions in it. IndexFileText then encodes and terminates those lines. Failures come back as
 * text in the error argument, prefixed with the file and, for families, the source line.
 */
#include "collection.h"

#include "common/swap_alphabet.h"
#include "common/text_fields.h"
#include "registers/index/register_urls.h"
#include "tools/sqr-build/tsv_table.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace register_samples {
namespace {

// Loads the whole file as bytes and parses it as a TSV table. It fails with a message when the
// file cannot be opened, when ParseTsv fails (which sets the error itself) or when a required
// header is missing. The check covers presence only, and callers read the rows by position rather
// than through column().
std::optional<sqrbuild::TsvTable> readTable(const std::filesystem::path& path,
                                            const std::vector<std::string>& columns, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + " : fichier illisible";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto table = sqrbuild::ParseTsv(text.str(), path.filename().string(), error);
    if (!table) {
        return std::nullopt;
    }
    for (const std::string& c : columns) {
        if (table->column(c) < 0) {
            error = path.string() + " : colonne absente : " + c;
            return std::nullopt;
        }
    }
    return table;
}

// A plain field names its first tincture only; any other field kind names both the first and the
// second.
std::string fieldText(const ArmsDescription& arms) {
    if (arms.field == FieldKind::Plain) {
        return "Champ " + OfTincture(arms.first);
    }
    return "Champ " + OfTincture(arms.first) + " et " + OfTincture(arms.second);
}

// The charge sort key: the name of the charge kind when the arms have charges, otherwise a fixed
// text.
std::string chargesText(const ArmsDescription& arms) {
    return arms.charges ? "Accompagn\xE9 : " + ChargeName(arms.charges->kind) : std::string("Sans meuble");
}

// Shifts the first byte from the lowercase to the uppercase ASCII range, so it expects a non-empty
// text that starts with a lowercase letter.
std::string capitalised(std::string text) {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

// Picks the class from the first feature present, in this order: an ordinary, a partitioned field,
// charges, else a plain field. For example, arms with both an ordinary and charges go to the
// ordinaries class, with the charges as a later sort key. Charges decide the class only on a plain
// field without an ordinary.
registers::ClassRow ClassOf(const ArmsDescription& arms) {
    const std::string supporters = arms.supporters ? "Avec supports" : "Sans supports";
    if (arms.ordinary) {
        const Ordinary& o = *arms.ordinary;
        // Adjacent literals are joined into one text. The split stops the hex escape from
        // swallowing the hex-digit letters that follow it.
        return {"Pi\xE8"
                "ces honorables",
                OrdinaryName(o.kind),
                fieldText(arms),
                CountWord(o.count) + " pi\xE8"
                                     "ce(s)",
                chargesText(arms),
                supporters};
    }
    // A partition row fills five values and leaves the sixth empty.
    if (arms.field != FieldKind::Plain) {
        return {"Partitions", FieldName(arms.field), fieldText(arms), chargesText(arms), supporters, ""};
    }
    if (arms.charges) {
        const Charges& c = *arms.charges;
        return {"Meubles",
                ChargeName(c.kind),
                fieldText(arms),
                CountWord(c.count),
                capitalised(OfTincture(c.tincture)),
                supporters};
    }
    // A plain field: nothing further to sort by.
    return {"Champ plain", capitalised(OfTincture(arms.first)), "", "", "", ""};
}

// Compares the class, which is the first value of the row, with the text ClassOf writes for
// ordinaries, so the two literals must stay identical.
bool InClassPlates(const Entry& entry) {
    return entry.classRow[0] == "Pi\xE8"
                                "ces honorables";
}

std::optional<Collection> ReadCollection(const std::filesystem::path& sourceFolder, std::string& error) {
    const auto registersTable =
        readTable(sourceFolder / "registres.tsv",
                  {"r\xE9gion", "nom de la r\xE9gion", "registre", "nom du registre"}, error);
    if (!registersTable) {
        return std::nullopt;
    }
    Collection c;
    for (const auto& row : registersTable->rows) {
        const std::string& regionCode = row[0];
        // Both the region code and the register code must have exactly kCodeLength characters.
        if (regionCode.size() != registers::kCodeLength || row[2].size() != registers::kCodeLength) {
            error = "registres.tsv : codes de 3 caract\xE8res attendus";
            return std::nullopt;
        }
        // A region is added only when its code differs from the previous row's, so the rows of one
        // region are expected to be contiguous.
        if (c.regions.empty() || c.regions.back().code != regionCode) {
            c.regions.push_back({regionCode, row[1]});
        }
        c.registers.push_back({regionCode, row[2], row[3]});
        // Checked after push_back so that size() is the position counted from 1. For example, the
        // third row must hold a register whose RegisterNumber is 3.
        if (registers::RegisterIndex::RegisterNumber(row[2]) != static_cast<int>(c.registers.size())) {
            error = "registres.tsv : le registre " + row[2] + " n'est pas \xE0 sa place";
            return std::nullopt;
        }
    }
    const auto families =
        readTable(sourceFolder / "familles.tsv",
                  {"registre", "nom", "compl\xE9ment", "blason", "dessin", "communaut\xE9"}, error);
    if (!families) {
        return std::nullopt;
    }
    // A running count per register, used to rank each family within its register.
    std::vector<int> numberInRegister(c.registers.size(), 0);
    for (std::size_t i = 0; i < families->rows.size(); ++i) {
        const auto& row = families->rows[i];
        const std::string where = "familles.tsv:" + std::to_string(families->lineNumbers[i]) + " : ";
        // A number outside 1 to the register count means the register code is not among those just
        // read.
        const int reg = registers::RegisterIndex::RegisterNumber(row[0]);
        if (reg < 1 || static_cast<std::size_t>(reg) > c.registers.size()) {
            error = where + "registre inconnu " + row[0];
            return std::nullopt;
        }
        Entry e;
        e.drawing.regionCode = c.registers[reg - 1].regionCode;
        // The key is the register code followed by the family's rank in that register, formatted
        // by LastDigits to kKeyLength - 3 digits. For example, the second family of a register
        // gets rank 2.
        e.drawing.key =
            row[0] + registers::LastDigits(++numberInRegister[reg - 1], registers::kKeyLength - 3);
        e.drawing.name = row[1];
        e.drawing.complement = row[2];
        e.blazon = row[3];
        e.description = row[4];
        // On failure the parser leaves its message in error, which is then prefixed with the file
        // and line.
        auto arms = ParseArmsDescription(row[4], error);
        if (!arms) {
            error = where + error;
            return std::nullopt;
        }
        e.arms = *arms;
        e.classRow = ClassOf(e.arms);
        // The community column is optional. When present it must split into exactly three fields
        // on '|'.
        if (!row[5].empty()) {
            const auto parts = common::SplitFields(row[5], '|');
            if (parts.size() != 3) {
                error = where + "communaut\xE9 attendue sous la forme communaut\xE9|rubrique|ville";
                return std::nullopt;
            }
            e.community = registers::CommunityRow{parts[0], parts[1], parts[2]};
        }
        c.entries.push_back(std::move(e));
    }
    // aN3 lists the drawings register by register.
    std::stable_sort(c.entries.begin(), c.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.drawing.key < b.drawing.key; });
    return c;
}

// Regions and registers become their codes and names concatenated with no separator. Entries are
// numbered from 1 in collection order. Communities and classes are each listed once, in order of
// first appearance, through the sets. Both plate files carry one line per entry: a 0 or 1 flag,
// the separator, then the entry number.
std::map<registers::IndexFile, std::vector<std::string>> IndexLines(const Collection& c) {
    using registers::IndexFile;
    std::map<IndexFile, std::vector<std::string>> files;
    const std::string sep(1, registers::kFieldSeparator);
    for (const auto& r : c.regions) {
        files[IndexFile::Regions].push_back(r.code + r.name);
    }
    for (const auto& r : c.registers) {
        files[IndexFile::Registers].push_back(r.regionCode + r.code + r.name);
    }
    std::set<std::string> communities, classes;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        const Entry& e = c.entries[i];
        const std::string n = std::to_string(i + 1);
        files[IndexFile::Names].push_back(e.drawing.regionCode + e.drawing.key + e.drawing.name + sep +
                                          e.drawing.complement);
        if (e.community) {
            const std::string line =
                e.community->community + sep + e.community->heading + sep + e.community->city;
            if (communities.insert(line).second) {
                files[IndexFile::Communities].push_back(line);
            }
        }
        files[IndexFile::CommunityPlates].push_back((e.community ? "1" : "0") + sep + n);
        const std::string classLine = common::JoinFields(e.classRow, registers::kFieldSeparator);
        if (classes.insert(classLine).second) {
            files[IndexFile::Classes].push_back(classLine);
        }
        files[IndexFile::ClassPlates].push_back((InClassPlates(e) ? "1" : "0") + sep + n);
    }
    return files;
}

// An empty list gives an empty text, and the last line also ends with CR LF.
std::string IndexFileText(const std::vector<std::string>& lines, registers::IndexVariant variant) {
    std::string text;
    for (const std::string& line : lines) {
        text += variant == registers::IndexVariant::Encoded
                    ? common::SwapAlphabet(line, common::SwapDirection::Encode)
                    : line;
        text += "\r\n";
    }
    return text;
}

} // namespace register_samples
