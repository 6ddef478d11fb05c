// Any preferences file applies without reading out of bounds: its lines keep
// their count, list settings stay on an item of their list, frame widths
// stay in their range, and the rewrite on validation keeps every line.

#include "editor/core/preferences/frame_width_field.h"
#include "editor/core/preferences/preferences_file.h"

#include "common/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = common::TextLines(text);
    const editor::Preferences start = editor::StartPreferences("/base", "1!2!3");
    const editor::AppliedPreferences applied = editor::ApplyPreferenceLines(
        lines, start, [](const std::filesystem::path& folder) { return folder.string().size() % 2 == 0; });
    const editor::Preferences& p = applied.values;
    if (applied.lines.size() != lines.size() || p.blurIndex < 0 || p.blurIndex > 5 || p.recentIndex < 0 ||
        p.recentIndex > 11 || p.previewIndex < 0 || p.previewIndex > 11 || p.weldIndex < 0 ||
        p.weldIndex > 10 || p.subdivisionIndex < 0 || p.subdivisionIndex > 9 || p.gridIndex < 0 ||
        p.gridIndex > 7 || p.exportFrameWidth < 0 || p.exportFrameWidth > editor::kMaxFrameWidth ||
        p.printFrameWidth < 0 || p.printFrameWidth > editor::kMaxFrameWidth) {
        std::abort();
    }
    if (editor::RewritePreferenceLines(applied.lines, p).size() != lines.size()) {
        std::abort();
    }
    return 0;
}
