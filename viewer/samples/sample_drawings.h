#pragma once
// The sample coats of arms of data/samples/: real heraldic line drawings
// (shield, ordinaries, charges, a motto on a ribbon) with their zones
// coloured in the heraldic tinctures by colour clicks, saved as the editor
// saves a drawing.

#include <filesystem>
#include <string>
#include <vector>

namespace viewer::samples {

struct SampleDrawing {
    std::string fileName; // "chevron.vtg"
    std::string text;     // the document text (Windows-1252), before substitution
};

// Every sample, in a fixed order. Needs a QGuiApplication (text heights are
// measured with the fonts).
std::vector<SampleDrawing> SampleDrawings();

// Writes every sample into `folder`; false (with the reason) on the first failure.
bool WriteSampleDrawings(const std::filesystem::path& folder, std::string* error = nullptr);

} // namespace viewer::samples
