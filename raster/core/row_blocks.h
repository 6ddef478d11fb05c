#pragma once
// Running a per-row job over a range of rows in blocks on several threads
// (or a per-column job over columns: the "rows" are then columns).
// Only for jobs where each row's result depends on nothing another row's job
// writes, so that the result is the same whatever the split.

#include <cstdint>
#include <functional>

namespace raster {

// Calls work(first, last) for blocks of the rows [top, bottom] that together
// cover each row once; small jobs (below about two million pixels) run as one
// block on the calling thread. The number of threads follows the processors
// this process may run on.
void ForEachRowBlock(int top, int bottom, int rowPixels, const std::function<void(int, int)>& work);

} // namespace raster
