/*
 * Fetches the seven index files in a fixed order and fills a RegisterIndex, recording what went
 * wrong in IndexLoad::issues. For each file, a FileReader checks the fetched bytes against the
 * size and line-count limits. It then decodes each line of the Encoded variant, hands it to a
 * parser, counts the lines the parser refuses and notes one issue for them. The names file is read
 * before both plate files, because plate lines refer to aN3 line numbers, which drawingOfLine maps
 * to drawings. The progress callback runs after every file, whether or not it could be read.
 */
#include "registers/index/register_index_loader.h"

#include "common/swap_alphabet.h"
#include "common/text_lines.h"

#include <limits>

namespace registers {
namespace {

// The decoded lines of one file, handed one at a time to `take`, which says
// whether it could read the line.
class FileReader {
public:
    // The reader keeps a reference to `load`, so issues land directly in the result under
    // construction.
    FileReader(IndexLoad& load, IndexVariant variant, std::string name)
        : load_(load), variant_(variant), name_(std::move(name)) {}

    // Reads the file's text; false (with the issue noted) when it is refused.
    bool accept(const common::Fetched& fetched) {
        // A fetch without bytes is noted with the fetcher's own error text, or with a default when
        // that is empty.
        if (!fetched.bytes) {
            note(fetched.error.empty() ? std::string("fichier inaccessible") : fetched.error);
            return false;
        }
        // The size is checked before the lines are counted. The message shows the limit in
        // megabytes: 128 << 20 shifted back gives 128.
        if (fetched.bytes->size() > kMaxIndexFileBytes) {
            note("fichier refus\xE9 : plus de " + std::to_string(kMaxIndexFileBytes >> 20) + " Mo");
            return false;
        }
        lines_ = common::LineCount(*fetched.bytes);
        if (lines_ > kMaxIndexLines) {
            note("fichier refus\xE9 : plus de " + std::to_string(kMaxIndexLines) + " lignes");
            return false;
        }
        // text_ only views the fetched bytes. The Fetched object must therefore outlive every
        // forEachLine call, and each caller declares it before the reader in the same scope.
        text_ = *fetched.bytes;
        return true;
    }

    std::size_t lineCount() const { return lines_; }

    template <typename Take> void forEachLine(Take&& take) {
        std::string decoded;
        common::ForEachLine(text_, [&](std::string_view line) {
            // A line over the length limit is passed on undecoded. The parsers all refuse it by
            // length, so it is counted as skipped.
            if (variant_ == IndexVariant::Encoded && line.size() <= kMaxIndexLineLength) {
                decoded = common::SwapAlphabet(line, common::SwapDirection::Decode);
                // `decoded` is reused for every line, so the view handed to `take` is valid only
                // during that call.
                line = decoded;
            }
            if (!take(line)) {
                ++skipped_;
            }
        });
        if (skipped_ > 0) {
            // The literals are split after \xE9 because a following "e" is a hex digit and would
            // otherwise be absorbed into the escape.
            note(std::to_string(skipped_) + (skipped_ == 1 ? " ligne illisible ignor\xE9"
                                                             "e"
                                                           : " lignes illisibles ignor\xE9"
                                                             "es"));
        }
    }

private:
    void note(std::string reason) { load_.issues.push_back({name_, std::move(reason)}); }

    IndexLoad& load_;
    IndexVariant variant_;
    std::string name_;
    std::string_view text_;
    std::size_t lines_ = 0;
    std::size_t skipped_ = 0;
};

// Reads one file: fetch, refuse, parse every line with `parse` into `out`.
template <typename Row, typename Parse>
void readRows(IndexLoad& load, const common::FetchFile& fetch, IndexFile file, IndexVariant variant,
              std::vector<Row>& out, Parse&& parse) {
    const common::Fetched fetched = fetch(IndexFilePath(file, variant));
    FileReader reader(load, variant, IndexFileName(file, variant));
    if (!reader.accept(fetched)) {
        return;
    }
    // The line count is an upper bound on the rows, and kMaxIndexLines bounds it in turn.
    out.reserve(reader.lineCount());
    reader.forEachLine([&](std::string_view line) {
        auto row = parse(line);
        if (!row) {
            return false;
        }
        out.push_back(std::move(*row));
        return true;
    });
}

// The plate list of aO2 or aL2: the drawings of the flagged aN3 lines.
// `drawingOfLine` maps an aN3 line (0-based) to its drawing, or to the
// largest value for a line that was left out.
void readPlates(IndexLoad& load, const common::FetchFile& fetch, IndexFile file, IndexVariant variant,
                const std::vector<std::uint32_t>& drawingOfLine, std::vector<std::uint32_t>& out) {
    const common::Fetched fetched = fetch(IndexFilePath(file, variant));
    FileReader reader(load, variant, IndexFileName(file, variant));
    if (!reader.accept(fetched)) {
        return;
    }
    reader.forEachLine([&](std::string_view line) {
        const auto flag = ParsePlateLine(line);
        if (!flag || flag->line > drawingOfLine.size()) {
            return false;
        }
        const std::uint32_t drawing = drawingOfLine[flag->line - 1];
        // A line pointing at an aN3 line that was left out is counted as unreadable, even when it
        // is not flagged.
        if (drawing == std::numeric_limits<std::uint32_t>::max()) {
            return false;
        }
        // Unflagged lines are valid but add nothing.
        if (flag->flagged) {
            out.push_back(drawing);
        }
        return true;
    });
}

} // namespace

std::string IndexLoadIssueText(const IndexLoadIssue& issue) {
    return issue.file + " : " + issue.reason;
}

IndexLoad LoadRegisterIndex(const common::FetchFile& fetch, IndexVariant variant,
                            const IndexProgress& progress) {
    IndexLoad load;
    RegisterIndex& index = load.index;
    // The progress callback is optional; an empty std::function is not called.
    const auto step = [&](IndexFile file) {
        if (progress) {
            progress(file);
        }
    };
    // The order here gives the order of both progress steps and issues, which callers and tests
    // compare with kIndexFiles.
    readRows(load, fetch, IndexFile::Regions, variant, index.regions, ParseRegionLine);
    step(IndexFile::Regions);
    readRows(load, fetch, IndexFile::Registers, variant, index.registers, ParseRegisterLine);
    step(IndexFile::Registers);

    // The names, remembering which drawing each aN3 line became: the plate
    // files point at lines.
    std::vector<std::uint32_t> drawingOfLine;
    {
        const common::Fetched fetched = fetch(IndexFilePath(IndexFile::Names, variant));
        FileReader reader(load, variant, IndexFileName(IndexFile::Names, variant));
        if (reader.accept(fetched)) {
            index.drawings.reserve(reader.lineCount());
            drawingOfLine.reserve(reader.lineCount());
            reader.forEachLine([&](std::string_view line) {
                auto drawing = ParseNameLine(line);
                if (!drawing) {
                    drawingOfLine.push_back(std::numeric_limits<std::uint32_t>::max());
                    return false;
                }
                // The index fits in 32 bits because a file has at most kMaxIndexLines lines.
                drawingOfLine.push_back(static_cast<std::uint32_t>(index.drawings.size()));
                index.drawings.push_back(std::move(*drawing));
                return true;
            });
        }
    }
    // The step is taken even when the names file failed, so callers always see seven steps.
    step(IndexFile::Names);
    readRows(load, fetch, IndexFile::Communities, variant, index.communities, ParseCommunityLine);
    step(IndexFile::Communities);
    readPlates(load, fetch, IndexFile::CommunityPlates, variant, drawingOfLine, index.communityPlates);
    step(IndexFile::CommunityPlates);
    readRows(load, fetch, IndexFile::Classes, variant, index.classes, ParseClassLine);
    step(IndexFile::Classes);
    readPlates(load, fetch, IndexFile::ClassPlates, variant, drawingOfLine, index.classPlates);
    step(IndexFile::ClassPlates);
    return load;
}

} // namespace registers
