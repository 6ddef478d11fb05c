#include "editor/core/history/drawing_text_cache.h"

#include "drawing/vtg_writer.h"
#include "common/parallel_for.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace editor {
namespace {

bool samePoints(const std::vector<drawing::PointF>& a, const std::vector<drawing::PointF>& b) {
    static_assert(sizeof(drawing::PointF) == 2 * sizeof(double));
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
}

// Whether two paths have the same file form: every written field is equal.
// Screen points are a cache of the view and are not written.
bool sameWrittenPath(const drawing::Segm& a, const drawing::Segm& b) {
    return samePoints(a.modelPoints, b.modelPoints) && a.m == b.m && a.closed == b.closed &&
           a.totalLength == b.totalLength && a.segmentLengths == b.segmentLengths && a.name == b.name &&
           a.text == b.text && a.style == b.style;
}

drawing::Segm writtenCopy(const drawing::Segm& path) {
    drawing::Segm copy;
    copy.name = path.name;
    copy.text = path.text;
    copy.style = path.style;
    copy.m = path.m;
    copy.closed = path.closed;
    copy.totalLength = path.totalLength;
    copy.segmentLengths = path.segmentLengths;
    copy.modelPoints = path.modelPoints;
    return copy;
}

// `text` as a shared piece: one of the candidates when it holds the same bytes.
SharedText share(std::string&& text, std::initializer_list<const SharedText*> candidates) {
    for (const SharedText* candidate : candidates) {
        if (candidate && *candidate && **candidate == text) {
            return *candidate;
        }
    }
    return std::make_shared<const std::string>(std::move(text));
}

const SharedText* pieceAt(const LayerText* layer, size_t index) {
    return layer && index < layer->paths.size() ? &layer->paths[index] : nullptr;
}

} // namespace

std::vector<SharedLayerText> DrawingTextCache::update(const drawing::DrawingDocument& document,
                                                      const std::vector<SharedLayerText>* reference) {
    const int count = document.layerCount();
    layers_.resize(static_cast<size_t>(count));
    std::vector<SharedLayerText> out(layers_.size());
    // Layers are independent: compared and written side by side.
    common::ParallelFor(layers_.size(), [&](size_t i) {
        static const SharedLayerText kNone;
        const SharedLayerText& ref = reference && i < reference->size() ? (*reference)[i] : kNone;
        out[i] = updateLayer(document, static_cast<int>(i), layers_[i], ref);
    });
    return out;
}

SharedLayerText DrawingTextCache::updateLayer(const drawing::DrawingDocument& document, int index,
                                              CachedLayer& cached, const SharedLayerText& referenceLayer) {
    const LayerText* reference = referenceLayer.get();
    static const drawing::St20 kNoSettings{};
    static const drawing::CalqClics kNoClicks{};
    const drawing::Calq& layer = document.doc.layers[index];
    const auto at = static_cast<size_t>(index);

    // The head is small: written every time and compared as text.
    std::string headText;
    drawing::AppendLayerHead(
        headText, layer, at < document.settings.size() ? document.settings[at] : kNoSettings,
        at < document.clicks.size() ? document.clicks[at] : kNoClicks, false, decimalSeparator_);
    const LayerText* old = cached.text.get();
    const SharedText* oldHead = old ? &old->head : nullptr;
    const SharedText* refHead = reference ? &reference->head : nullptr;
    const SharedText head = share(std::move(headText), {oldHead, refHead});

    // Paths: the unchanged runs at both ends keep their texts; the paths
    // between them are written again.
    const std::vector<drawing::Segm>& paths = layer.paths;
    const size_t n = paths.size();
    const size_t cachedCount = old ? cached.paths.size() : 0;
    size_t prefix = 0;
    while (prefix < std::min(n, cachedCount) && sameWrittenPath(paths[prefix], cached.paths[prefix])) {
        ++prefix;
    }
    size_t suffix = 0;
    while (suffix < std::min(n, cachedCount) - prefix &&
           sameWrittenPath(paths[n - 1 - suffix], cached.paths[cachedCount - 1 - suffix])) {
        ++suffix;
    }
    if (old && head == old->head && prefix == n && n == cachedCount) {
        return cached.text;
    }

    auto text = std::make_shared<LayerText>();
    text->head = head;
    text->paths.reserve(n);
    for (size_t j = 0; j < n; ++j) {
        if (j < prefix) {
            text->paths.push_back(old->paths[j]);
        } else if (j >= n - suffix) {
            text->paths.push_back(old->paths[cachedCount - (n - j)]);
        } else {
            std::string pathText;
            drawing::AppendPathText(pathText, paths[j], decimalSeparator_);
            text->paths.push_back(pathText.empty()
                                      ? SharedText{}
                                      : share(std::move(pathText), {pieceAt(old, j), pieceAt(reference, j)}));
        }
    }
    // The copies follow: the changed middle run is copied again, the runs at
    // both ends stay (moved into place when the path count changed).
    if (n == cachedCount) {
        for (size_t j = prefix; j < n - suffix; ++j) {
            cached.paths[j] = writtenCopy(paths[j]);
        }
    } else {
        std::vector<drawing::Segm> copies;
        copies.reserve(n);
        std::move(cached.paths.begin(), cached.paths.begin() + static_cast<std::ptrdiff_t>(prefix),
                  std::back_inserter(copies));
        for (size_t j = prefix; j < n - suffix; ++j) {
            copies.push_back(writtenCopy(paths[j]));
        }
        std::move(cached.paths.end() - static_cast<std::ptrdiff_t>(suffix), cached.paths.end(),
                  std::back_inserter(copies));
        cached.paths = std::move(copies);
    }
    // A layer whose pieces are all those of the reference shares the reference.
    if (reference && reference->head == text->head && reference->paths == text->paths) {
        cached.text = referenceLayer;
    } else {
        cached.text = std::move(text);
    }
    return cached.text;
}

} // namespace editor
