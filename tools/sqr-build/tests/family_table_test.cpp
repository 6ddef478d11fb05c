// The compact families table against the general table reader it stands in
// for, the row counter against the line cutter, the name order against a
// plain sort of whole keys, and the refusal of a source beyond the format.

#include "common/swap_alphabet.h"
#include "common/testing/temp_folder.h"
#include "common/text_lines.h"
#include "search/db/blazon_texts.h"
#include "search/db/fixed_tables.h"
#include "tools/sqr-build/armorial_source.h"
#include "tools/sqr-build/family_table.h"
#include "tools/sqr-build/tests/fixture_source.h"
#include "tools/sqr-build/tsv_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>

namespace {

// Non-empty lines but the header, as the table reader counts rows.
std::size_t ReferenceRows(std::string_view text) {
    // A leading UTF-8 byte-order mark is dropped before counting, as RowCounter also leaves it out
    // of the rows.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::size_t lines = 0;
    common::ForEachLine(text, [&](std::string_view line) { lines += line.empty() ? 0 : 1; });
    // The first non-empty line is the header and is not a row; text with no non-empty line gives 0
    // rather than wrapping below zero.
    return lines > 0 ? lines - 1 : 0;
}

TEST(RowCounter, CountsTheRowsTheLineCutterFindsWhateverThePieces) {
    // A fixed seed, so a failing size and trial can be reproduced from the printed numbers.
    std::mt19937 random(7);
    // CR and LF are three of the seven characters, so the texts are full of CR LF pairs, LF CR
    // pairs, lone CRs and empty lines.
    const std::string alphabet = "ab\t\r\n\n\r";
    // Sizes straddle 8 and 64, and 0 checks the empty text.
    for (const std::size_t size : {0u, 1u, 2u, 7u, 8u, 9u, 63u, 64u, 65u, 1000u}) {
        for (int trial = 0; trial < 20; ++trial) {
            // One trial in four starts with the three bytes of a byte-order mark.
            std::string text = trial % 4 == 0 ? "\xEF\xBB\xBF" : "";
            for (std::size_t i = 0; i < size; ++i) {
                text += alphabet[random() % alphabet.size()];
            }
            // The same text fed whole and in pieces of random lengths.
            sqrbuild::RowCounter whole, pieces;
            whole.feed(text);
            for (std::size_t at = 0; at < text.size();) {
                // Pieces run from 1 to 17 bytes, the last one cut to what remains. A CR LF pair or
                // the mark's three bytes can fall across two feeds, and the counter must give the
                // same total as the whole feed.
                const std::size_t length = std::min<std::size_t>(1 + random() % 17, text.size() - at);
                pieces.feed(std::string_view(text).substr(at, length));
                at += length;
            }
            EXPECT_EQ(whole.rows(), ReferenceRows(text)) << size << " " << trial;
            EXPECT_EQ(pieces.rows(), ReferenceRows(text)) << size << " " << trial;
        }
    }
}

// The fields of every family, in the table's column order.
std::vector<std::vector<std::string>> Fields(const sqrbuild::FamilyTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const sqrbuild::FamilyView f = table[i];
        // The volume char becomes a one-character string, so the rows compare cell by cell with
        // the general reader's.
        rows.push_back({std::string(f.armorial), std::string(1, f.volume), std::string(f.name),
                        std::string(f.blazon), std::string(f.crest), std::string(f.supporters),
                        std::string(f.motto), std::string(f.places), std::string(f.comment)});
    }
    return rows;
}

// The general reader's rows, reordered to the table's columns.
std::vector<std::vector<std::string>> ReferenceFields(const std::string& text) {
    std::string error;
    const auto t = sqrbuild::ParseTsv(text, "familles.tsv", error);
    EXPECT_TRUE(t) << error;
    std::vector<std::vector<std::string>> rows;
    for (const auto& r : t->rows) {
        std::vector<std::string> row;
        // column(c) finds each name in the reader's header, so a shuffled header with an extra
        // column gives rows in the table's column order.
        for (const auto& c : sqrbuild::FamilyTable::Columns()) {
            row.push_back(r[static_cast<std::size_t>(t->column(c))]);
        }
        rows.push_back(row);
    }
    return rows;
}

std::string RandomTable(std::mt19937& random, std::size_t rows, const std::vector<std::string>& header,
                        const char* lineBreak) {
    // The words mix accented and non-ASCII letters, an apostrophe, an empty word and a place list
    // with a space. Two drawn per cell give cells from empty to several words.
    const std::vector<std::string> words = {"azur", "d'or",  "été", "Æsir", "lion",
                                            "",     "BR NO", "0",   "A",    "«x»"};
    std::string text;
    for (std::size_t c = 0; c < header.size(); ++c) {
        text += (c ? "\t" : "") + header[c];
    }
    text += lineBreak;
    for (std::size_t r = 0; r < rows; ++r) {
        // Some rows short of cells, some with empty lines after them.
        const std::size_t cells = header.size() - (r % 7 == 3 ? 2 : 0);
        for (std::size_t c = 0; c < cells; ++c) {
            text += c ? "\t" : "";
            if (header[c] == "volume") {
                // Rows 0, 3, 6 and so on get volume "B", the others "0"; any other cell text would
                // be refused as a volume.
                text += r % 3 ? "0" : "B";
            } else {
                text += words[random() % words.size()];
                text += words[random() % words.size()];
            }
        }
        text += lineBreak;
        // Rows 5, 16, 27 and so on are followed by an empty line, which both readers must skip.
        if (r % 11 == 5) {
            text += lineBreak;
        }
    }
    return text;
}

struct TableCase {
    const char* what;
    std::vector<std::string> header;
    const char* lineBreak;
    std::size_t rows;
    bool byteOrderMark;
};

TEST(FamilyTable, ReadsTheRowsTheGeneralReaderReads) {
    const std::vector<std::string> inOrder = sqrbuild::FamilyTable::Columns();
    // The unknown column "extra" must be skipped by the table, with each known column found by its
    // name.
    const std::vector<std::string> shuffled = {"commentaire", "lieux",    "nom",    "extra",  "devise",
                                               "armorial",    "supports", "volume", "cimier", "blason"};
    const std::vector<TableCase> cases = {
        {"columns in order", inOrder, "\n", 50, false},
        {"columns shuffled, one more", shuffled, "\r\n", 50, true},
        {"lone CRs", shuffled, "\r", 50, false},
        {"no row", inOrder, "\n", 0, false},
        {"two halves on two threads", shuffled, "\r\n", 90000, false},
    };
    std::mt19937 random(11);
    for (const auto& c : cases) {
        const std::string text =
            (c.byteOrderMark ? "\xEF\xBB\xBF" : "") + RandomTable(random, c.rows, c.header, c.lineBreak);
        std::string error;
        // Parse takes its text by value and converts that copy in place, so `text` stays UTF-8 for
        // the reference reader below.
        const auto table = sqrbuild::FamilyTable::Parse(text, error);
        ASSERT_TRUE(table) << c.what << ": " << error;
        EXPECT_EQ(Fields(*table), ReferenceFields(text)) << c.what;
    }
}

TEST(FamilyTable, RefusesWhatTheGeneralReaderRefusesOnTheSameLine) {
    const std::string header =
        "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\n";
    const std::string good = "AA\t0\tX\t\t\t\t\t\t\n";
    std::string big;
    for (int i = 0; i < 60000; ++i) {
        big += good;
    }
    const std::vector<std::pair<std::string, std::string>> cases = {
        {header + good + "AA\t0\tX\xFF\n", "ligne 3 : texte UTF-8 invalide"},
        {header + big + "AA\t0\tX\xFF\n", "ligne 60002 : texte UTF-8 invalide"},     // in the second half
        {header + "AA\tAB\tX\n" + good + "AA\t0\tX\xFF\n", "ligne 4 : texte UTF-8"}, // text before volume
        {header + good + "\n" + "AA\ta\tX\n", "ligne 4 : le volume"},
        {"armorial\tvolume\n" + good + "\xFF\n", "ligne 3 : texte UTF-8"}, // text before columns
        {"armorial\tvolume\n" + good, "colonne « nom » absente"},
        {"\n\n", "ligne d'en-tête absente"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(sqrbuild::FamilyTable::Parse(text, error)) << message;
        // Each error must contain the same message, line number included, that the general reader
        // gives.
        EXPECT_NE(error.find(message), std::string::npos) << message << " / " << error;
    }
}

// Families whose names share beginnings, differ only by case, accents or a
// zero byte, and repeat in several armorials and volumes: the compiled order
// is the order of whole keys, the source order breaking ties.
TEST(FamilyTable, NameOrderIsTheOrderOfWholeKeys) {
    // The names share beginnings, differ only by case or accents, or hold a zero byte (the
    // six-byte "Mont\0a").
    const std::vector<std::string> names = {"Mont",
                                            "mont",
                                            "Mônt",
                                            "Montmorency",
                                            "MONTMORENCY",
                                            "Montmorenc",
                                            std::string("Mont\0a", 6),
                                            "Montmorency-Laval",
                                            "A",
                                            "É",
                                            "Montmorencx",
                                            "Mon"};
    auto files = sqrfixture::FixtureSourceFiles();
    std::string families = "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\n";
    struct Row {
        std::string name, armorial;
        char volume;
    };
    std::vector<Row> rows;
    std::mt19937 random(3);
    // Each blazon is "b" plus the source number, so the compiled order can be read back from the
    // text store; families go half to AA in volume 0, half to BB in volume A or B.
    for (int i = 0; i < 24000; ++i) {
        const std::string name = names[random() % names.size()];
        const bool bb = random() % 2;
        const char volume = bb ? (random() % 2 ? 'A' : 'B') : '0';
        rows.push_back({name, bb ? "BB" : "AA", volume});
        families +=
            rows.back().armorial + "\t" + volume + "\t" + name + "\tb" + std::to_string(i) + "\t\t\t\t\t\n";
    }
    for (auto& [name, text] : files) {
        if (name == "familles.tsv") {
            text = families;
        }
    }
    const auto compiled = sqrfixture::Compile(files);
    // The source number of each family, from its blazon in the text store.
    std::vector<std::size_t> order;
    // Text parts are numbered from 1 until a name is missing. Each decoded line gives its family's
    // source number after its first character, up to the '$'.
    for (int part = 1; compiled.count(search::TextPartFileName(part)); ++part) {
        common::ForEachLine(compiled.at(search::TextPartFileName(part)), [&](std::string_view line) {
            const std::string text = common::SwapAlphabet(line, common::SwapDirection::Decode);
            order.push_back(std::stoul(text.substr(1, text.find('$') - 1)));
        });
    }
    // std::string compares bytes as unsigned, so the zero separators sort before any byte and
    // Windows-1252 accented bytes sort after ASCII. The folded capitals decide first, then the
    // exact name, then armorial and volume.
    const auto key = [&](std::size_t i) {
        const Row& r = rows[i];
        return search::FoldedCapitals(sqrfixture::cp(r.name)) + '\0' + sqrfixture::cp(r.name) + '\0' +
               r.armorial + r.volume;
    };
    std::vector<std::size_t> expected(rows.size());
    std::iota(expected.begin(), expected.end(), 0u);
    // stable_sort keeps source order among equal keys, which is the tie rule the compiled order
    // must follow.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    EXPECT_EQ(order, expected);
}

TEST(ArmorialSource, RefusesMoreFamiliesThanNumbersCanTellApartBeforeReadingOn) {
    const common::TempFolder folder("sqr-build-ceiling");
    for (const auto& [name, text] : sqrfixture::FixtureSourceFiles()) {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }
    // One row too many (short rows: only their count matters).
    {
        std::ofstream out(folder.path() / "familles.tsv", std::ios::binary);
        out << "armorial\tvolume\tnom\tblason\tcimier\tsupports\tdevise\tlieux\tcommentaire\n";
        std::string block;
        for (int i = 0; i < 4096; ++i) {
            block += "x\n";
        }
        for (std::size_t written = 0; written <= sqrbuild::kMaxFamilies; written += 4096) {
            out << block;
        }
    }
    std::string error;
    // The refusal must be exactly the too-many-families text, not a later error about the short
    // rows.
    EXPECT_FALSE(sqrbuild::ReadArmorialSource(folder.path(), error));
    EXPECT_EQ(error, sqrbuild::TooManyFamiliesText());
    EXPECT_NE(error.find("2146689 au plus"), std::string::npos);
    // The texts given in memory are refused the same way.
    auto files = sqrfixture::FixtureSourceFiles();
    for (auto& [name, text] : files) {
        if (name == "familles.tsv") {
            // Setting 'x' at every even offset from 2 makes kMaxFamilies + 1 lines "x" after a
            // header "h". That header lacks every family column, yet the expected error is still
            // the count.
            text = "h\n" + std::string(2 * (sqrbuild::kMaxFamilies + 1), '\n');
            for (std::size_t i = 0; i <= sqrbuild::kMaxFamilies; ++i) {
                text[2 + 2 * i] = 'x';
            }
        }
    }
    EXPECT_FALSE(sqrbuild::ParseArmorialSource(files, error));
    EXPECT_EQ(error, sqrbuild::TooManyFamiliesText());
}

} // namespace
