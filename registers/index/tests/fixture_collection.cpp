/*
 * Builds a small register collection in memory for the index tests. FixtureLines writes the
 * decoded lines of the seven files, keyed by IndexFile. FilesFromLines turns them into the bytes
 * of each server path for either variant. MemoryFetch serves those bytes through the same fetch
 * interface that LoadRegisterIndex uses, so a test can edit lines, rebuild the files and load
 * them.
 */
#include "registers/index/tests/fixture_collection.h"

#include "common/swap_alphabet.h"
#include "registers/index/register_urls.h"

namespace registers::testing {

std::map<IndexFile, std::vector<std::string>> FixtureLines(int nameCount) {
    std::map<IndexFile, std::vector<std::string>> files;
    // Each line is a 3-character region code followed directly by the name.
    files[IndexFile::Regions] = {"R01Bretagne", "R02Normandie", "R03Provence"};
    // Registers 1-3 in Bretagne, 4-7 in Normandie, 8 in Provence.
    const char* regionOf[] = {"R01", "R01", "R01", "R02", "R02", "R02", "R02", "R03"};
    for (int r = 1; r <= 8; ++r) {
        // Example: r = 7 gives "R02B07Registre 7", with region R02, code B07 and name "Registre
        // 7". Register r sits at position r, so its code's digits give its own index.
        files[IndexFile::Registers].push_back(std::string(regionOf[r - 1]) + "B" + LastDigits(r, 2) +
                                              "Registre " + std::to_string(r));
    }
    // Name i belongs to register i mod 8 + 1; every third has a complement.
    for (int i = 0; i < nameCount; ++i) {
        const int r = i % 8 + 1;
        // The key is "B", two register digits and ten digits of i, which makes 13 characters.
        // Example: i = 3 gives r = 4, region R02 and key "B040000000003".
        std::string line = std::string(regionOf[r - 1]) + "B" + LastDigits(r, 2) + LastDigits(i, 10);
        line += "Famille " + std::to_string(i + 1);
        // Names 0, 3, 6, … get a complement after the 0xA4 separator.
        if (i % 3 == 0) {
            line += "\xA4sieur de Qu\xE9"
                    "ven";
        }
        files[IndexFile::Names].push_back(line);
    }
    // Six rows. The fifth ends with a separator, so its city is empty.
    files[IndexFile::Communities] = {
        "Ville de Rennes\xA4"
        "Corps de ville\xA4Rennes",
        "Abbayes\xA4"
        "B\xE9n\xE9"
        "dictins\xA4Redon",
        "Abbayes\xA4"
        "Cisterciens\xA4"
        "B\xE9gard",
        "Abbayes\xA4"
        "B\xE9n\xE9"
        "dictins\xA4Land\xE9vennec",
        "Abbayes\xA4"
        "Augustins\xA4",
        "Abbayes\xA4"
        "Cisterciens\xA4"
        "Boquen",
    };
    files[IndexFile::CommunityPlates] = {"1\xA4"
                                         "2",
                                         "0\xA4"
                                         "3",
                                         "1\xA4"
                                         "5"};
    // The second row has six fields with the last four empty.
    files[IndexFile::Classes] = {
        "Pi\xE8"
        "ces\xA4"
        "Fasce\xA4Plein\xA4Une\xA4"
        "\xC9maux\xA4Or",
        "Croix\xA4"
        "Croix pleine\xA4\xA4\xA4\xA4",
        "Pi\xE8"
        "ces\xA4"
        "Chevron\xA4Plein\xA4Un\xA4"
        "\xC9maux\xA4"
        "Azur",
        "Pi\xE8"
        "ces\xA4"
        "Chevron\xA4"
        "Accompagn\xE9\xA4Trois\xA4"
        "Etoiles\xA4Or",
        "Pi\xE8"
        "ces\xA4"
        "Chevron\xA4Plein\xA4"
        "Deux\xA4"
        "\xC9maux\xA4Gueules",
        "Animaux\xA4Lion\xA4Rampant\xA4Un\xA4"
        "\xC9maux\xA4Or",
    };
    files[IndexFile::ClassPlates] = {"1\xA4"
                                     "1",
                                     "1\xA4"
                                     "4",
                                     "0\xA4"
                                     "9",
                                     "1\xA4"
                                     "40"};
    return files;
}

ServerFiles FilesFromLines(const std::map<IndexFile, std::vector<std::string>>& lines, IndexVariant variant) {
    ServerFiles files;
    for (const auto& [file, fileLines] : lines) {
        // Keys come from IndexFilePath, so they match the paths the loader asks for in the same
        // variant.
        std::string& text = files[IndexFilePath(file, variant)];
        for (const std::string& line : fileLines) {
            // Each line is encoded on its own, before its CR LF is added, just as the loader
            // decodes line by line.
            text += variant == IndexVariant::Encoded
                        ? common::SwapAlphabet(line, common::SwapDirection::Encode)
                        : line;
            text += "\r\n";
        }
    }
    return files;
}

ServerFiles FixtureFiles(IndexVariant variant, int nameCount) {
    return FilesFromLines(FixtureLines(nameCount), variant);
}

common::FetchFile MemoryFetch(ServerFiles files) {
    // The lambda owns the map, so the returned fetch stays usable after the caller's copy is gone.
    return [files = std::move(files)](const std::string& path) -> common::Fetched {
        const auto it = files.find(path);
        if (it == files.end()) {
            // This text is the reason the loader records for a missing file.
            return common::Fetched::Failure("fichier introuvable");
        }
        return it->second;
    };
}

} // namespace registers::testing
