/*
 * Converts a UTF-8, tab-separated language table into the Windows-1252 resource bytes. The header
 * must match. Each row must carry its entry number in order and exactly eight cells. Each cell is
 * converted one character at a time, the cells are joined with the 0xA4 separator, and each row
 * ends with CR LF. The first problem found stops the conversion and is reported in French with its
 * line number in the file. The row count is compared with the expected number of entries only
 * after every row has converted.
 */
#include "common/lang/lang_tsv.h"

#include "common/cp1252.h"
#include "common/lang/lang_table.h"
#include "common/text_fields.h"

namespace common {
namespace {

LangTsvResult failure(size_t lineNumber, const std::string& what) {
    LangTsvResult result;
    result.error = "ligne " + std::to_string(lineNumber) + " : " + what;
    return result;
}

// Length of the UTF-8 sequence starting with this byte (1 for a stray byte, so
// that the conversion below reports it).
size_t sequenceLength(unsigned char lead) {
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start sequences of 2, 3 and 4 bytes; ASCII and
    // continuation bytes count as one byte.
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

// Converts one cell, or says which character stops it.
bool convertCell(std::string_view cell, std::string& out, std::string& fault) {
    size_t pos = 0;
    while (pos < cell.size()) {
        const auto lead = static_cast<unsigned char>(cell[pos]);
        // Clamping keeps the substring inside the cell when a sequence is cut short at the cell's
        // end.
        const size_t length = std::min(sequenceLength(lead), cell.size() - pos);
        const std::string_view character = cell.substr(pos, length);
        // Any lead byte below 0x20 is refused before conversion is tried.
        if (lead < 0x20) {
            fault = "caractère de contrôle " + std::to_string(lead);
            return false;
        }
        const auto converted = Utf8ToCp1252(character);
        if (!converted) {
            fault = "caractère absent de Windows-1252 : « " + std::string(character) + " »";
            return false;
        }
        // The "¤" character converts to the separator byte itself, which would split the cell when
        // LangCell reads it back.
        if (*converted == std::string(1, kLangCellSeparator)) {
            fault = "le séparateur « ¤ » ne peut pas figurer dans une cellule";
            return false;
        }
        out += *converted;
        pos += length;
    }
    return true;
}

} // namespace

LangTsvResult LangTsvToResource(std::string_view utf8, int expectedEntries) {
    std::vector<std::string> lines = SplitFields(utf8, '\n');
    // A file ending in LF splits into a final empty field; it is dropped so that it is not taken
    // for a row.
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back(); // the LF ending the last row
    }
    if (lines.empty() || lines[0] != kLangTsvHeader) {
        return failure(1,
                       "l'en-tête doit être « entry fr en it de es nl pt br » séparés par des tabulations");
    }
    const size_t rows = lines.size() - 1;
    std::string resource;
    for (size_t r = 0; r < rows; ++r) {
        const size_t lineNumber = r + 2;
        const std::string& line = lines[r + 1];
        if (!line.empty() && line.back() == '\r') {
            return failure(lineNumber, "fin de ligne CR LF : le fichier doit utiliser des fins de ligne LF");
        }
        const std::vector<std::string> fields = SplitFields(line, '\t');
        // Row r must be numbered exactly r. The fourth row must read "3", so a gap, a repeat or a
        // leading zero fails.
        if (fields[0] != std::to_string(r)) {
            return failure(lineNumber,
                           "numéro d'entrée « " + fields[0] + " » au lieu de " + std::to_string(r));
        }
        // The fields after the entry number are the cells, so a row needs nine tab-separated
        // fields to give the eight required cells.
        const size_t cells = fields.size() - 1;
        if (cells != static_cast<size_t>(kLangCellCount)) {
            return failure(lineNumber, "entrée " + std::to_string(r) + " : " + std::to_string(cells) +
                                           " cellules au lieu de " + std::to_string(kLangCellCount));
        }
        for (size_t c = 1; c < fields.size(); ++c) {
            if (c > 1) {
                resource += kLangCellSeparator;
            }
            std::string fault;
            if (!convertCell(fields[c], resource, fault)) {
                // The column is named from the header's field c, so c = 2 reports "en".
                return failure(lineNumber, "entrée " + std::to_string(r) + ", colonne " +
                                               std::string(SplitFields(kLangTsvHeader, '\t')[c]) + " : " +
                                               fault);
            }
        }
        resource += "\r\n";
    }
    // The count is checked after the loop, so a malformed row is reported before a wrong count.
    // The count error points at the file's last line, which is lines.size() once the header is
    // included.
    if (rows != static_cast<size_t>(expectedEntries)) {
        return failure(lines.size(),
                       std::to_string(rows) + " entrées au lieu de " + std::to_string(expectedEntries));
    }
    LangTsvResult result;
    result.ok = true;
    result.resource = std::move(resource);
    return result;
}

} // namespace common
