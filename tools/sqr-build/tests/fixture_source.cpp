/*
 * Builds the test armorial from in-memory TSV texts, compiles it with sqr-build and serves the
 * compiled files to the search loader through a fetch closure. FixtureSourceFiles gives the UTF-8
 * tables. Compile runs parsing and then compilation, and turns a failure of either into a
 * std::runtime_error carrying the message. MemoryFetch answers paths under search::kBasesFolder
 * from the compiled map. FixtureDb and PagingDb each load their database once into a
 * function-local static; PagingDb keeps every table but the families one.
 */
#include "tools/sqr-build/tests/fixture_source.h"

#include "common/cp1252.h"
#include "search/db/armorial_db_loader.h"

#include <cstdio>
#include <stdexcept>

namespace sqrfixture {

std::string cp(const std::string& utf8) {
    // Calling value() makes a literal holding a character that Windows-1252 lacks fail loudly
    // instead of silently yielding nothing.
    return common::Utf8ToCp1252(utf8).value();
}
std::string u8(const std::string& cp1252) {
    return common::Cp1252ToUtf8(cp1252);
}

// The rows give the tests some edge cases: Aubert appears once in AA and once in BB, and Lemoine's
// row leaves every field after the name empty. AA declares no volumes and its families use volume
// "0", while BB declares two and its families use "A" and "B".
std::vector<std::pair<std::string, std::string>> FixtureSourceFiles() {
    return {
        {"armoriaux.tsv", "code\ttitre\tauteur\tcomplement\treference\tvolumes\n"
                          "AA\tArmorial de Bretagne\tDupont\t\tDupont, Armorial de Bretagne, 1890\t\n"
                          "BB\tNobiliaire\tAlbert\tsupplément\tAlbert, Nobiliaire, 1900\tTome I|Tome II\n"},
        {"familles.tsv",
         "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\n"
         "AA\t0\tAubert\tD'azur au lion d'or\tun lion issant\tdeux lions\tHonneur et fidélité\tBR\tFamille "
         "de Bretagne\n"
         "AA\t0\tBernard\tDe gueules à trois roses d'argent\t\t\tNunquam retrorsum\tNO\tSeigneurs de Rouen\n"
         "BB\tA\tCadoudal\tD'azur à la fasce ondée d'argent accompagnée de trois étoiles d'or\t\t\tHonor et "
         "virtus\tBR\t\n"
         "BB\tB\tDubois\tD'or à l'aigle de sable\tune aigle\t\t\tFL\tHonneurs militaires\n"
         "AA\t0\tEstienne\tD'azur à trois fleurs de lys d'or\t\t\t\tFR\t\n"
         "AA\t0\tFabre\tD'azur au lion\t\t\t\tNO\t\n"
         "BB\tA\tGarnier\tDe sable à deux lions d'or\t\t\t\tES\t\n"
         "AA\t0\tHamon\tAu lion au naturel\t\t\t\tBR\t\n"
         "AA\t0\tJourdan\tDe gueules à la croix d'argent cantonnée de quatre merlettes d'or\t\t\t\tFL\t\n"
         "BB\tB\tKerguelen\tD'or au vautour de sable\t\t\t\tBR\t\n"
         "BB\tA\tAubert\tD'argent au chevron de gueules\t\t\t\tNO\t\n"
         "AA\t0\tLemoine\t\t\t\t\t\t\n"},
        {"termes.tsv", "terme\tpremier_niveau\tliste\n"
                       "or\t0\t1\nargent\t0\t1\nazur\t0\t1\ngueules\t0\t1\nsable\t0\t1\nsinople\t0\t1\n"
                       "au naturel\t1\t1\n"
                       "lion|lions\t1\t1\nrose|roses\t1\t1\nétoile|étoiles\t1\t1\nfasce|fasces\t1\t1\n"
                       "ondé|ondée|ondés|ondées\t0\t1\nchevron|chevrons\t1\t1\ncroix\t1\t1\n"
                       "aigle|aigles\t1\t1\nmerlette|merlettes\t1\t1\nvautour\t1\t1\n"
                       "fleur de lys|fleurs de lys\t1\t1\nen chef\t0\t1\nléopard|léopards\t1\t1\n"
                       "issant|issante\t0\t0\ncantonné|cantonnée\t0\t0\naccompagné|accompagnée\t0\t0\n"},
        {"nombres.tsv", "valeur\tmot\n2\tdeux\n3\ttrois\n4\tquatre\n"},
        {"classes.tsv", "classe\tmots\noiseaux\taigle|merlette|vautour\nfauves\tlion|léopard\n"},
        {"lieux.tsv",
         "type\tcode\tnom\tpays\nPY\tFR\tFrance\t\nPY\tBE\tBelgique\t\nPY\tES\tEspagne\t\n"
         "RG\tBR\tBretagne\tFrance\nRG\tNO\tNormandie\tFrance\nRG\tFL\tFlandre\tFrance|Belgique\n"},
        {"abreviations.tsv", "abreviation\texpansion\n#z\td'azur\n#o\td'or\n"},
    };
}

// The same error string serves both steps, so the exception carries the message of whichever step
// failed first.
sqrbuild::ServerFiles Compile(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string error;
    const auto source = sqrbuild::ParseArmorialSource(files, error);
    if (!source) {
        throw std::runtime_error(error);
    }
    // Compilation starts only once parsing has succeeded, because it needs the parsed source.
    auto compiled = sqrbuild::CompileArmorialDatabase(*source, error);
    if (!compiled) {
        throw std::runtime_error(error);
    }
    return *compiled;
}

sqrbuild::ServerFiles CompileFixture() {
    return Compile(FixtureSourceFiles());
}

// The closure owns the moved-in map, so it outlives the caller's copy. A path made of the folder
// prefix followed by a compiled file's name returns that file's text. A shorter or different path,
// or a name that was not compiled, gives nullopt, which the loader sees as a missing file.
search::FetchFile MemoryFetch(sqrbuild::ServerFiles files) {
    return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
        const std::string prefix = search::kBasesFolder;
        if (path.compare(0, prefix.size(), prefix) != 0) {
            return std::nullopt;
        }
        const auto it = files.find(path.substr(prefix.size()));
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

const search::ArmorialDb& FixtureDb() {
    // Function-local statics are initialised on the first call only, so every test after the first
    // reuses the already loaded database.
    static const std::unique_ptr<search::ArmorialDb> db =
        search::LoadArmorialDb(MemoryFetch(CompileFixture())).db;
    return *db;
}

const search::ArmorialDb& PagingDb() {
    static const auto db = [] {
        auto files = FixtureSourceFiles();
        std::string families =
            "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\n";
        // For i = 7 the row is "Nom007" in AA volume "0"; for i = 8 it is "Nom008" in BB volume
        // "A". Every row carries the same blazon, so one search matches all 250 families.
        for (int i = 0; i < 250; ++i) {
            // Sixteen bytes hold "Nom" plus the at most three digits that i < 250 needs, and the
            // terminating null.
            char name[16];
            std::snprintf(name, sizeof name, "Nom%03d", i);
            families += std::string(i % 2 ? "AA" : "BB") + "\t" + (i % 2 ? "0" : "A") + "\t" + name +
                        "\tD'azur au lion d'or\t\t\t\t\t\n";
        }
        // Only the families table is swapped, so armorials, words, numbers and places stay those
        // of the fixture.
        for (auto& [name, text] : files) {
            if (name == "familles.tsv") {
                text = families;
            }
        }
        return search::LoadArmorialDb(MemoryFetch(Compile(files))).db;
    }();
    return *db;
}

} // namespace sqrfixture
