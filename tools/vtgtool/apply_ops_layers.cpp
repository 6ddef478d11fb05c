// The layer operations of `vtgtool apply`, each the layers panel's own command:
//   layer-new, layer-duplicate, layer-delete, layer-up, layer-down
//   merge all|visible|associated          into the current layer
//   associate N / dissociate N            layer N joins / leaves the current group
//   option all|associated|none            the two layer options, kept for later operations
//   align EDGE / space EDGE               EDGE top|vcentre|bottom|left|hcentre|right
//   click KIND SCOPE X Y [COLOUR]         a colouring click on the current layer
//   clicks-clear                          "Initialiser" for the current layer
// A refused command gives the French text of its language entry.

#include "apply_ops.h"

#include "common/cp1252.h"
#include "common/lang/lang_resources.h"
#include "editor/core/colour/colouring_clicks.h"
#include "editor/core/layers/layer_alignment.h"
#include "editor/core/layers/layer_association.h"
#include "editor/core/layers/layer_merge.h"
#include "editor/core/layers/layer_order.h"
#include "editor/core/layers/layer_scope.h"
#include "editor/core/layers/layer_stack.h"
#include "render/export_pipeline.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vtgtool {

namespace {

const OpStatus kNoLayer = OpStatus::Failed("Le dessin n'a pas de calque courant.");

// The French interface strings of the editor, built once.
const common::LangStrings& frenchStrings() {
    static const common::LangStrings strings = [] {
        common::EditorLang lang;
        try {
            common::LangBuild(common::LoadLangTable(common::LangTableId::Editor), 0, lang);
        } catch (const common::LangLookupError&) {
            // The strings are rebuilt before the guide lookup can fail.
        }
        return lang.strings;
    }();
    return strings;
}

// The entry as the table holds it (Windows-1252, the text the editor writes
// into a drawing, as a new layer's name).
std::string entryBytes(int entry) {
    const common::LangStrings& strings = frenchStrings();
    return entry >= 0 && entry < static_cast<int>(strings.size()) ? strings[entry] : std::string();
}

// The entry as a message on the terminal (UTF-8).
std::string entryMessage(int entry) {
    const std::string bytes = entryBytes(entry);
    return bytes.empty() ? "Commande refusée (message " + std::to_string(entry) + ")."
                         : common::Cp1252ToUtf8(bytes);
}

std::string layerName() {
    const std::string name = entryBytes(editor::kEntryLayerName);
    return name.empty() ? "Calque" : name;
}

// A command's result as an operation's status: a message is a refusal.
OpStatus fromResult(const editor::LayerResult& result, ApplyContext& c) {
    if (result.message != 0) {
        return OpStatus::Failed(entryMessage(result.message));
    }
    if (result.clearLayerOptions) {
        c.layerOptions = {};
    }
    return OpStatus::Done();
}

ApplyOp layerOp(std::string name, editor::LayerResult (*command)(drawing::DrawingDocument&)) {
    return {std::move(name), "", 0, [command](ApplyContext& c, const OpArgs&) {
                if (c.document.currentLayer() < 0) {
                    return kNoLayer;
                }
                return fromResult(command(c.document), c);
            }};
}

// The edge words in the order of the commands' tags.
constexpr std::array<std::string_view, 6> kEdges{"top", "vcentre", "bottom", "left", "hcentre", "right"};

ApplyOp edgeOp(std::string name, int firstTag) {
    return {std::move(name), "top|vcentre|bottom|left|hcentre|right", 1,
            [firstTag](ApplyContext& c, const OpArgs& a) {
                for (size_t i = 0; i < kEdges.size(); ++i) {
                    if (a[0] == kEdges[i]) {
                        if (c.document.currentLayer() < 0) {
                            return kNoLayer;
                        }
                        const int tag = firstTag + static_cast<int>(i);
                        return fromResult(editor::AlignOrSpace(c.document, tag, c.layerOptions), c);
                    }
                }
                return OpStatus::Malformed();
            }};
}

std::optional<editor::ColouringMode> clickKind(const std::string& word) {
    if (word == "transparent") {
        return editor::ColouringMode::Transparent;
    }
    if (word == "opaque") {
        return editor::ColouringMode::Opaque;
    }
    if (word == "colour" || word == "damier") {
        return editor::ColouringMode::Colour;
    }
    return std::nullopt;
}

std::optional<editor::ColouringOptions> clickScope(const std::string& word) {
    editor::ColouringOptions options;
    if (word == "all-opaque") {
        options.allOpaque = true;
    } else if (word == "same") {
        options.sameColour = true;
    } else if (word != "zone") {
        return std::nullopt;
    }
    return options;
}

// click KIND SCOPE X Y [COLOUR]: the click a press at drawing pixel (X, Y)
// makes, measured from the colouring frame's top-left; outside the frame the
// click colours the outside.
OpStatus clickOp(ApplyContext& c, const OpArgs& a) {
    const auto kind = clickKind(a[0]);
    const auto options = clickScope(a[1]);
    const auto x = ArgNumber(a[2]);
    const auto y = ArgNumber(a[3]);
    const bool coloured = a[0] == "colour" || a[0] == "damier";
    std::optional<int> colour = 0;
    if (a.size() > 4) {
        colour = ArgIndex(a[4]);
    }
    if (!kind || !options || !x || !y || !colour || *colour > 16777215 || (a.size() > 4) != coloured) {
        return OpStatus::Malformed();
    }
    const int layer = c.document.currentLayer();
    if (layer < 0) {
        return kNoLayer;
    }
    const std::vector<int> colourable = editor::ColourableLayers(c.document);
    if (std::find(colourable.begin(), colourable.end(), layer) == colourable.end() ||
        layer >= static_cast<int>(c.document.clicks.size())) {
        return OpStatus::Failed("Le calque courant ne se colorie pas (aucun tracé à colorier).");
    }
    const drawing::RectValues frame = render::ColouringFrameOf(c.document);
    const drawing::PointF offset{*x - frame.left, *y - frame.top};
    const bool outside = offset.x < 0 || offset.y < 0 || offset.x > frame.width || offset.y > frame.height;
    drawing::CalqClics& clicks = c.document.clicks[layer];
    if (a[0] == "damier") {
        clicks.push_back(editor::MakeCheckerboardClick(*options, {*colour, 16777215, 8}, offset, outside));
    } else {
        clicks.push_back(editor::MakeColouringClick(*kind, *options, *colour, offset, outside));
    }
    return OpStatus::Done();
}

} // namespace

void AddLayerOps(ApplyOpTable& table) {
    table.push_back({"layer-new", "", 0, [](ApplyContext& c, const OpArgs&) {
                         return fromResult(
                             editor::NewLayer(c.document, drawing::LayerPreferences{}, layerName()), c);
                     }});
    table.push_back(layerOp("layer-duplicate", editor::DuplicateLayer));
    table.push_back(layerOp("layer-delete", editor::DeleteLayer));
    table.push_back(layerOp("layer-up", editor::MoveLayerUp));
    table.push_back(layerOp("layer-down", editor::MoveLayerDown));
    table.push_back({"merge", "all|visible|associated", 1, [](ApplyContext& c, const OpArgs& a) {
                         editor::MergeKind kind;
                         if (a[0] == "all") {
                             kind = editor::MergeKind::All;
                         } else if (a[0] == "visible") {
                             kind = editor::MergeKind::Visible;
                         } else if (a[0] == "associated") {
                             kind = editor::MergeKind::Associated;
                         } else {
                             return OpStatus::Malformed();
                         }
                         if (c.document.currentLayer() < 0) {
                             return kNoLayer;
                         }
                         const editor::MergeOptions options{false, layerName()};
                         return fromResult(editor::MergeLayers(c.document, kind, options), c);
                     }});
    for (const bool join : {true, false}) {
        table.push_back({join ? "associate" : "dissociate", "N", 1, [join](ApplyContext& c, const OpArgs& a) {
                             const auto n = ArgIndex(a[0]);
                             if (!n) {
                                 return OpStatus::Malformed();
                             }
                             if (c.document.currentLayer() < 0) {
                                 return kNoLayer;
                             }
                             if (*n >= c.document.layerCount()) {
                                 return OpStatus::Failed("Ce calque n'existe pas.");
                             }
                             return fromResult(join ? editor::Associate(c.document, *n)
                                                    : editor::Dissociate(c.document, *n),
                                               c);
                         }});
    }
    table.push_back({"option", "all|associated|none", 1, [](ApplyContext& c, const OpArgs& a) {
                         if (a[0] == "all") {
                             c.layerOptions = editor::WithAllLayers(c.layerOptions, true);
                         } else if (a[0] == "associated") {
                             c.layerOptions = editor::WithAssociatedLayers(c.layerOptions, true);
                         } else if (a[0] == "none") {
                             c.layerOptions = {};
                         } else {
                             return OpStatus::Malformed();
                         }
                         return OpStatus::Done();
                     }});
    table.push_back(edgeOp("align", editor::kFirstAlignTag));
    table.push_back(edgeOp("space", editor::kFirstSpaceTag));
    ApplyOp click{"click", "KIND SCOPE X Y [COLOUR]", 4, clickOp};
    click.maxArity = 5;
    table.push_back(std::move(click));
    table.push_back({"clicks-clear", "", 0, [](ApplyContext& c, const OpArgs&) {
                         if (c.document.currentLayer() < 0) {
                             return kNoLayer;
                         }
                         editor::InitialiseClicks(c.document, false);
                         return OpStatus::Done();
                     }});
}

} // namespace vtgtool
