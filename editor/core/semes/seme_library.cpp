/*
 * Reads and writes semé records and the file that lists them. ParseSemeLine and FormatSemeLine
 * convert between a record and its decoded line. LoadSemeLibrary decodes each file line with
 * SwapAlphabet and checks it with ParseSemeLine; SaveSemeLibrary encodes the lines back. The
 * library is kept as decoded lines, not records, so NewSemeName parses each line again while it
 * looks for a free name.
 */
#include "editor/core/semes/seme_library.h"

#include "common/atomic_file.h"
#include "common/number_text.h"
#include "common/small_file.h"
#include "common/swap_alphabet.h"
#include "common/text_lines.h"

#include <array>

namespace editor {

std::optional<Seme> ParseSemeLine(std::string_view line) {
    constexpr std::size_t kCutFields = 5;
    std::array<std::string_view, kCutFields> fields;
    std::size_t at = 0;
    // Each of the five fields must end at a separator, so a line with only four fails here;
    // whatever follows the fifth separator is the motif, its own separators included.
    for (std::string_view& field : fields) {
        const std::size_t end = line.find(kSemeSeparator, at);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        field = line.substr(at, end - at);
        at = end + 1;
    }
    // Name and extra stay text; only staggered and the two steps must convert, or the line is
    // refused.
    const auto staggered = common::ParseInt32(fields[2]);
    const auto stepX = common::ParseInt32(fields[3]);
    const auto stepY = common::ParseInt32(fields[4]);
    if (!staggered || !stepX || !stepY) {
        return std::nullopt;
    }
    Seme seme;
    seme.name = std::string(fields[0]);
    seme.extra = std::string(fields[1]);
    seme.staggered = *staggered;
    seme.stepX = *stepX;
    seme.stepY = *stepY;
    seme.motif = std::string(line.substr(at));
    return seme;
}

// Writes six fields with five separators. The line reads back as the same record only while name
// and extra hold no separator, since the parser cuts at the first five.
std::string FormatSemeLine(const Seme& seme) {
    std::string line = seme.name;
    for (const std::string& field : {seme.extra, std::to_string(seme.staggered), std::to_string(seme.stepX),
                                     std::to_string(seme.stepY)}) {
        line += kSemeSeparator;
        line += field;
    }
    line += kSemeSeparator;
    line += seme.motif;
    return line;
}

std::filesystem::path SemeLibraryPath(const std::filesystem::path& sourceFolder) {
    return sourceFolder / "semes.txt";
}

SemeLoad LoadSemeLibrary(const std::filesystem::path& file) {
    const common::ListFileRead read = common::ReadOrCreateListFile(file, kMostSemeLibraryBytes);
    // Missing gives an empty load that still counts as good, because the file was just created;
    // any other state fails it.
    if (read.state != common::ListFileState::Read) {
        return {{}, read.state == common::ListFileState::Missing};
    }
    const std::string& bytes = read.bytes;
    SemeLoad load;
    // Every line is decoded and checked, even after one fails. A single bad line then empties the
    // whole list, so a load is all or nothing.
    common::ForEachLine(bytes, [&](std::string_view line) {
        load.lines.push_back(common::SwapAlphabet(line, common::SwapDirection::Decode));
        if (!ParseSemeLine(load.lines.back())) {
            load.ok = false;
        }
    });
    if (!load.ok) {
        load.lines.clear();
    }
    return load;
}

bool SaveSemeLibrary(const std::filesystem::path& file, const SemeLibrary& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += common::SwapAlphabet(line, common::SwapDirection::Encode);
        // CR LF follows every line, the last included; an empty library writes an empty file.
        bytes += "\r\n";
    }
    return common::WriteFileAtomically(file, bytes);
}

std::string NewSemeName(const std::string& sourceName, const std::string& word, const SemeLibrary& library) {
    if (!sourceName.empty()) {
        return sourceName;
    }
    // A line that does not parse never counts as taking a name.
    const auto taken = [&library](const std::string& name) {
        for (const std::string& line : library) {
            const std::optional<Seme> seme = ParseSemeLine(line);
            if (seme && seme->name == name) {
                return true;
            }
        }
        return false;
    };
    // Counts up from 1 and returns the first free name: with "Semé 1" and "Semé 3" taken it gives
    // "Semé 2". The loop ends because the library holds finitely many names.
    for (int n = 1;; ++n) {
        std::string name = word + ' ' + std::to_string(n);
        if (!taken(name)) {
            return name;
        }
    }
}

} // namespace editor
