#pragma once
// The common charges of the drawing library, each drawn once to be reused:
// its outlines on a single layer and its zones coloured in the tincture the
// charge usually bears.

#include "viewer/samples/sample_drawings.h"

#include <string>
#include <vector>

namespace library_samples {

struct LibraryDrawing {
    std::vector<std::string> folders; // UTF-8, one to three levels
    std::string name;                 // UTF-8
    std::string key;                  // the server file without its extension
    viewer::samples::SampleDrawing drawing;
};

// Every charge, in a fixed order. Needs a QGuiApplication.
std::vector<LibraryDrawing> ChargeDrawings();

} // namespace library_samples
