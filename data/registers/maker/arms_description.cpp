/*
 * Reads the short semicolon-separated arms description into an ArmsDescription and gives the
 * French names of its parts. ParseArmsDescription cuts the text at each ";" and splits each clause
 * into whitespace-separated words. It reads the first clause as the field and every later clause
 * as an ordinary, charges or supporters, filling one shared ArmsDescription; the first unreadable
 * clause stops it, with that clause quoted in `error`. The word tables map to enum values by
 * position, and the name functions index parallel Windows-1252 arrays the same way, so each
 * table's order must follow its enum.
 */
#include "arms_description.h"

#include <array>
#include <sstream>
#include <vector>

namespace register_samples {
namespace {

constexpr std::array<const char*, 7> kTinctures = {"or",      "argent", "gueules", "azur",
                                                   "sinople", "sable",  "pourpre"};
constexpr std::array<const char*, 9> kFields = {"",       "parti", "coupe", "ecartele", "tranche",
                                                "taille", "pale",  "fasce", "bande"};
constexpr std::array<const char*, 9> kOrdinaries = {"fasce", "pal",     "bande", "barre",  "chevron",
                                                    "croix", "sautoir", "chef",  "bordure"};
constexpr std::array<const char*, 6> kCharges = {"etoile",  "besant", "croissant",
                                                 "losange", "macle",  "billette"};

// A linear, case-sensitive search for an exact match. It returns the index, or -1 when the word is
// absent.
template <std::size_t N> int find(const std::array<const char*, N>& names, const std::string& word) {
    for (std::size_t i = 0; i < N; ++i) {
        if (word == names[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Splits on any whitespace, so runs of spaces are ignored. A blank clause gives no words.
std::vector<std::string> words(std::string_view clause) {
    std::istringstream in{std::string(clause)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// `out` is written even when the word is unknown, so callers must check the result before using
// it.
bool tincture(const std::string& word, Tincture& out) {
    const int t = find(kTinctures, word);
    out = static_cast<Tincture>(t);
    return t >= 0;
}

bool count(const std::string& word, int& out) {
    // Only one or two digits are accepted, so "012", "-1" and "+3" are refused before stoi. The
    // range 1 to 12 matches CountWord's table and the charge layouts.
    if (word.empty() || word.size() > 2 || word.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    out = std::stoi(word);
    return out >= 1 && out <= 12;
}

bool parseField(const std::vector<std::string>& w, ArmsDescription& d) {
    if (w.size() == 1) {
        return tincture(w[0], d.first);
    }
    const int kind = find(kFields, w[0]);
    // Index 0 is Plain's empty slot, which no split word can match. A plain field only comes from
    // the one-word form above, so kind <= 0 refuses every other word.
    if (kind <= 0) {
        return false;
    }
    d.field = static_cast<FieldKind>(kind);
    const bool pieces =
        d.field == FieldKind::Pale || d.field == FieldKind::Fasce || d.field == FieldKind::Bande;
    // Striped fields take a piece count before the tinctures. "fasce 6 or azur" needs 4 words,
    // with the tinctures at indexes 2 and 3. "parti or azur" needs 3, with the tinctures at 1 and
    // 2. Fewer than two pieces are refused.
    const std::size_t at = pieces ? 2 : 1;
    if (w.size() != at + 2 || (pieces && !count(w[1], d.pieces)) || (pieces && d.pieces < 2)) {
        return false;
    }
    return tincture(w[at], d.first) && tincture(w[at + 1], d.second);
}

bool parseClause(const std::vector<std::string>& w, ArmsDescription& d) {
    // "supports T" is checked first because it is the only clause without a count or a part name.
    if (w.size() == 2 && w[0] == "supports") {
        Tincture t;
        if (!tincture(w[1], t)) {
            return false;
        }
        d.supporters = t;
        return true;
    }
    int n = 1;
    std::size_t at = 0;
    // An optional leading count, defaulting to 1, moves the part name to the second word.
    if (!w.empty() && count(w[0], n)) {
        at = 1;
    }
    if (w.size() != at + 2) {
        return false;
    }
    Tincture t;
    if (!tincture(w[at + 1], t)) {
        return false;
    }
    // A second ordinary clause is refused because the optional is already set. Its word is in
    // neither table, so it fails at the charges test below.
    if (const int o = find(kOrdinaries, w[at]); o >= 0 && !d.ordinary) {
        d.ordinary = Ordinary{static_cast<OrdinaryKind>(o), n, t};
        return true;
    }
    // Charges need an explicit count (at == 1): "3 etoile gueules" is read, "etoile gueules" is
    // refused. Only one charges clause is allowed.
    if (const int c = find(kCharges, w[at]); c >= 0 && at == 1 && !d.charges) {
        d.charges = Charges{static_cast<ChargeKind>(c), n, t};
        return true;
    }
    return false;
}

} // namespace

std::optional<ArmsDescription> ParseArmsDescription(std::string_view text, std::string& error) {
    ArmsDescription d;
    std::size_t start = 0;
    bool first = true;
    // `end` is the text size when no ";" remains, and the loop stops once start passes the size. A
    // trailing ";" therefore adds an empty clause, which is refused. For example, "parti or azur;
    // 3 etoile gueules" reads as one field clause and one charges clause.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::vector<std::string> w = words(text.substr(start, end - start));
        if (!(first ? parseField(w, d) : parseClause(w, d))) {
            error = "description illisible : \"" + std::string(text.substr(start, end - start)) + "\"";
            return std::nullopt;
        }
        first = false;
        start = end + 1;
    }
    return d;
}

std::string TinctureName(Tincture t) {
    return kTinctures[static_cast<int>(t)];
}

std::string OfTincture(Tincture t) {
    const std::string name = TinctureName(t);
    // The names beginning with a vowel (or, argent, azur) take the elided "d'"; the others take
    // "de ".
    return (name[0] == 'a' || name[0] == 'o' ? "d'" : "de ") + name;
}

std::string FieldName(FieldKind kind) {
    constexpr std::array<const char*, 9> names = {"Plain",
                                                  "Parti",
                                                  "Coup\xE9",
                                                  "\xC9"
                                                  "cartel\xE9",
                                                  "Tranch\xE9",
                                                  "Taill\xE9",
                                                  "Pal\xE9",
                                                  "Fasc\xE9",
                                                  "Band\xE9"};
    // The names are Windows-1252 bytes in FieldKind order, indexed by the enum value.
    return names[static_cast<int>(kind)];
}

std::string OrdinaryName(OrdinaryKind kind) {
    constexpr std::array<const char*, 9> names = {"Fasce", "Pal",     "Bande", "Barre",  "Chevron",
                                                  "Croix", "Sautoir", "Chef",  "Bordure"};
    return names[static_cast<int>(kind)];
}

std::string ChargeName(ChargeKind kind) {
    constexpr std::array<const char*, 6> names = {"\xC9toile", "Besant", "Croissant",
                                                  "Losange",   "Macle",  "Billette"};
    return names[static_cast<int>(kind)];
}

std::string CountWord(int count) {
    constexpr std::array<const char*, 13> words = {"Z\xE9ro", "Un",   "Deux", "Trois", "Quatre",
                                                   "Cinq",    "Six",  "Sept", "Huit",  "Neuf",
                                                   "Dix",     "Onze", "Douze"};
    // Counts outside the table, whether negative or above 12, fall back to digits.
    return count >= 0 && count <= 12 ? words[count] : std::to_string(count);
}

} // namespace register_samples
