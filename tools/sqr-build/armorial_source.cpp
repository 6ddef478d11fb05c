/*
 * Turns an armorial's tab-separated source files into an ArmorialSource. ReadArmorialSource loads
 * the seven known files from a folder under size and row limits, ParseArmorialSource takes name
 * and text pairs already in memory, and both hand them to a SourceReader whose read() goes through
 * the tables in a fixed order and stops at the first fault, leaving a French message in error.
 * SourceReader only points at the caller's texts and passes the family text on with std::move, so
 * those texts must outlive it and may be left altered.
 */
#include "tools/sqr-build/armorial_source.h"

#include "common/number_text.h"
#include "common/text_fields.h"
#include "tools/sqr-build/tsv_table.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace sqrbuild {
namespace {

// Empty text gives an empty list, and empty pieces are dropped, so "a||b" gives {"a", "b"}.
std::vector<std::string> splitList(const std::string& text, char separator) {
    std::vector<std::string> out;
    if (text.empty()) {
        return out;
    }
    for (auto& piece : common::SplitFields(text, separator)) {
        if (!piece.empty()) {
            out.push_back(std::move(piece));
        }
    }
    return out;
}

// Reads the tables of the files it is given; familles.tsv is taken over and
// converted in place.
class SourceReader {
public:
    // Keeps a pointer to each text under its file name; if a name appears twice, the later text is
    // the one used.
    SourceReader(std::vector<std::pair<std::string, std::string>>& files, std::string& error)
        : error_(error) {
        for (auto& [name, text] : files) {
            files_[name] = &text;
        }
    }

    std::optional<ArmorialSource> read();

private:
    // The table of a file with its required columns, or nothing.
    std::optional<TsvTable> table(const std::string& name, const std::vector<std::string>& columns,
                                  bool optional);
    bool fail(const std::string& message) {
        error_ = message;
        return false;
    }

    std::map<std::string, std::string*> files_;
    std::string& error_;
};

std::optional<TsvTable> SourceReader::table(const std::string& name, const std::vector<std::string>& columns,
                                            bool optional) {
    // For an optional table a missing file returns nothing without touching the error, so the
    // caller can tell absence from failure.
    const auto it = files_.find(name);
    if (it == files_.end()) {
        if (!optional) {
            error_ = name + " : fichier absent";
        }
        return std::nullopt;
    }
    auto t = ParseTsv(*it->second, name, error_);
    if (!t) {
        return std::nullopt;
    }
    std::vector<std::string> header;
    // The first required column missing from the header is reported; extra columns are allowed.
    for (const auto& c : columns) {
        const int at = t->column(c);
        if (at < 0) {
            error_ = name + " : colonne « " + c + " » absente";
            return std::nullopt;
        }
    }
    // Rows reordered to the requested columns.
    std::vector<int> positions;
    for (const auto& c : columns) {
        positions.push_back(t->column(c));
    }
    // When the requested columns are already the first ones in order, rows are only cut to that
    // width; otherwise each row is rebuilt, so with header "mot, valeur" and columns {"valeur",
    // "mot"} the positions are {1, 0} and row {"un", "1"} becomes {"1", "un"}.
    bool inOrder = true;
    for (size_t i = 0; i < positions.size(); ++i) {
        inOrder = inOrder && positions[i] == static_cast<int>(i);
    }
    for (auto& row : t->rows) {
        if (inOrder) {
            row.resize(columns.size());
            continue;
        }
        std::vector<std::string> picked;
        picked.reserve(positions.size());
        for (const int p : positions) {
            picked.push_back(std::move(row[static_cast<size_t>(p)]));
        }
        row = std::move(picked);
    }
    // The header is replaced so column lookups match the reordered rows, and callers can index
    // rows by requested position.
    t->header = columns;
    return t;
}

std::optional<ArmorialSource> SourceReader::read() {
    ArmorialSource s;
    // Messages quote the file's own line number recorded by ParseTsv, not the row index, for
    // instance "armoriaux.tsv, ligne 7 : ".
    const auto where = [](const std::string& file, const TsvTable& t, size_t row) {
        return file + ", ligne " + std::to_string(t.lineNumbers[row]) + " : ";
    };
    auto armorials =
        table("armoriaux.tsv", {"code", "titre", "auteur", "complement", "reference", "volumes"}, false);
    if (!armorials) {
        return std::nullopt;
    }
    for (size_t i = 0; i < armorials->rows.size(); ++i) {
        auto& r = armorials->rows[i];
        SourceArmorial a{r[0], r[1], r[2], r[3], r[4], splitList(r[5], '|')};
        // Sizes are counted in bytes: the code needs exactly 2, and at most 26 volumes are
        // allowed.
        if (a.code.size() != 2) {
            error_ = where("armoriaux.tsv", *armorials, i) + "le code doit avoir 2 caractères";
            return std::nullopt;
        }
        if (a.volumes.size() > 26) {
            error_ = where("armoriaux.tsv", *armorials, i) + "26 volumes au plus";
            return std::nullopt;
        }
        s.armorials.push_back(std::move(a));
    }
    // The family table does not go through table(); FamilyTable::Parse reads the text itself and
    // sets the error on failure.
    const auto text = files_.find("familles.tsv");
    if (text == files_.end()) {
        error_ = "familles.tsv : fichier absent";
        return std::nullopt;
    }
    auto families = FamilyTable::Parse(std::move(*text->second), error_);
    if (!families) {
        return std::nullopt;
    }
    s.families = std::move(*families);
    auto terms = table("termes.tsv", {"terme", "premier_niveau", "liste"}, false);
    if (!terms) {
        return std::nullopt;
    }
    for (auto& r : terms->rows) {
        // Flags are true only for exactly "1"; a row whose term splits to no forms is skipped
        // silently, not reported.
        SourceTerm t{splitList(r[0], '|'), r[1] == "1", r[2] == "1"};
        if (!t.forms.empty()) {
            s.terms.push_back(std::move(t));
        }
    }
    auto counts = table("nombres.tsv", {"valeur", "mot"}, false);
    if (!counts) {
        return std::nullopt;
    }
    for (size_t i = 0; i < counts->rows.size(); ++i) {
        const auto value = common::ParseInt32(counts->rows[i][0]);
        // Values from 0 to 99 inclusive are accepted; anything else, including text that is not a
        // number, stops the whole read.
        if (!value || *value < 0 || *value > 99) {
            error_ = where("nombres.tsv", *counts, i) + "valeur de 0 à 99 attendue";
            return std::nullopt;
        }
        s.countWords.push_back({*value, counts->rows[i][1]});
    }
    auto classes = table("classes.tsv", {"classe", "mots"}, false);
    if (!classes) {
        return std::nullopt;
    }
    for (auto& r : classes->rows) {
        s.classes.push_back({r[0], splitList(r[1], '|')});
    }
    auto places = table("lieux.tsv", {"type", "code", "nom", "pays"}, false);
    if (!places) {
        return std::nullopt;
    }
    for (size_t i = 0; i < places->rows.size(); ++i) {
        auto& r = places->rows[i];
        if ((r[0] != "PY" && r[0] != "RG") || r[1].size() != 2) {
            error_ = where("lieux.tsv", *places, i) + "type PY ou RG et code de 2 caractères attendus";
            return std::nullopt;
        }
        // The first field is true for a region ("RG") and false for a country ("PY").
        s.places.push_back({r[0] == "RG", r[1], r[2], splitList(r[3], '|')});
    }
    // This file is optional, but once present it is read with the same strictness as the required
    // ones.
    if (files_.count("abreviations.tsv")) {
        auto abbreviations = table("abreviations.tsv", {"abreviation", "expansion"}, false);
        if (!abbreviations) {
            return std::nullopt;
        }
        for (size_t i = 0; i < abbreviations->rows.size(); ++i) {
            auto& r = abbreviations->rows[i];
            // An empty abbreviation, one longer than 2 bytes, or an empty expansion stops the read
            // at that line.
            if (r[0].empty() || r[0].size() > 2 || r[1].empty()) {
                error_ = where("abreviations.tsv", *abbreviations, i) +
                         "abréviation de 1 ou 2 caractères et expansion non vide attendues";
                return std::nullopt;
            }
            s.abbreviations.push_back({r[0], r[1]});
        }
    }
    return s;
}

} // namespace

std::optional<ArmorialSource>
ParseArmorialSource(const std::vector<std::pair<std::string, std::string>>& files, std::string& error) {
    // SourceReader needs writable texts, so it works on a copy and the caller's vector is left
    // unchanged.
    auto copy = files;
    return SourceReader(copy, error).read();
}

namespace {

// The file's bytes (nothing read, `absent` set, when it cannot be opened);
// false, with a French message in `error`, when it is larger than `limit` or
// has more rows than `rowLimit`, found while it is read.
bool readTable(const std::filesystem::path& path, std::uintmax_t limit, const char* limitText,
               std::size_t rowLimit, std::string& text, bool& absent, std::string& error) {
    const std::string name = path.filename().string();
    std::error_code ec;
    // A failed size query or open marks the file absent and returns true with nothing read, so the
    // caller simply leaves it out and read() reports required files as missing.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    absent = ec || !in;
    if (absent) {
        return true;
    }
    // The size is checked before any byte is read; limitText is used only in the message.
    if (size > limit) {
        error = name + " : fichier trop volumineux (" + limitText + " au plus)";
        return false;
    }
    text.reserve(static_cast<std::size_t>(size));
    RowCounter rows;
    // Reads in pieces of 8 << 20 = 8,388,608 bytes so the row count can be checked as the file
    // comes in.
    constexpr std::size_t kPiece = 8 << 20;
    std::string piece(kPiece, '\0');
    while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) {
            break;
        }
        const std::string_view read(piece.data(), got);
        rows.feed(read);
        // Checked after each piece, so a too-large table is refused after at most one piece beyond
        // the limit rather than after reading it all.
        if (rows.rows() > rowLimit) {
            // Only the family table has a row limit below SIZE_MAX, so this message can refer to
            // families alone.
            error = TooManyFamiliesText();
            return false;
        }
        text += read;
    }
    return true;
}

} // namespace

std::optional<ArmorialSource> ReadArmorialSource(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : {"armoriaux.tsv", "familles.tsv", "termes.tsv", "nombres.tsv", "classes.tsv",
                             "lieux.tsv", "abreviations.tsv"}) {
        const bool families = std::string_view(name) == "familles.tsv";
        std::string text;
        bool absent = false;
        // The family table gets the large byte limit and the family row limit; every other file
        // gets the small byte limit and no row limit.
        if (!readTable(folder / name, families ? kMaxFamilyTableBytes : kMaxSmallTableBytes,
                       families ? "4 Gio" : "64 Mio", families ? kMaxFamilies : SIZE_MAX, text, absent,
                       error)) {
            return std::nullopt;
        }
        if (!absent) {
            files.emplace_back(name, std::move(text));
        }
    }
    // The texts live in this function's vector, so the reader's pointers stay valid throughout
    // read().
    return SourceReader(files, error).read();
}

} // namespace sqrbuild
