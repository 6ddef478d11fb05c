// Feeds any bytes to the drawing reader as a decoded document text, takes the
// result into a window document and saves it again.

#include "common/swap_alphabet.h"
#include "drawing/clicks_text.h"
#include "drawing/drawing_document.h"
#include "drawing/vtg_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    drawing::ReadOptions raw;
    raw.raw = true;
    drawing::ReadDocumentText(text, raw);
    drawing::ReadDocumentText(common::SwapAlphabet(text, common::SwapDirection::Decode), raw);

    drawing::DrawingDocument document;
    document.view = {1.5, 400, 300};
    drawing::ReadOptions normal;
    normal.placement = {400, 300};
    normal.view = document.view;
    drawing::ReadResult read = drawing::ReadDocumentText(text, normal);
    for (const auto& layer : read.doc.layers) {
        drawing::ReadClicksText(layer.s[drawing::kClicksText]);
    }
    document.take(std::move(read), drawing::TakeMode::OwnDrawing, {}, nullptr);
    const drawing::SaveText saved = document.saveText({});
    if (saved.status == drawing::SaveStatus::Ok) {
        drawing::ReadDocumentText(saved.text, raw);
    }
    return 0;
}
