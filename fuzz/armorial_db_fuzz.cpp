// Every line parser of the armorial database: the input, cut at NUL bytes,
// becomes the server files in a fixed order; the load, the text store, the
// type-ahead, the lists and a few searches must never crash or read out of
// bounds.

#include "search/db/armorial_db_loader.h"
#include "search/engine/family_list_model.h"
#include "search/engine/search.h"

#include <cstddef>
#include <cstdint>
#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The order of these names fixes which NUL-separated piece feeds which file. Pieces after the
    // fifteenth are ignored, and files past the last piece are absent from the map.
    static const char* const kFiles[] = {"nSQR104", "nSQR107", "SQR102", "nSQR103",       "SQR105",
                                         "SQR106",  "SQR108",  "SQR109", "SQR110",        "nSQR111",
                                         "SQR112",  "nSQR114", "SQR115", "oBLcombl1.txt", "oBLcombl2.txt"};
    std::map<std::string, std::string> files;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (const char* name : kFiles) {
        // find gives npos once no NUL is left, which min turns into the input's end. For example,
        // "a\0b" gives nSQR104 "a" and nSQR107 "b", and no other file.
        const size_t end = std::min(input.find('\0', start), input.size());
        files[std::string(search::kBasesFolder) + name] = std::string(input.substr(start, end - start));
        if (end >= input.size()) {
            break;
        }
        start = end + 1;
    }
    // A name not in the map yields nullopt, so the loader's missing-file path runs as well.
    const auto load = search::LoadArmorialDb([&](const std::string& path) -> std::optional<std::string> {
        const auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    for (const auto& failure : load.failures) {
        (void)search::LoadFailureText(failure);
    }
    const auto& db = load.db;
    // Up to the first three families are fetched, plus one fixed number that may lie past the
    // count.
    for (search::FamilyNumber f = 0; f < 3 && f < db->familyCount(); ++f) {
        (void)db->FetchBlazonText(f);
    }
    (void)db->FetchBlazonText(12345);
    search::FamilyListModel list(*db);
    list.showComplete();
    list.nextPage();
    list.previousPage();
    list.enterName("ab");
    (void)list.details(0);
    (void)list.copyText(0);
    (void)search::PrefixLookup("mo", db->nameWordIndex, db->nameWords.words);
    search::SearchCriteria c = search::SearchCriteria::Initial(*db);
    // Fixed queries with brackets, parentheses and wildcards drive each enabled text parser over
    // whatever the input loaded.
    c.blazonText = "lion (aigle merlette) [fasce ondee] trois roses";
    c.mottoOn = c.namesOn = c.commentsOn = c.crestOn = c.placesOn = c.armorialsOn = true;
    c.mottoText = c.namesText = c.commentsText = "A* (B?C D)";
    c.crestText = "lion (aigle)";
    (void)search::ValidateAndSearch(*db, c);
    c = search::SearchCriteria::Initial(*db);
    c.blazonOn = false;
    c.excludedWordsOn = c.excludedGroupsOn = true;
    c.excludedWordsText = "or";
    // Every entry of every exclusion class is selected and the class is named in the groups text,
    // so group exclusion covers each class.
    for (auto& cls : c.excludeClasses) {
        for (auto& e : cls.entries) {
            e.selected = true;
        }
        c.excludedGroupsText += " <* " + cls.displayName() + " >";
    }
    (void)search::ValidateAndSearch(*db, c);
    return 0;
}
