// The criterion parsers and the search on a small compiled database: any
// text typed in any memo must never crash.

#include "search/db/armorial_db_loader.h"
#include "search/engine/search.h"
#include "search/query/validation.h"
#include "search/query/word_parsers.h"
#include "tools/sqr-build/database_compiler.h"

#include <cstddef>
#include <cstdint>

namespace {

// Builds the database once, on the first call, and shares it across every run: six small
// tab-separated tables are parsed, compiled into files, and loaded through a fetcher that serves
// those files from memory.
const search::ArmorialDb& database() {
    static const auto db = [] {
        std::string error;
        const auto source = sqrbuild::ParseArmorialSource(
            {{"armoriaux.tsv", "code\ttitre\tauteur\tcomplement\treference\tvolumes\nAA\tT\tA\t\tR\t\n"},
             {"familles.tsv",
              "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\n"
              "AA\t0\tAubert\tD'azur au lion d'or\tun lion\tdeux lions\tHonneur\tBR\tBretagne\n"
              "AA\t0\tBernard\tDe gueules à trois roses d'argent\t\t\tNunquam\tFR\t\n"},
             {"termes.tsv",
              "terme\tpremier_niveau\tliste\nor\t0\t1\nazur\t0\t1\ngueules\t0\t1\nargent\t0\t1\n"
              "lion|lions\t1\t1\nrose|roses\t1\t1\nfleur de lys\t1\t1\n"},
             {"nombres.tsv", "valeur\tmot\n2\tdeux\n3\ttrois\n"},
             {"classes.tsv", "classe\tmots\nfauves\tlion\n"},
             {"lieux.tsv", "type\tcode\tnom\tpays\nPY\tFR\tFrance\t\nRG\tBR\tBretagne\tFrance\n"}},
            error);
        const auto files = sqrbuild::CompileArmorialDatabase(*source, error);
        return search::LoadArmorialDb(
            [files = *files](const std::string& path) -> std::optional<std::string> {
                // The loader asks for paths under kBasesFolder; cutting that prefix leaves the
                // name the compiled files are keyed by, and any other name fetches as
                // std::nullopt.
                const auto it = files.find(path.substr(std::string(search::kBasesFolder).size()));
                return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
            }).db;
    }();
    return *db;
}

} // namespace

// Each run feeds the same text to every word parser and then to a full search in which every text
// criterion holds it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& db = database();
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)search::ParseBlazonWords(text, db, size % 2);
    (void)search::ParseWildcardWords(text, db.nameWords.words, db.nameWords.codes);
    (void)search::ParseCrestWords(text, db, db.crestWords);
    (void)search::ParseClassItems(text, db.classes);
    // Starts from the initial criteria and switches on every optional group, so validation and
    // search parse every field rather than skipping it.
    search::SearchCriteria c = search::SearchCriteria::Initial(db);
    c.blazonText = c.crestText = c.supportersText = c.mottoText = c.namesText = c.commentsText = text;
    c.groupsText = c.excludedGroupsText = text;
    c.groupsOn = c.crestOn = c.supportersOn = c.mottoOn = c.namesOn = c.commentsOn = true;
    // The two flags follow the length too: a length of 15 sets both, 7 neither, so every
    // combination is reached.
    c.ignoreTinctures = size % 3 == 0;
    c.strict = size % 5 == 0;
    (void)search::ValidateAndSearch(db, c);
    (void)search::BuildSummary(c);
    return 0;
}
