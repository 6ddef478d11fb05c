#pragma once
// A small catalogue whose drawings the tests can name by number: twelve
// drawings, so that numbers of two digits ("10", "11") sort before "2".

#include "search/drawings/drawing_catalogue.h"

#include <string>

namespace drawings_fixture {

// codesmots.txt: six words, one of them ("MACLE") coded "AB".
inline const std::string kWordCodes = "AAGUEULES\r\n"
                                      "ABMACLE\r\n"
                                      "ACOR\r\n"
                                      "ADAZUR\r\n"
                                      "AECROIX\r\n"
                                      "AF\xC9"
                                      "CARTEL\xC9\r\n";

inline const std::string kWordList = "croix\r\n\xE9"
                                     "cartel\xE9\r\ngueules\r\n";

// blasons.txt, drawings 0 to 11: gueules (AA) in drawings 2, 9, 10 and 11;
// macle (AB) in drawing 9 only, drawing 4's "CABA" holding "AB" across two
// codes; drawing 3 without a coded description.
// clang-format off
inline const std::string kBlazons =
    "R010000000001" "Rohan\xA4vicomte\xA4" "D'azur plain\xA4" "AD\r\n"
    "R010000000002" "Rieux\xA4\xA4" "D'or\xA4" "AC\r\n"
    "R010000000003" "Avaugour\xA4\xA4" "De gueules \xE0 la croix d'or\xA4" "AAAEAC\r\n"
    "R010000000004" "Sans codes\xA4\xA4\xA4\r\n"
    "R010000000005" "Tordu\xA4\xA4\xA4" "CABA\r\n"
    "R010000000006" "Carn\xE9\xA4\xA4" "D'or\xA4" "AC\r\n"
    "R010000000007" "Coat\xA4\xA4" "D'azur\xA4" "AD\r\n"
    "R010000000008" "Kerg\xA4\xA4" "D'azur \xE0 la croix\xA4" "ADAE\r\n"
    "R010000000009" "Tourn\xA4\xA4\xC9" "cartel\xE9\xA4" "AF\r\n"
    "R010000000010" "Le S\xE9n\xE9" "chal\xA4\xA4" "De gueules \xE0 neuf macles\xA4" "AAAB\r\n"
    "R010000000011" "Harcourt\xA4\xA4" "De gueules \xE0 la croix\xA4" "AEAA\r\n"
    "R010000000012" "Clisson\xA4\xA4" "De gueules\xA4" "AA\r\n";
// clang-format on

// The catalogue as LoadDrawingCatalogue makes it from the three files.
inline search::DrawingCatalogue Catalogue() {
    search::DrawingCatalogue c;
    std::string error;
    c.drawings = *search::ParseBlazonsFile(kBlazons, error);
    c.wordList = *search::ParseWordListFile(kWordList, error);
    c.codeOfWord = *search::ParseWordCodesFile(kWordCodes, error);
    return c;
}

} // namespace drawings_fixture
