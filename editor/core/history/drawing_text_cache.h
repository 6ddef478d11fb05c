#pragma once
// The drawing's file form as last written, in shared pieces, with a copy of
// what each piece was written from. Bringing the cache to a drawing compares
// the drawing with those copies and writes only the heads and paths that
// differ, so recording a step after a small edit costs a comparison of the
// drawing, not its whole serialisation. The comparison is exact (bit for bit
// on the points): a piece is reused only when it was written from equal data.

#include "drawing/drawing_document.h"
#include "editor/core/history/layer_text.h"

#include <vector>

namespace editor {

class DrawingTextCache {
public:
    explicit DrawingTextCache(char decimalSeparator) : decimalSeparator_(decimalSeparator) {}

    // Brings the cache to `document` and returns its layers' texts. A piece
    // written anew that equals the piece at the same place in the cache or in
    // `reference` (a stored state's layers) shares that piece instead.
    std::vector<SharedLayerText> update(const drawing::DrawingDocument& document,
                                        const std::vector<SharedLayerText>* reference = nullptr);

    void clear() { layers_.clear(); }

private:
    struct CachedLayer {
        SharedLayerText text;
        // Copies of the written paths without their screen points.
        std::vector<drawing::Segm> paths;
    };

    SharedLayerText updateLayer(const drawing::DrawingDocument& document, int index, CachedLayer& cached,
                                const SharedLayerText& reference);

    char decimalSeparator_;
    std::vector<CachedLayer> layers_;
};

} // namespace editor
