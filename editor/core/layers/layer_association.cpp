/*
 * Keeps the association lists held in each layer's settings consistent. numbersOf parses a list
 * and listOf rebuilds one; renumber maps every number of every list, and the insert, delete and
 * swap renumberings are built on it. GroupOf reads a layer's group and WriteGroup copies one list
 * to every member. Associate and Dissociate combine them, then store all settings.
 */
#include "editor/core/layers/layer_association.h"

#include "common/number_text.h"
#include "drawing/layer_settings.h"
#include "editor/core/layers/layer_records.h"

#include <algorithm>
#include <functional>
#include <set>

namespace editor {
namespace {

using drawing::kAssociation;

// The numbers of one list, as written.
std::vector<int> numbersOf(const std::string& list) {
    std::vector<int> numbers;
    for (const std::string& entry : drawing::ParseAssociationList(list)) {
        // Entries that ParseInt32 does not accept are dropped without notice.
        if (const auto v = common::ParseInt32(entry)) {
            numbers.push_back(*v);
        }
    }
    return numbers;
}

std::string listOf(const std::vector<int>& numbers) {
    // A set of strings drops duplicates and orders the numbers as text, so 10 comes before 2.
    std::set<std::string> list;
    for (const int n : numbers) {
        list.insert(std::to_string(n));
    }
    return drawing::FormatAssociationList(list);
}

// Rewrites every list through `map` (a number mapped below 0 leaves its list).
void renumber(drawing::Arst20& settings, const std::function<int(int)>& map) {
    for (drawing::St20& st : settings) {
        std::vector<int> out;
        for (const int n : numbersOf(st[kAssociation])) {
            // Example after deleting layer 2: the list 1, 2, 3 becomes 1, 2, since 2 maps to -1
            // and 3 maps to 2.
            if (const int m = map(n); m >= 0) {
                out.push_back(m);
            }
        }
        st[kAssociation] = listOf(out);
    }
}

bool validOther(const drawing::DrawingDocument& document, int n, int current) {
    // Also refuses while the settings and the layers differ in count, since the group numbers
    // index the settings.
    return current >= 0 && n >= 0 && n < document.layerCount() && n != current &&
           document.settings.size() == document.doc.layers.size();
}

} // namespace

std::vector<int> GroupOf(const drawing::Arst20& settings, int layer) {
    const int count = static_cast<int>(settings.size());
    if (layer < 0 || layer >= count) {
        return {};
    }
    std::set<int> group{layer};
    for (const int n : numbersOf(settings[layer][kAssociation])) {
        // Out-of-range numbers are left out, so the group can be smaller than the written list.
        if (n >= 0 && n < count) {
            group.insert(n);
        }
    }
    return {group.begin(), group.end()};
}

void WriteGroup(drawing::Arst20& settings, const std::vector<int>& group) {
    const std::string list = listOf(group);
    for (const int member : group) {
        // Every member must index `settings`; GroupOf only returns such numbers.
        settings[member][kAssociation] = list;
    }
}

void RenumberAfterInsert(drawing::Arst20& settings, int inserted) {
    renumber(settings, [inserted](int n) { return n >= inserted ? n + 1 : n; });
}

void RenumberAfterDelete(drawing::Arst20& settings, int deleted) {
    renumber(settings, [deleted](int n) { return n == deleted ? -1 : (n > deleted ? n - 1 : n); });
}

void RenumberAfterSwap(drawing::Arst20& settings, int a, int b) {
    renumber(settings, [a, b](int n) { return n == a ? b : (n == b ? a : n); });
}

void IsolateLayer(drawing::Arst20& settings, int layer) {
    for (int i = 0; i < static_cast<int>(settings.size()); ++i) {
        if (i == layer) {
            // The layer's own list becomes just its number, whatever it held before.
            settings[i][kAssociation] = std::to_string(layer);
            continue;
        }
        std::vector<int> numbers = numbersOf(settings[i][kAssociation]);
        // Every other list keeps its members minus `layer`, and is rewritten in listOf's order
        // even when `layer` was absent.
        std::erase(numbers, layer);
        settings[i][kAssociation] = listOf(numbers);
    }
}

LayerResult Associate(drawing::DrawingDocument& document, int n) {
    const int current = document.currentLayer();
    if (!validOther(document, n, current)) {
        return LayerResult::Nothing();
    }
    // n leaves its former group first, so the rest of that group keep a list without n.
    IsolateLayer(document.settings, n);
    // Read after IsolateLayer, so the current group no longer counts n even if it held it before.
    std::vector<int> group = GroupOf(document.settings, current);
    group.push_back(n);
    std::sort(group.begin(), group.end());
    WriteGroup(document.settings, group);
    StoreAllSettings(document);
    return LayerResult::Done(kOpAssociate);
}

LayerResult Dissociate(drawing::DrawingDocument& document, int n) {
    const int current = document.currentLayer();
    if (!validOther(document, n, current)) {
        return LayerResult::Nothing();
    }
    std::vector<int> group = GroupOf(document.settings, current);
    // When n is outside the current group the result is Nothing and no setting changes.
    if (std::find(group.begin(), group.end(), n) == group.end()) {
        return LayerResult::Nothing();
    }
    std::erase(group, n);
    WriteGroup(document.settings, group);
    // n's list becomes its own number, so it stands alone while the remaining members share the
    // group without n.
    document.settings[n][kAssociation] = std::to_string(n);
    StoreAllSettings(document);
    return LayerResult::Done(kOpDissociate);
}

} // namespace editor
