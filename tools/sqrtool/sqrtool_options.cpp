/*
 * Turns sqrtool's arguments into an Options record, then into search criteria ticked the way the
 * interactive assistant would tick them. ParseOptions checks only the shape of the command line
 * and which options may be combined. MakeCriteria needs the loaded database, because it checks
 * class names, armorial codes and place codes against it. Criterion texts leave ParseOptions in
 * Windows-1252, so MakeCriteria compares them directly with the database's codes and converts back
 * to UTF-8 only for error messages.
 */
#include "tools/sqrtool/sqrtool_options.h"

#include "common/cp1252.h"
#include "common/text_fields.h"
#include "search/query/validation.h"

#include <map>

namespace sqrtool {
namespace {

// Splits on commas and drops empty pieces, so "AA,,BB," gives {"AA","BB"} and "," gives an empty
// list.
std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> out;
    for (auto& piece : common::SplitFields(text, ',')) {
        if (!piece.empty()) {
            out.push_back(std::move(piece));
        }
    }
    return out;
}

} // namespace

std::string Usage() {
    return "usage : sqrtool [--server URL] [--user NOM] [--password MOT|-] [critères] | --text N\n"
           "critères : --blazon TEXTE --groups CLASSES --crest TEXTE --supporters TEXTE --motto TEXTE\n"
           "           --name TEXTE --comment TEXTE --exclude TEXTE --exclude-groups CLASSES --strict\n"
           "           --ignore-tinctures --armorials CODE,... --places CODE,... --simple TEXTE\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Each free-text option is mapped to the field it fills. If an option is repeated, its last
    // value wins.
    std::map<std::string, std::optional<std::string>*> texts = {
        {"--blazon", &o.blazon},         {"--groups", &o.groups},   {"--crest", &o.crest},
        {"--supporters", &o.supporters}, {"--motto", &o.motto},     {"--name", &o.name},
        {"--comment", &o.comment},       {"--exclude", &o.exclude}, {"--exclude-groups", &o.excludeGroups},
        {"--simple", &o.simple}};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --strict and --ignore-tinctures are the only flags without a value. Every other argument
        // consumes the next one, so a final option with no value, known or not, fails with the
        // "inconnue ou sans valeur" message.
        if (a == "--strict") {
            o.strict = true;
            continue;
        }
        if (a == "--ignore-tinctures") {
            o.ignoreTinctures = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "option inconnue ou sans valeur : " + a;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        // Every value, including the server URL and the password, must convert to Windows-1252 or
        // the whole command line is refused. The server, user and password are still stored in
        // their UTF-8 form.
        const auto cp = common::Utf8ToCp1252(value);
        if (!cp) {
            error = "texte hors de Windows-1252 : " + value;
            return std::nullopt;
        }
        if (const auto it = texts.find(a); it != texts.end()) {
            *it->second = *cp;
        } else if (a == "--server") {
            o.server = value;
        } else if (a == "--user") {
            o.user = value;
        } else if (a == "--password") {
            // "--password -" leaves the password empty here; Run reads it from standard input
            // later.
            o.passwordFromStdin = value == "-";
            o.password = o.passwordFromStdin ? std::string() : value;
        } else if (a == "--armorials") {
            o.armorials = commaList(*cp);
        } else if (a == "--places") {
            o.places = commaList(*cp);
        } else if (a == "--text") {
            try {
                size_t used = 0;
                // The whole value must be a non-negative number. "3x" stops with used at 1, and
                // "-1" is negative; both, like an out-of-range stol, end with the invalid family
                // number message.
                o.textOf = std::stol(value, &used);
                if (used != value.size() || *o.textOf < 0) {
                    throw std::invalid_argument(value);
                }
            } catch (const std::exception&) {
                error = "numéro de famille invalide : " + value;
                return std::nullopt;
            }
        } else {
            error = "option inconnue : " + a;
            return std::nullopt;
        }
    }
    // --text and --simple are not counted as criteria. --text may be combined with anything, and
    // Run then prints the text and ignores the rest.
    const bool criteria = o.blazon || o.groups || o.crest || o.supporters || o.motto || o.name || o.comment ||
                          o.exclude || o.excludeGroups || o.armorials || o.places || o.strict ||
                          o.ignoreTinctures;
    if (o.simple && criteria) {
        error = "--simple ne se combine avec aucun autre critère";
        return std::nullopt;
    }
    if (o.strict && (o.exclude || o.excludeGroups)) {
        error = "la recherche stricte exclut les mots à exclure (--exclude)";
        return std::nullopt;
    }
    if (!o.textOf && !o.simple && !criteria) {
        error = "aucun critère";
        return std::nullopt;
    }
    return o;
}

std::optional<search::SearchCriteria> MakeCriteria(const Options& o, const search::ArmorialDb& db,
                                                   std::string& error) {
    // --simple stands alone, as ParseOptions has already enforced, so its text goes straight to
    // the simple criteria and every other field is left out.
    if (o.simple) {
        return search::SearchCriteria::Simple(db, *o.simple);
    }
    search::SearchCriteria c = search::SearchCriteria::Initial(db);
    c.blazonOn = o.blazon.has_value();
    c.blazonText = o.blazon.value_or("");
    c.strict = o.strict;
    c.ignoreTinctures = o.ignoreTinctures;
    // A text criterion is on exactly when its option was given, even with an empty value.
    const auto word = [](const std::optional<std::string>& text, bool& on, std::string& memo) {
        on = text.has_value();
        memo = text.value_or("");
    };
    word(o.crest, c.crestOn, c.crestText);
    word(o.supporters, c.supportersOn, c.supportersText);
    word(o.motto, c.mottoOn, c.mottoText);
    word(o.name, c.namesOn, c.namesText);
    word(o.comment, c.commentsOn, c.commentsText);
    word(o.exclude, c.excludedWordsOn, c.excludedWordsText);
    // Each class: "Tous les éléments", then "Ajouter".
    const auto classes = [&](const std::optional<std::string>& list, bool& on, std::string& memo,
                             std::vector<search::WordClass>& table) {
        // An absent option leaves the class criterion as Initial set it. A present option turns
        // the criterion on even when its list is empty. Each named class gets all its words
        // selected and is appended to the memo, in the order given. The first unknown name stops
        // with an error.
        if (!list) {
            return true;
        }
        on = true;
        for (const auto& name : commaList(*list)) {
            const search::WordClass* cls = search::FindClass(table, name);
            if (!cls) {
                error = "classe inconnue : " + common::Cp1252ToUtf8(name);
                return false;
            }
            const int number = cls->number;
            search::SelectAllClassWords(table, number, true);
            search::AddClassToMemo(memo, table, number);
        }
        return true;
    };
    if (!classes(o.groups, c.groupsOn, c.groupsText, c.includeClasses) ||
        !classes(o.excludeGroups, c.excludedGroupsOn, c.excludedGroupsText, c.excludeClasses)) {
        return std::nullopt;
    }
    if (o.armorials) {
        c.armorialsOn = true;
        // Every armorial starts as 'P', and each listed code switches its row to 'A'. c.armorials
        // is indexed by position in db.armorials, so the two must be in the same order. A code
        // found in several rows ticks them all.
        for (auto& row : c.armorials) {
            row.state.assign(1, 'P');
        }
        for (const auto& code : *o.armorials) {
            bool found = false;
            for (size_t i = 0; i < db.armorials.size(); ++i) {
                if (db.armorials[i].code == code) {
                    c.armorials[i].state.assign(1, 'A');
                    found = true;
                }
            }
            if (!found) {
                error = "armorial inconnu : " + common::Cp1252ToUtf8(code);
                return std::nullopt;
            }
        }
    }
    if (o.places) {
        c.placesOn = true;
        // The grid starts all off. Each code is looked up among both countries and regions and
        // ticks every match, so a code shared by a country and a region ticks both. A code that
        // matches neither is an error.
        c.grid.setAll(false);
        for (const auto& code : *o.places) {
            bool found = false;
            for (size_t i = 0; i < db.countries.size(); ++i) {
                if (db.countries[i].code == code) {
                    c.grid.setCountry(i, true);
                    found = true;
                }
            }
            for (size_t i = 0; i < db.regions.size(); ++i) {
                if (db.regions[i].code == code) {
                    c.grid.setRegion(i, true);
                    found = true;
                }
            }
            if (!found) {
                error = "pays ou région inconnu : " + common::Cp1252ToUtf8(code);
                return std::nullopt;
            }
        }
    }
    return c;
}

} // namespace sqrtool
