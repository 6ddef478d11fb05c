/*
 * Builds the table of `apply` operations once and finds entries by name. It also holds the strict
 * readers that turn argument words into indices, numbers, axes and path sets, each giving nothing
 * unless the whole word matches. The path, transform and layer families fill the table in that
 * fixed order.
 */
#include "apply_ops.h"

#include <charconv>
#include <cmath>

namespace vtgtool {

drawing::Tracet* ApplyContext::paths() const {
    const int current = document.currentLayer();
    // A negative index is how the document says there is no current layer; any other value is used
    // directly as an index into layers.
    return current < 0 ? nullptr : &document.doc.layers[current].paths;
}

const ApplyOpTable& ApplyOps() {
    // Filled once, on the first call. The order of the Add calls sets the order of the usage
    // listing, and FindApplyOp returns the first entry when two share a name.
    static const ApplyOpTable table = [] {
        ApplyOpTable t;
        AddPathOps(t);
        AddTransformOps(t);
        AddLayerOps(t);
        return t;
    }();
    return table;
}

const ApplyOp* FindApplyOp(const std::string& name) {
    for (const ApplyOp& op : ApplyOps()) {
        if (op.name == name) {
            return &op;
        }
    }
    return nullptr;
}

std::optional<int> ArgIndex(const std::string& text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check rejects trailing text, as in "3x". v < 0 rejects "-1". from_chars also refuses
    // a leading '+' or spaces.
    if (ec != std::errc() || end != text.data() + text.size() || v < 0) {
        return std::nullopt;
    }
    return v;
}

std::optional<double> ArgNumber(const std::string& text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars can read "inf" or "nan", and isfinite turns both away; "1e3" is accepted as 1000.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<bool> ArgIsHorizontal(const std::string& text) {
    if (text == "h") {
        return true;
    }
    if (text == "v") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::set<int>> ArgPaths(const std::string& text, const drawing::Tracet& paths) {
    std::set<int> out;
    if (text == "all") {
        for (int p = 0; p < static_cast<int>(paths.size()); ++p) {
            out.insert(p);
        }
        return out;
    }
    size_t from = 0;
    // `<=` makes a trailing or doubled comma yield an empty piece, which ArgIndex refuses, so
    // "1,,2", "1," and "" are all malformed. For example, "2,0,2" gives {0, 2}.
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const auto index = ArgIndex(text.substr(from, comma - from));
        if (!index) {
            return std::nullopt;
        }
        out.insert(*index);
        from = comma + 1;
    }
    return out;
}

} // namespace vtgtool
