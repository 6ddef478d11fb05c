#include "langtable_commands.h"

#include <gtest/gtest.h>

#include <sstream>

using common::LangTableId;

namespace {

// Complete tables in which a few entries are left to translate.
struct Fixture {
    // Raw bytes of the three tables, returned as views by operator().
    std::string editor, viewer, search;

    // Line i is "F<i>" followed by seven separated cells "T<i>.1" to "T<i>.7", making eight cells;
    // every line with i % 7 == 3 becomes a spare of eight empty cells; each line ends with "\r\n".
    static std::string table(int entries, const std::vector<std::pair<int, std::string>>& special) {
        std::string out;
        for (int i = 0; i < entries; ++i) {
            std::string line = "F" + std::to_string(i);
            for (int c = 1; c < 8; ++c) {
                line += "\xA4"
                        "T" +
                        std::to_string(i) + "." + std::to_string(c);
            }
            if (i % 7 == 3) {
                line = "\xA4\xA4\xA4\xA4\xA4\xA4\xA4"; // a spare line
            }
            // A special entry replaces the whole line, including a spare; if an index is listed
            // twice, the later text wins.
            for (const auto& [n, text] : special) {
                if (n == i) {
                    line = text;
                }
            }
            out += line + "\r\n";
        }
        return out;
    }

    std::string_view operator()(LangTableId id) const {
        // Any identifier other than Editor and Viewer gets the search table.
        return id == LangTableId::Editor ? editor : id == LangTableId::Viewer ? viewer : search;
    }
};

struct Outcome {
    int code;
    std::string out, err;
};

Outcome run(const std::vector<std::string>& args, const Fixture& tables) {
    std::ostringstream out, err;
    // The lambda holds tables by reference, so the fixture must outlive the call.
    const int code = langtable::Run(args, out, err, [&](LangTableId id) { return tables(id); });
    return {code, out.str(), err.str()};
}

Fixture complete() {
    return {Fixture::table(900, {}),
            Fixture::table(35, {{1, "Fichier\xA4"
                                    "File\xA4\xA4\xA4\xA4\xA4\xA4"}}),
            Fixture::table(301, {})};
}

} // namespace

TEST(Langtable, DumpPrintsEveryEntryInUtf8) {
    Fixture tables = complete();
    tables.viewer = Fixture::table(35, {{2, "\xC9"
                                            "dition\xA4"
                                            "Edit\xA4"
                                            "Modifica\xA4"
                                            "Bearbeiten\xA4"
                                            "Edici\xF3n\xA4"
                                            "Bewerken\xA4"
                                            "Edi\xE7\xE3o\xA4"
                                            "Edi\xE7\xE3o"}});
    const Outcome french = run({"dump", "viewer"}, tables);
    EXPECT_EQ(french.code, 0);
    // rfind with position 0 matches only at the start, so this checks a prefix of the output.
    EXPECT_EQ(french.out.rfind("0\tF0\n1\tF1\n2\t\u00c9dition\n", 0), 0u);
    EXPECT_EQ(std::count(french.out.begin(), french.out.end(), '\n'), 35);
    const Outcome spanish = run({"dump", "viewer", "--lang", "4"}, tables);
    EXPECT_EQ(spanish.code, 0);
    EXPECT_NE(spanish.out.find("\n2\tEdici\u00f3n\n"), std::string::npos);
    EXPECT_NE(spanish.out.find("\n3\t\n"), std::string::npos); // spare entries print empty
}

TEST(Langtable, UsageErrors) {
    const Fixture tables = complete();
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"dump"},
                                               {"dump", "other"},
                                               {"dump", "editor", "--lang"},
                                               {"dump", "editor", "--lang", "8"},
                                               {"dump", "editor", "--lang", "x"},
                                               {"check", "editor"},
                                               {"translate"}}) {
        // Each shape must give 2: a lone "--lang" makes three arguments, "8" is out of range, "x"
        // is not a number, and "check" accepts no further argument.
        EXPECT_EQ(run(args, tables).code, 2) << (args.empty() ? "" : args[0]);
    }
}

TEST(Langtable, CheckListsEntriesLeftToTranslate) {
    const Fixture tables = complete();
    const Outcome outcome = run({"check"}, tables);
    EXPECT_EQ(outcome.code, 1);
    // Only the viewer line is reported; spare lines pass because their French cell is empty.
    EXPECT_EQ(outcome.out, "viewer 1 : à traduire en it de es nl pt br (« Fichier »)\n");

    Fixture fixed = tables;
    fixed.viewer = Fixture::table(35, {});
    const Outcome clean = run({"check"}, fixed);
    EXPECT_EQ(clean.code, 0) << clean.out;
    EXPECT_EQ(clean.out, "");
}

TEST(Langtable, CheckReportsMissingOrWrongSizedTables) {
    Fixture tables = complete();
    tables.search.clear();
    tables.editor = Fixture::table(899, {{5, "a\xA4"
                                             "b"}});
    const Outcome outcome = run({"check"}, tables);
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.out.find("editor : 899 entrées au lieu de 900\n"), std::string::npos);
    EXPECT_NE(outcome.out.find("editor 5 : la ligne n'a pas huit cellules\n"), std::string::npos);
    EXPECT_NE(outcome.out.find("search : 0 entrées au lieu de 301 (table absente)\n"), std::string::npos);
    EXPECT_EQ(run({"dump", "search"}, tables).code, 1);
}
