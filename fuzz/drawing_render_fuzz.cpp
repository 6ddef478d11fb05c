// Reads any bytes as a .vtg file's first line, as the viewer and vtgtool do,
// and renders the drawing at factor 1 under a small pixel budget: reading and
// rendering must refuse or draw, never crash, hang or exhaust memory.

#include "common/image/pixel_budget.h"
#include "common/swap_alphabet.h"
#include "render/viewer_render.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// Fontconfig keeps its font caches for the life of the process, which the
// leak checker reports once per run; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Texts along paths need a GUI application; it draws off screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "drawing_render_fuzz";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bytes = bytes.substr(0, bytes.find_first_of("\r\n"));
    const auto drawing =
        render::ReadViewerDrawing(common::SwapAlphabet(bytes, common::SwapDirection::Decode));
    if (!drawing) {
        return 0;
    }
    // A quarter of a million pixels: every run stays fast, the size checks are the same.
    common::PixelBudget budget;
    budget.mostPixels = 250'000;
    budget.largestSide = 2'000;
    (void)render::ViewerRender(*drawing, 1, nullptr, budget);
    return 0;
}
