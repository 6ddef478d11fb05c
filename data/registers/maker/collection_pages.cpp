/*
 * Builds the static HTML pages of the sample collection. These are the pages a viewer can reach
 * through the names, classes and communities views, the per-letter pages of the names base, and
 * the list of armorials. ReachablePages drives the register index views through their choices. For
 * each distinct URL it records a title and the positions of the matching drawings. PageHtml
 * renders one such page from both the index and the collection, so the index's drawings must be in
 * the same order as the collection's entries. Windows-1252 texts are converted to UTF-8 and
 * escaped before they enter a page, and pages go into ServerFiles under their server paths.
 */
#include "collection_pages.h"

#include "common/cp1252.h"
#include "registers/index/classes_view.h"
#include "registers/index/collation.h"
#include "registers/index/communities_view.h"
#include "registers/index/names_view.h"
#include "registers/index/register_urls.h"
#include "tools/sqr-build/tsv_table.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace register_samples {
namespace {

using registers::kRegisterFolder;

// Converts first and then escapes, so escaping works on UTF-8 bytes. Multibyte sequences pass
// through unchanged because none of their bytes equals one of the four escaped characters.
std::string html(const std::string& cp1252) {
    std::string out;
    for (char c : common::Cp1252ToUtf8(cp1252)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

const char* kStyle =
    "body{font-family:'DejaVu Serif',serif;background:#fbf8f0;color:#222;margin:12px}"
    "h1{font-size:18px;color:#002060;margin:4px 0}p.sous-titre{color:#555;margin:2px 0 10px}"
    "table{border-collapse:collapse}td{border-bottom:1px solid #d8d0c0;padding:6px;vertical-align:middle}"
    "td.armes{text-align:center;width:210px}p.blason{font-style:italic;margin:3px 0}"
    "span.registre{color:#555;font-size:90%}a{color:#002060}";

// The title must already be escaped UTF-8. The body is left open for the caller to fill and close.
std::string head(const std::string& titleHtml) {
    return "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + titleHtml +
           "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
}

// How many folders below kRegisterFolder a page lies.
std::string upToCollection(const std::string& path) {
    // Counts the slashes after the kRegisterFolder prefix and emits one ../ for each. For example,
    // a rest of a/b/page.html gives ../../. The path must start with kRegisterFolder.
    const std::string rest = path.substr(std::string(kRegisterFolder).size());
    std::string up;
    for (char c : rest) {
        if (c == '/') {
            up += "../";
        }
    }
    return up;
}

// Walks every reachable combination of choices of a chained view, calling
// visit(view) once per combination (lists below a choice on each entry).
template <typename View, typename Level, typename Visit>
void walkChoices(const View& view, int level, int levels, Visit&& visit) {
    // All levels are decided, so the view now stands for one combination.
    if (level == levels) {
        visit(view);
        return;
    }
    const auto& list = view.list(static_cast<Level>(level));
    // A disabled list offers no choice, so the walk moves to the next level without branching.
    if (!list.enabled()) {
        walkChoices<View, Level>(view, level + 1, levels, visit);
        return;
    }
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        // Each branch works on its own copy, so a choice made down one branch does not leak into
        // its siblings.
        View next = view;
        next.choose(static_cast<Level>(level), static_cast<int>(i));
        walkChoices<View, Level>(next, level + 1, levels, visit);
    }
}

// Keeps the entries that have a value at every level, where that value equals the current choice
// of each enabled list. Disabled levels accept any value but still need one. The loop stops at the
// first level where this fails. An entry whose field gives null at level 0 is therefore dropped,
// for example one without a community.
template <typename View, typename Level, typename Field>
std::vector<std::uint32_t> matching(const Collection& c, const View& view, int levels, Field&& field) {
    std::vector<std::uint32_t> drawings;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        bool all = true;
        bool any = false;
        for (int l = 0; l < levels && all; ++l) {
            const auto& list = view.list(static_cast<Level>(l));
            const std::string* value = field(c.entries[i], l);
            any = any || value;
            all = value && (!list.enabled() || *value == list.current());
        }
        if (all && any) {
            drawings.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return drawings;
}

// Joins the current entries of the enabled levels with a separator between them, skipping disabled
// levels. For example, enabled first and third levels give the first choice, the separator, then
// the third.
template <typename View, typename Level> std::string choicesTitle(const View& view, int levels) {
    std::string title;
    for (int l = 0; l < levels; ++l) {
        const auto& list = view.list(static_cast<Level>(l));
        if (list.enabled()) {
            title += (title.empty() ? "" : " \x97 ") + list.current();
        }
    }
    return title;
}

} // namespace

// Pages are deduplicated by path: the first page added for a URL is kept, and later ones with the
// same URL are dropped.
std::vector<CollectionPage> ReachablePages(const Collection& c, const registers::RegisterIndex& index) {
    std::vector<CollectionPage> pages;
    std::set<std::string> seen;
    const auto add = [&](CollectionPage page) {
        if (seen.insert(page.path).second) {
            pages.push_back(std::move(page));
        }
    };
    // Names: every region and register choice, every page of its list.
    registers::NamesView names(index);
    for (std::size_t r = 0; r < names.regionList().size(); ++r) {
        names.chooseRegion(static_cast<int>(r));
        for (std::size_t g = 0; g < names.registerList().size(); ++g) {
            names.chooseRegister(static_cast<int>(g));
            // With g at 0, the title takes the region's name instead of an entry of the register
            // list.
            const std::string what = g == 0 ? names.regionList()[r] : names.registerList()[g];
            const std::size_t count = names.nameCount();
            // Thirty names per page, rounded up, with at least one page even for no names. For
            // example, 61 names give 3 pages, the last holding one name.
            const int pageCount = static_cast<int>(std::max<std::size_t>(1, (count + 29) / 30));
            for (int p = 1; p <= pageCount; ++p) {
                CollectionPage page;
                page.path = registers::NamesPageUrl(names.path(), p);
                page.title = what + " \x97 page " + std::to_string(p) + " sur " + std::to_string(pageCount);
                // Page p holds names (p-1)*30 to p*30-1, cut at count.
                for (std::size_t i = (p - 1) * 30u; i < count && i < p * 30u; ++i) {
                    page.drawings.push_back(names.names()[i]);
                }
                add(std::move(page));
            }
        }
    }
    // Classes and communities: every chain of choices.
    walkChoices<registers::ClassesView, registers::ClassLevel>(
        registers::ClassesView(index), 0, registers::kClassLevels, [&](const registers::ClassesView& view) {
            // For classes the field never returns null, so every entry has a value at each level.
            // Entries are kept when their row agrees with every enabled choice.
            add({view.pageUrl(),
                 choicesTitle<registers::ClassesView, registers::ClassLevel>(view, registers::kClassLevels),
                 matching<registers::ClassesView, registers::ClassLevel>(
                     c, view, registers::kClassLevels,
                     [](const Entry& e, int l) -> const std::string* { return &e.classRow[l]; })});
        });
    // Communities have three levels, community, heading and city, read from the entry's optional
    // community.
    walkChoices<registers::CommunitiesView, registers::CommunityLevel>(
        registers::CommunitiesView(index), 0, 3, [&](const registers::CommunitiesView& view) {
            add({view.pageUrl(), choicesTitle<registers::CommunitiesView, registers::CommunityLevel>(view, 3),
                 matching<registers::CommunitiesView, registers::CommunityLevel>(
                     c, view, 3, [](const Entry& e, int l) -> const std::string* {
                         if (!e.community) {
                             return nullptr;
                         }
                         return l == 0   ? &e.community->community
                                : l == 1 ? &e.community->heading
                                         : &e.community->city;
                     })});
        });
    return pages;
}

// Each value in page.drawings is a position used in both index.drawings and c.entries.
std::string PageHtml(const Collection& c, const registers::RegisterIndex& index, const CollectionPage& page) {
    const std::string up = upToCollection(page.path);
    std::string out = head("Armorial g\xC3\xA9n\xC3\xA9ral de France \xE2\x80\x94 " + html(page.title));
    out += "<h1>REGISTRES A. G. FRANCE</h1>\n<p class=\"sous-titre\">" + html(page.title) + "</p>\n";
    if (page.drawings.empty()) {
        out += "<p>Aucun nom pour ce choix.</p>\n";
    } else {
        out += "<table>\n";
        for (const std::uint32_t d : page.drawings) {
            const registers::Drawing& drawing = index.drawings[d];
            const Entry& e = c.entries[d];
            // Images lie in a folder named by the first three key characters. The thumbnail in
            // jpgmod links to the picture in jpgorig, both reached from the page through up.
            const std::string rest = drawing.key.substr(0, 3) + "/" + drawing.key + ".jpg";
            // When registerOfKey gives null, the register name is left empty.
            const registers::Register* reg = index.registerOfKey(drawing.key);
            out += "<tr><td class=\"armes\"><a href=\"" + up + "jpgorig/" + rest + "\"><img src=\"" + up +
                   "jpgmod/" + rest + "\" alt=\"Armes " + html(drawing.name) + "\"></a></td><td><b>" +
                   html(drawing.name) + "</b>";
            if (!drawing.complement.empty()) {
                out += ", " + html(drawing.complement);
            }
            out += "<br><span class=\"registre\">" + html(reg ? reg->name : std::string()) +
                   "</span><p class=\"blason\">" + html(e.blazon) + "</p></td></tr>\n";
        }
        out += "</table>\n";
    }
    return out + "</body>\n</html>\n";
}

// Writes one page per letter from a to z, including letters with no names. Names are grouped by
// the first character of their collation key, and only a to z is kept. Within a letter,
// CollationLess sorts the names, and stable_sort keeps collection order for names that collate
// equal.
void AddNamesBasePages(const Collection& c, ServerFiles& files) {
    // Family names by folded initial, each with its entries.
    std::map<char, std::vector<std::size_t>> byLetter;
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        const std::string key = registers::CollationKey(c.entries[i].drawing.name);
        if (!key.empty() && key[0] >= 'a' && key[0] <= 'z') {
            byLetter[key[0]].push_back(i);
        }
    }
    // Letter l gives am_l_la.html, for example am_b_ba.html.
    const auto pageName = [](char l) { return std::string("am_") + l + "_" + l + "a.html"; };
    std::string bar = "<p class=\"lettres\">";
    // The letter bar links only the letters that have names.
    for (const auto& [letter, entries] : byLetter) {
        bar += "<a href=\"" + pageName(letter) + "\">" + static_cast<char>(letter - 'a' + 'A') + "</a> ";
    }
    bar += "</p>\n";
    // The first position of every register in aN3, to find a name's page in its register.
    std::map<std::string, std::size_t> firstOfRegister;
    // emplace keeps the first position seen for each register code, and the collection is sorted
    // register by register.
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        firstOfRegister.emplace(std::string(c.entries[i].drawing.registerCode()), i);
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        auto it = byLetter.find(letter);
        std::vector<std::size_t> entries = it == byLetter.end() ? std::vector<std::size_t>() : it->second;
        std::stable_sort(entries.begin(), entries.end(), [&](std::size_t a, std::size_t b) {
            return registers::CollationLess(c.entries[a].drawing.name, c.entries[b].drawing.name);
        });
        const std::string upper(1, static_cast<char>(letter - 'a' + 'A'));
        std::string out = head("Base des noms \xE2\x80\x94 " + upper);
        out += "<h1>BASE DES NOMS \xE2\x80\x94 " + upper + "</h1>\n" + bar;
        if (entries.empty()) {
            out += "<p>Aucun nom sous cette lettre.</p>\n";
        } else {
            out += "<table>\n";
            for (std::size_t i : entries) {
                const Entry& e = c.entries[i];
                const std::string code(e.drawing.registerCode());
                // The page of the name in its register's list is its offset from the register's
                // first entry divided by kNamesPerPage, plus 1. For example, an offset of 45 with
                // 30 names per page gives page 2.
                const std::size_t page = (i - firstOfRegister[code]) / registers::kNamesPerPage + 1;
                // The register page URL is made relative to kRegisterFolder and then reached from
                // this page through ../../dravosk/.
                const std::string link =
                    "../../dravosk/" +
                    registers::NamesPageUrl(registers::RegisterNamesPath(code), static_cast<int>(page))
                        .substr(std::string(kRegisterFolder).size());
                // The code is one ReadCollection accepted for every entry, so the register number
                // falls within c.registers.
                const registers::Register& reg =
                    c.registers[registers::RegisterIndex::RegisterNumber(code) - 1];
                out += "<tr><td><a href=\"" + link + "\"><b>" + html(e.drawing.name) + "</b></a>";
                if (!e.drawing.complement.empty()) {
                    out += ", " + html(e.drawing.complement);
                }
                out += "</td><td><span class=\"registre\">" + html(reg.name) +
                       "</span></td><td><p class=\"blason\">" + html(e.blazon) + "</p></td></tr>\n";
            }
            out += "</table>\n";
        }
        out += "</body>\n</html>\n";
        files["integral/lasu/ams/" + pageName(letter)] = out;
    }
}

// Columns are found by header name, so their order in the file does not matter. Fails with the
// reason in error when the file is unreadable, does not parse or lacks a column.
bool AddArmorialsPage(const std::filesystem::path& armoriauxTsv, ServerFiles& files, std::string& error) {
    std::ifstream in(armoriauxTsv, std::ios::binary);
    if (!in) {
        error = armoriauxTsv.string() + " : fichier illisible";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto table = sqrbuild::ParseTsv(text.str(), armoriauxTsv.filename().string(), error);
    if (!table) {
        return false;
    }
    const int title = table->column("titre"), author = table->column("auteur"),
              complement = table->column("complement"), reference = table->column("reference"),
              volumes = table->column("volumes");
    if (title < 0 || author < 0 || complement < 0 || reference < 0 || volumes < 0) {
        error =
            armoriauxTsv.string() + " : colonnes attendues : titre, auteur, complement, reference, volumes";
        return false;
    }
    std::string out = head("Liste des armoriaux");
    out += "<h1>LISTE DES ARMORIAUX</h1>\n<p class=\"sous-titre\">Les armoriaux d\xC3\xA9pouill\xC3\xA9s "
           "dans la base "
           "de recherche, avec leurs volumes.</p>\n<table>\n";
    for (const auto& row : table->rows) {
        out += "<tr><td><b>" + html(row[title]) + "</b>";
        if (!row[complement].empty()) {
            out += " \xE2\x80\x94 " + html(row[complement]);
        }
        out +=
            "<br><span class=\"registre\">" + html(row[author]) + "</span></td><td>" + html(row[reference]);
        if (!row[volumes].empty()) {
            std::string v = row[volumes];
            // Volumes are separated by '|' in the source and shown separated by commas.
            std::replace(v.begin(), v.end(), '|', ',');
            out += "<br>Volumes : " + html(v);
        }
        out += "</td></tr>\n";
    }
    // The page is stored only after every row is written, so files is left untouched on any
    // failure.
    files[kArmorialsPage] = out + "</table>\n</body>\n</html>\n";
    return true;
}

} // namespace register_samples
