#pragma once

namespace vtgtool {

// Text drawing needs a GUI application; the tool makes an offscreen one the
// first time a command draws.
void EnsureGuiSession();

} // namespace vtgtool
