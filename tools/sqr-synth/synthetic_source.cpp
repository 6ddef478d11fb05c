/*
 * Writes a complete armorial source in TSV form (armorials, terms, numbers, classes, places,
 * abbreviations and families) into a folder. A seeded splitmix64 generator drives every random
 * choice, so a given family count always yields the same files. The blazon and word helpers
 * assemble French blazons and names from fixed vocabularies. writeDictionary declares every word
 * those helpers can emit, so the compiled source knows each term the families use. The draws are
 * made in a fixed order per family, so reordering any call changes every family written after it.
 */
#include "tools/sqr-synth/synthetic_source.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace sqrsynth {
namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each call advances the state by a fixed step and scrambles it, so the sequence depends only
    // on the seed.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // below(100) yields 0 to 99, so chance(45) is true for 45 of those 100 values.
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    // Index 0 is the most frequent: a Zipf-like draw over n items.
    std::size_t skewed(std::size_t n) {
        // Taking the minimum of three uniform draws favours low indices: with n = 9, index 0 comes
        // out with probability 1 − (8/9)³ ≈ 0.30, index 8 with about 0.001.
        const std::size_t a = below(n);
        const std::size_t b = below(n);
        const std::size_t c = below(n);
        return std::min(a, std::min(b, c));
    }

private:
    std::uint64_t state_;
};

// The feminine flag chooses "à la" over "au" and the endings given to adjectives that agree with
// the charge.
struct Charge {
    const char* singular;
    const char* plural;
    bool feminine;
};

// Pairs the bare tincture name with its phrase after "de". The field is drawn over all nine, but
// other() draws only the first seven, so hermine and vair appear only as a field.
const std::vector<std::pair<const char*, const char*>> kTinctures = {
    {"or", "d'or"},        {"argent", "d'argent"},    {"azur", "d'azur"},        {"gueules", "de gueules"},
    {"sable", "de sable"}, {"sinople", "de sinople"}, {"pourpre", "de pourpre"}, {"hermine", "d'hermine"},
    {"vair", "de vair"}};

// The plural is used after every count, and every count word is at least "deux", so the plural
// always fits.
const std::vector<Charge> kCharges = {{"lion", "lions", false},
                                      {"étoile", "étoiles", true},
                                      {"fleur de lys", "fleurs de lys", true},
                                      {"rose", "roses", true},
                                      {"merlette", "merlettes", true},
                                      {"coquille", "coquilles", true},
                                      {"besant", "besants", false},
                                      {"croissant", "croissants", false},
                                      {"aigle", "aigles", true},
                                      {"molette", "molettes", true},
                                      {"tour", "tours", true},
                                      {"macle", "macles", true},
                                      {"annelet", "annelets", false},
                                      {"tourteau", "tourteaux", false},
                                      {"trèfle", "trèfles", false},
                                      {"léopard", "léopards", false},
                                      {"cerf", "cerfs", false},
                                      {"losange", "losanges", false},
                                      {"épi", "épis", false},
                                      {"croisette", "croisettes", true},
                                      {"billette", "billettes", true},
                                      {"quintefeuille", "quintefeuilles", true},
                                      {"hure", "hures", true},
                                      {"clef", "clefs", true},
                                      {"alérion", "alérions", false},
                                      {"cygne", "cygnes", false},
                                      {"coq", "coqs", false},
                                      {"dauphin", "dauphins", false},
                                      {"sanglier", "sangliers", false},
                                      {"chêne", "chênes", false},
                                      {"pin", "pins", false},
                                      {"griffon", "griffons", false},
                                      {"dragon", "dragons", false},
                                      {"tête de maure", "têtes de maure", true},
                                      {"épée", "épées", true},
                                      {"ancre", "ancres", true},
                                      {"cloche", "cloches", true},
                                      {"fusée", "fusées", true},
                                      {"écusson", "écussons", false},
                                      {"château", "châteaux", false},
                                      {"pont", "ponts", false},
                                      {"chabot", "chabots", false},
                                      {"bar", "bars", false},
                                      {"loup", "loups", false},
                                      {"ours", "ours", false},
                                      {"licorne", "licornes", true},
                                      {"sirène", "sirènes", true},
                                      {"pélican", "pélicans", false}};

// The flag is feminine, used for the article and for agreeing "accompagné".
const std::vector<std::pair<const char*, bool>> kOrdinaries = {
    {"fasce", true},    {"chevron", false}, {"bande", true},   {"pal", false},  {"croix", true},
    {"sautoir", false}, {"chef", false},    {"bordure", true}, {"barre", true}, {"orle", false}};

const std::vector<const char*> kPartitions = {"Parti", "Coupé", "Écartelé", "Tranché", "Taillé"};
const std::vector<const char*> kPatterns = {"Fascé",     "Palé",    "Bandé", "Burelé",
                                            "Échiqueté", "Losangé", "Fuselé"};
// "trois" is listed three times, so a uniform draw picks it one time in three.
const std::vector<const char*> kCounts = {"deux", "trois", "trois", "trois", "quatre",
                                          "cinq", "six",   "sept",  "neuf"};
const std::vector<const char*> kAttributes = {"armé", "lampassé", "couronné", "becqué", "membré"};
const std::vector<const char*> kSyllables = {
    "mont", "val",   "ber",   "lan", "ker", "du",  "bois", "ro",  "char", "vil", "fon",  "tai", "ne",  "gui",
    "mar",  "bel",   "lu",    "co",  "san", "roc", "ha",   "mel", "dor",  "pré", "ri",   "vau", "ger", "cha",
    "lon",  "beau",  "bru",   "gal", "ter", "mor", "pin",  "lé",  "sa",   "vi",  "tour", "nac", "fa",  "gre",
    "bou",  "ville", "court", "ac",  "ais", "ard", "et",   "ot",  "ier",  "ou",  "al",   "eau", "in"};
const std::vector<const char*> kMottoWords = {
    "honneur",  "fidélité", "foi",     "loyauté", "courage",   "espoir", "toujours", "jamais", "sans",
    "peur",     "dieu",     "roi",     "patrie",  "virtus",    "honor",  "fides",    "semper", "nunquam",
    "deo",      "spes",     "fortis",  "fidelis", "nobilitas", "pro",    "rege",     "lege",   "grege",
    "mon",      "droit",    "plus",    "oultre",  "tenir",     "servir", "vaincre",  "mourir", "ardent",
    "constant", "vigilant", "prudens", "audax",   "recte",     "perite", "sola",     "crux",   "lux",
    "pax",      "labor",    "omnia",   "vincit",  "amor",      "tout",   "pour",     "rien",   "ferme",
    "franc",    "aultre",   "naurai"};
const std::vector<const char*> kCommentWords = {
    "seigneurs", "barons",      "comtes",    "marquis",   "ducs",     "chevaliers",
    "écuyers",   "conseillers", "parlement", "maintenue", "noblesse", "extraction",
    "anoblis",   "lettres",     "croisade",  "ordre",     "malte",    "saint-esprit",
    "maréchal",  "amiral",      "capitaine", "échevin",   "capitoul", "secrétaire",
    "roi",       "branche",     "cadette",   "aînée",     "éteinte",  "alliances",
    "château",   "terre",       "fief",      "baronnie",  "vicomté",  "paroisse"};
const std::vector<const char*> kRegions = {"BZ", "NO", "IF", "PI", "FL", "CH", "LO", "AL", "BG", "AN",
                                           "PC", "LI", "AU", "GA", "LG", "PV", "DA", "SV", "NV", "BB"};
const std::vector<const char*> kCrests = {"un lion issant",    "une aigle",  "un cygne",
                                          "une tête de maure", "un dragon",  "une licorne issante",
                                          "un griffon",        "deux cornes"};
const std::vector<const char*> kSupporters = {"deux lions",    "deux aigles",   "deux griffons",
                                              "deux sauvages", "deux licornes", "deux anges",
                                              "deux lévriers", "deux sirènes"};

// Only ASCII a to z are raised, by the ASCII case offset of 32: "d'azur" becomes "D'azur". A
// leading multi-byte UTF-8 letter is left as it is.
std::string capitalised(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') {
        s[0] = static_cast<char>(s[0] - 32);
    }
    return s;
}

// For example, agreed("accompagné", true, false) gives "accompagnée".
std::string agreed(const std::string& adjective, bool feminine, bool plural) {
    return adjective + (feminine ? "e" : "") + (plural ? "s" : "");
}

// Twelve percent of shields are partitioned and eight percent patterned; the rest are a plain
// field. `something` records whether the shield already holds a division, partition or piece. When
// it does not, a main charge is always added, so no blazon is a bare field.
std::string blazon(Random& r) {
    const auto& field = kTinctures[r.skewed(kTinctures.size())];
    // The loop redraws until the tincture differs by name from `not_`. Since it draws from seven
    // and excludes at most one, it ends.
    auto other = [&](const char* not_) {
        for (;;) {
            const auto& t = kTinctures[r.below(7)];
            if (std::string(t.first) != not_) {
                return t;
            }
        }
    };
    std::string out;
    const std::size_t kind = r.below(100);
    if (kind < 12) {
        const auto& second = other(field.first);
        out = std::string(kPartitions[r.below(kPartitions.size())]) + " " + field.second + " et " +
              second.second;
    } else if (kind < 20) {
        const auto& second = other(field.first);
        out = std::string(kPatterns[r.below(kPatterns.size())]) + " " + field.second + " et " +
              second.second + " de six pièces";
    } else {
        out = capitalised(field.second);
    }
    // `current` tracks the last tincture laid: the ordinary differs from the field, and the
    // charges accompanying it differ from the ordinary.
    const char* current = field.first;
    bool something = kind < 20;
    if (r.chance(45)) {
        const auto& [ordinary, feminine] = kOrdinaries[r.skewed(kOrdinaries.size())];
        const auto& t = other(current);
        // For example ", au chevron d'or" after "D'azur".
        out += std::string(feminine ? ", à la " : ", au ") + ordinary + " " + t.second;
        current = t.first;
        something = true;
        if (r.chance(40)) {
            const Charge& c = kCharges[r.skewed(kCharges.size())];
            const auto& ct = other(current);
            // The participle agrees with the ordinary, not the charges, giving for example
            // "D'azur, au chevron d'or, accompagné de trois roses de gueules".
            out += std::string(", ") + agreed("accompagné", feminine, false) + " de " +
                   kCounts[r.below(kCounts.size())] + " " + c.plural + " " + ct.second;
        }
    }
    if (!something || r.chance(55)) {
        const Charge& c = kCharges[r.skewed(kCharges.size())];
        // The main charge is compared with the field only, so it may share the ordinary's
        // tincture.
        const auto& t = other(field.first);
        if (r.chance(50)) {
            out += std::string(c.feminine ? " à la " : " au ") + c.singular + " " + t.second;
            if (r.chance(30)) {
                // The attribute agrees in gender with the single charge, never in number, and
                // takes a tincture other than the charge's.
                out += std::string(", ") +
                       agreed(kAttributes[r.below(kAttributes.size())], c.feminine, false) + " " +
                       other(t.first).second;
            }
        } else {
            out += std::string(" à ") + kCounts[r.below(kCounts.size())] + " " + c.plural + " " + t.second;
        }
    }
    return out;
}

// The caller asks for two or three syllables, and skewed draws favour the first syllables of the
// list.
std::string word(Random& r, std::size_t syllables) {
    std::string w;
    for (std::size_t i = 0; i < syllables; ++i) {
        w += kSyllables[r.skewed(kSyllables.size())];
    }
    return w;
}

// Columns match termes.tsv: each term, then its two flags. Forms of one word are joined by "|".
void writeDictionary(std::ofstream& terms) {
    terms << "terme\tpremier_niveau\tliste\n";
    for (const auto& t : kTinctures) {
        terms << t.first << "\t0\t1\n";
    }
    terms << "au naturel\t1\t1\n";
    for (const auto& c : kCharges) {
        terms << c.singular << "|" << c.plural << "\t1\t1\n";
    }
    for (const auto& [o, f] : kOrdinaries) {
        // Ordinaries get a plural with "s", except croix, which gives "croix|croix".
        terms << o << "|" << o << (std::string(o) == "croix" ? "" : "s") << "\t1\t1\n";
    }
    for (const auto* p : kPartitions) {
        std::string s(p);
        // Adding 32 to the first byte lowers only an ASCII capital. "Écartelé" begins with a
        // multi-byte UTF-8 letter, so it is spelt out; the same holds for "Échiqueté" below.
        s = (s == "Écartelé" ? std::string("écartelé")
                             : std::string(1, static_cast<char>(s[0] + 32)) + s.substr(1));
        terms << s << "\t1\t1\n";
    }
    for (const auto* p : kPatterns) {
        std::string s(p);
        s = (s == "Échiqueté" ? std::string("échiqueté")
                              : std::string(1, static_cast<char>(s[0] + 32)) + s.substr(1));
        terms << s << "\t1\t1\n";
    }
    // Words that blazons, crests and supporters produce beyond the vocabularies above. "pièce"
    // comes from "de six pièces", and "issant" from the crests.
    terms << "accompagné|accompagnée\t0\t0\npièce|pièces\t0\t0\nissant|issante\t0\t0\ncorne|cornes\t1\t1\n"
             "sauvage|sauvages\t1\t1\nange|anges\t1\t1\nlévrier|lévriers\t1\t1\n";
    for (const auto* a : kAttributes) {
        // Four forms per attribute: for example "armé|armée|armés|armées".
        terms << a << "|" << a << "e|" << a << "s|" << a << "es\t0\t0\n";
    }
}

} // namespace

// The folder is created if absent. Each table is opened in binary mode, so "\n" stays a bare LF on
// every platform. `error` is set when the folder cannot be made or when familles.tsv reports a
// failed write.
bool WriteSyntheticSource(std::size_t families, const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = folder.string() + " : " + ec.message();
        return false;
    }
    const auto open = [&](const char* name) { return std::ofstream(folder / name, std::ios::binary); };
    {
        auto armorials = open("armoriaux.tsv");
        armorials << "code\ttitre\tauteur\tcomplement\treference\tvolumes\n";
        // Writes the armorials SA to SL. Those with a % 3 == 0 (SA, SD, SG, SJ) get three volumes,
        // and authors cycle through five letters.
        for (int a = 0; a < 12; ++a) {
            armorials << "S" << static_cast<char>('A' + a) << "\tArmorial synthétique " << a + 1
                      << "\tAuteur " << static_cast<char>('A' + a % 5) << "\t\tArmorial synthétique " << a + 1
                      << ", édition de test\t" << (a % 3 == 0 ? "Tome I|Tome II|Tome III" : "") << "\n";
        }
    }
    {
        auto terms = open("termes.tsv");
        writeDictionary(terms);
    }
    // Declares each number word that kCounts uses, deux to neuf, without huit, which kCounts never
    // emits.
    open("nombres.tsv") << "valeur\tmot\n2\tdeux\n3\ttrois\n4\tquatre\n5\tcinq\n6\tsix\n7\tsept\n9\tneuf\n";
    open("classes.tsv") << "classe\tmots\noiseaux\taigle|merlette|alérion|cygne|coq|pélican\n"
                           "fauves\tlion|léopard\nanimaux fabuleux\tgriffon|dragon|licorne|sirène\n"
                           "astres\tétoile|molette|croissant\n";
    {
        auto places = open("lieux.tsv");
        places << "type\tcode\tnom\tpays\nPY\tFR\tFrance\t\nPY\tBL\tBelgique\t\nPY\tES\tEspagne\t\n";
        for (std::size_t i = 0; i < kRegions.size(); ++i) {
            // Region 4 (FL) lies in France and Belgium, 18 (NV) in France and Spain, 19 (BB) in
            // Belgium alone, and all others in France.
            places << "RG\t" << kRegions[i] << "\tRégion " << i + 1 << "\t"
                   << (i == 4    ? "France|Belgique"
                       : i == 18 ? "France|Espagne"
                       : i == 19 ? "Belgique"
                                 : "France")
                   << "\n";
        }
    }
    open("abreviations.tsv")
        << "abreviation\texpansion\n#a\td'argent\n#g\tde gueules\n#z\td'azur\n#o\td'or\n";
    auto out = open("familles.tsv");
    out << "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\n";
    // The fixed seed makes the output depend only on the family count, which the byte-digest test
    // relies on.
    Random r(20240611);
    std::string line;
    for (std::size_t f = 0; f < families; ++f) {
        // Armorials are drawn skewed, so SA gets the most families. Only armorials with volumes
        // take a letter A to C, matching their three tomes; the rest use "0".
        const std::size_t a = r.skewed(12);
        line = "S";
        line += static_cast<char>('A' + a);
        line += '\t';
        line += a % 3 == 0 ? static_cast<char>('A' + r.below(3)) : '0';
        line += '\t';
        // Names have two or three syllables, and one in five also gets a " de " particle of two
        // syllables.
        line += capitalised(word(r, 2 + r.below(2)));
        if (r.chance(20)) {
            line += " de " + capitalised(word(r, 2));
        }
        line += '\t' + blazon(r) + '\t';
        if (r.chance(20)) {
            line += kCrests[r.skewed(kCrests.size())];
        }
        line += '\t';
        if (r.chance(15)) {
            line += kSupporters[r.skewed(kSupporters.size())];
        }
        line += '\t';
        if (r.chance(40)) {
            const std::size_t n = 2 + r.below(3);
            for (std::size_t i = 0; i < n; ++i) {
                line += (i ? " " : "") + std::string(kMottoWords[r.skewed(kMottoWords.size())]);
            }
        }
        line += '\t';
        // The optional second region is drawn uniformly and may equal the first.
        line += kRegions[r.skewed(kRegions.size())];
        if (r.chance(15)) {
            line += std::string(" ") + kRegions[r.below(kRegions.size())];
        }
        line += '\t';
        // The comment is drawn in the shape "Seigneurs de Montval, noblesse.", built from two
        // comment words and a generated name.
        if (r.chance(30)) {
            line += capitalised(kCommentWords[r.below(kCommentWords.size())]) + " de " +
                    capitalised(word(r, 2)) + ", " + kCommentWords[r.below(kCommentWords.size())] + ".";
        }
        line += '\n';
        out << line;
    }
    // Flushing first makes any pending write error show in the stream state checked next.
    out.flush();
    if (!out) {
        error = (folder / "familles.tsv").string() + " : écriture impossible";
        return false;
    }
    return true;
}

} // namespace sqrsynth
