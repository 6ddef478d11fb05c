/*
 * Turns a layer's settings array, rectangles and association lists to and from their text, and
 * makes layer names unique with numbered suffixes.
 */
#include "drawing/layer_settings.h"

#include "common/number_text.h"
#include "common/text_fields.h"

#include <algorithm>

namespace drawing {

namespace {
constexpr char kSt20Separator = '\xA3'; // "£"
}

std::string JoinSt20(const St20& settings) { return common::JoinFields(settings, kSt20Separator); }

St20 SplitSt20(std::string_view text) {
    St20 out;
    size_t index = 0;
    size_t start = 0;
    // At most 20 fields are filled; the 20th stops at its own separator, so any text after it is
    // dropped, while "a£b" leaves fields 2 to 19 empty.
    while (index < out.size()) {
        const size_t at = text.find(kSt20Separator, start);
        out[index++] = std::string(text.substr(start, at == std::string_view::npos ? text.npos : at - start));
        if (at == std::string_view::npos) {
            break;
        }
        start = at + 1;
    }
    return out;
}

St20 NewLayerSettings(int index) {
    St20 s;
    s.fill("0");
    // Index 0 gives "Calque 1" and association "0": a new layer starts associated with itself.
    s[kName] = "Calque " + std::to_string(index + 1);
    s[kAssociation] = std::to_string(index);
    s[kVisible] = "1";
    s[kSavedFrame] = "0!0!0!0";
    s[kPathsShown] = "1";
    return s;
}

RectValues ParseRectString(std::string_view text) {
    if (text.find('!') == std::string_view::npos) {
        return {};
    }
    const auto fields = common::SplitFields(text, '!');
    int values[4] = {0, 0, 0, 0};
    // Fewer than four fields, or any one that fails to convert, gives all zeros; fields past the
    // fourth are ignored.
    for (size_t i = 0; i < 4; ++i) {
        const auto v = i < fields.size() ? common::ParseInt32(fields[i]) : std::nullopt;
        if (!v) {
            return {};
        }
        values[i] = *v;
    }
    return {values[0], values[1], values[2], values[3]};
}

std::string FormatRectString(const RectValues& r) {
    return std::to_string(r.width) + "!" + std::to_string(r.height) + "!" + std::to_string(r.left) + "!" +
           std::to_string(r.top);
}

std::set<std::string> ParseAssociationList(std::string_view text) {
    const auto fields = common::SplitFields(text, '!');
    return {fields.begin(), fields.end()};
}

std::string FormatAssociationList(const std::set<std::string>& list) { return common::JoinFields(list, '!'); }

std::set<std::string> RenumberAssociationList(const std::set<std::string>& list, int offset) {
    std::set<std::string> out;
    for (const auto& entry : list) {
        if (const auto v = common::ParseInt32(entry)) {
            // The sum is done in long long, so it cannot overflow int; the set orders entries by
            // text, so "10" sorts before "2".
            out.insert(std::to_string(static_cast<long long>(*v) + offset));
        }
    }
    return out;
}

std::string MakeUniqueLayerName(const std::string& name, const std::set<std::string>& layerNames) {
    const auto taken = [&](const std::string& candidate) { return layerNames.count(candidate) > 0; };
    if (!taken(name)) {
        return name;
    }
    // Counts up from 1 until a free name turns up; the set is finite, so the loop ends.
    for (int n = 1;; ++n) {
        std::string candidate = name + " (" + std::to_string(n) + ")";
        if (!taken(candidate)) {
            return candidate;
        }
    }
}

} // namespace drawing
