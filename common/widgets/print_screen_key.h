#pragma once

namespace common {

// Whether the Print Screen key is down on the X11 display (false elsewhere,
// where no program can read the global key state). The screen capture of
// PINCELLO and the clipboard guard of the register browser poll it on a timer.
bool PrintScreenKeyDown();

} // namespace common
