/*
 * Holds one drawing window's document: layers in doc.layers, their settings lists in settings and
 * their clicks in clicks, all indexed alike, with the current layer kept as text in document
 * string 0. Adding or appending a layer grows all three vectors together and writes the layer's
 * settings into its s2 string so both copies agree. take merges a read drawing, either into an
 * empty current layer or by appending, and fixes names and association indices on the way.
 * saveText leaves the document as it is and builds the saved text from copies of the settings and
 * document strings.
 */
#include "drawing/drawing_document.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "drawing/clicks_text.h"
#include "drawing/vtg_numbers.h"
#include "drawing/vtg_writer.h"

#include <algorithm>

namespace drawing {
namespace {

constexpr char kPairSeparator = '\xA7'; // "§"

// Display style of a layer when there is no current layer to copy it from: the status-bar colours,
// then the three widths in stored order.
std::string displayStyleFromStatusBar(const LayerPreferences& prefs) {
    return FormatDisplayStyle({prefs.style.otherLayersColour, prefs.style.associatedLayersColour,
                               prefs.currentWidth, prefs.otherWidth, prefs.associatedWidth});
}

} // namespace

// Text that does not parse, or an index outside 0 .. layerCount()-1, reads as -1; with two layers,
// "2" gives -1.
int DrawingDocument::currentLayer() const {
    const auto v = common::ParseInt32(doc.strings[0]);
    if (!v || *v < 0 || *v >= layerCount()) {
        return -1;
    }
    return *v;
}

// Stores the index unchecked, -1 included; currentLayer does the range check when it is read back.
void DrawingDocument::setCurrentLayer(int index) {
    doc.strings[0] = std::to_string(index);
}

std::set<std::string> DrawingDocument::namesExcept(int index) const {
    std::set<std::string> names;
    for (int i = 0; i < static_cast<int>(settings.size()); ++i) {
        if (i != index) {
            names.insert(settings[i][kName]);
        }
    }
    return names;
}

// The new index equals the count before the push; the display style comes from the current layer
// when there is one, else from the preferences.
int DrawingDocument::addLayer(const LayerPreferences& prefs) {
    const int index = layerCount();
    const int current = currentLayer();
    Calq layer;
    layer.thickness = prefs.previewThickness;
    layer.selColour = prefs.selectedLineColour;
    layer.background = prefs.backgroundColour;
    layer.ownColour = prefs.previewLineColour;
    // Strings 1 to 7 start as "0", two of them replaced just below; s0, the background image, is
    // left as constructed.
    for (size_t i = 1; i < layer.s.size(); ++i) {
        layer.s[i] = "0";
    }
    layer.s[kImagePlacement] = "0!0!0!0";
    layer.s[kDisplayStyle] =
        current >= 0 ? doc.layers[current].s[kDisplayStyle] : displayStyleFromStatusBar(prefs);
    St20 st = NewLayerSettings(index);
    // The new layer is not yet in settings, so its default name is checked against every existing
    // name, e.g. a second "Calque 2" becomes "Calque 2 (1)".
    st[kName] = MakeUniqueLayerName(st[kName], namesExcept(-1));
    layer.s[kSettingsText] = JoinSt20(st);
    doc.layers.push_back(std::move(layer));
    settings.push_back(st);
    clicks.emplace_back();
    setCurrentLayer(index);
    return index;
}

// An out-of-range index is ignored; the layer's own name is left out of the clash set, so renaming
// it to its current name keeps that name.
void DrawingDocument::renameLayer(int index, const std::string& name) {
    if (index < 0 || index >= static_cast<int>(settings.size())) {
        return;
    }
    settings[index][kName] = MakeUniqueLayerName(name, namesExcept(index));
    doc.layers[index].s[kSettingsText] = JoinSt20(settings[index]);
}

void DrawingDocument::take(ReadResult read, TakeMode mode, const LayerPreferences& prefs,
                           const std::function<bool(const std::string&)>& fileExists) {
    // Read before string 0 can be replaced by the read document strings below, and restored at the
    // end.
    const int current = currentLayer();
    const bool replaceCurrent =
        read.doc.layers.size() == 1 && current >= 0 && doc.layers[current].paths.empty();
    // When replacing, the current layer's old name is left out, since its settings are about to be
    // overwritten.
    std::set<std::string> names = namesExcept(replaceCurrent ? current : -1);
    for (size_t r = 0; r < read.doc.layers.size(); ++r) {
        Calq& src = read.doc.layers[r];
        // Without a fileExists callback, or when it reports the file missing, the image path is
        // cleared and its placement reset.
        if (!src.s[kBackgroundImage].empty() && !(fileExists && fileExists(src.s[kBackgroundImage]))) {
            src.s[kBackgroundImage].clear();
            src.s[kImagePlacement] = "0!0!0!0";
        }
        // When appending, layerCount() grows by one each pass, so the r-th read layer lands at the
        // old count plus r.
        const int target = replaceCurrent ? current : layerCount();
        St20 st;
        // A settings text holding "!" is taken as a real list; otherwise fresh settings are made
        // for the target index.
        if (src.s[kSettingsText].find('!') != std::string::npos) {
            st = SplitSt20(src.s[kSettingsText]);
            // Offset target - r is the same for every read layer: with two existing layers, "0!1"
            // becomes "2!3"; the layer's own index is then added if absent.
            auto list =
                RenumberAssociationList(ParseAssociationList(st[kAssociation]), target - static_cast<int>(r));
            list.insert(std::to_string(target));
            st[kAssociation] = FormatAssociationList(list);
        } else {
            st = NewLayerSettings(target);
        }
        // Each accepted name joins the set, so two read layers with the same name also come out
        // distinct.
        st[kName] = MakeUniqueLayerName(st[kName], names);
        names.insert(st[kName]);
        src.s[kSettingsText] = JoinSt20(st);
        // Only text that HoldsClicksText accepts is parsed; any other text gives the layer no
        // clicks.
        CalqClics layerClicks =
            HoldsClicksText(src.s[kClicksText]) ? ReadClicksText(src.s[kClicksText]) : CalqClics{};
        src.s[kDisplayStyle] = NormaliseDisplayStyle(src.s[kDisplayStyle], prefs.style).style;

        if (replaceCurrent) {
            // Header fields and strings are copied over the empty current layer and its paths
            // appended; its stateMark and runtime fields stay as they were.
            Calq& dest = doc.layers[target];
            dest.thickness = src.thickness;
            dest.selColour = src.selColour;
            dest.background = src.background;
            dest.ownColour = src.ownColour;
            dest.reserved = src.reserved;
            dest.s = src.s;
            std::move(src.paths.begin(), src.paths.end(), std::back_inserter(dest.paths));
            settings[target] = st;
            clicks[target] = std::move(layerClicks);
        } else {
            doc.layers.push_back(std::move(src));
            settings.push_back(st);
            clicks.push_back(std::move(layerClicks));
        }
    }
    // This replaces string 0 as well; the line after puts back the current layer read at the
    // start.
    if (mode == TakeMode::OwnDrawing) {
        doc.strings = read.doc.strings;
    }
    // Keeps the earlier current layer if it was valid; otherwise the first layer, or -1 when the
    // document is still empty.
    setCurrentLayer(current >= 0 ? current : (layerCount() > 0 ? 0 : -1));
}

bool HasPathInFirstLayer(const FicCQS& doc) {
    return !doc.layers.empty() && !doc.layers.front().paths.empty();
}

SaveText DrawingDocument::saveText(const SaveOptions& options) const {
    if (!HasPathInFirstLayer(doc)) {
        return {SaveStatus::NoPathInFirstLayer, {}};
    }
    // The drawing is written moved, never copied: only its settings and
    // document strings are changed on the way.
    Arst20 copySettings = settings;
    // Settings may be shorter than the layer list; the extra layers then get a list of empty
    // strings.
    copySettings.resize(doc.layers.size());

    // Frame of the whole drawing in screen pixels.
    int left = 7000, top = 7000, right = -7000, bottom = -7000;
    for (const Calq& layer : doc.layers) {
        for (const Segm& path : layer.paths) {
            for (const PointI& p : path.screenPoints) {
                left = std::min(left, p.x);
                top = std::min(top, p.y);
                right = std::max(right, p.x);
                bottom = std::max(bottom, p.y);
            }
        }
    }
    // Centre of the screen frame, then turned into model units; in the sample test, x 90..300 and
    // y 96..320 give (195, 208) and a 210 by 224 size.
    const double sx = (static_cast<double>(left) + right) / 2;
    const double sy = (static_cast<double>(top) + bottom) / 2;
    const int mx = common::RoundHalfEven(view.toModelX(sx));
    const int my = common::RoundHalfEven(view.toModelY(sy));
    const int w = common::RoundHalfEven(view.unzoom(static_cast<double>(right) - left));
    const int h = common::RoundHalfEven(view.unzoom(static_cast<double>(bottom) - top));
    // The two frames differ only on odd sizes: width 7 gives left -3 through Div but -4 by
    // rounding 3.5 half to even.
    const std::string drawingSize = FormatRectString({w, h, common::Div(-w, 2), common::Div(-h, 2)});
    const std::string savedFrame =
        FormatRectString({w, h, -common::RoundHalfEven(w / 2.0), -common::RoundHalfEven(h / 2.0)});
    for (St20& st : copySettings) {
        st[kDrawingSize] = drawingSize;
        st[kSavedFrame] = savedFrame;
        st[kCentreDifference] = "0!0";
    }

    // Layers still marked kNoCachesMark are skipped and keep their stored [9] and [10]; each other
    // layer gets the union of all their frames, e.g. {100,50,10,20} and {30,30,0,60} give
    // "110!70!0!20".
    if (options.colouringFrame) {
        bool any = false;
        int uLeft = 0, uTop = 0, uRight = 0, uBottom = 0;
        for (size_t i = 0; i < doc.layers.size(); ++i) {
            if (doc.layers[i].stateMark == kNoCachesMark) {
                continue;
            }
            const RectValues f = options.colouringFrame(doc.layers[i], static_cast<int>(i));
            copySettings[i][kColouringFrame] = FormatRectString(f);
            if (!any) {
                uLeft = f.left, uTop = f.top, uRight = f.left + f.width, uBottom = f.top + f.height;
                any = true;
            } else {
                uLeft = std::min(uLeft, f.left);
                uTop = std::min(uTop, f.top);
                uRight = std::max(uRight, f.left + f.width);
                uBottom = std::max(uBottom, f.top + f.height);
            }
        }
        if (any) {
            const std::string whole = FormatRectString({uRight - uLeft, uBottom - uTop, uLeft, uTop});
            for (size_t i = 0; i < doc.layers.size(); ++i) {
                if (doc.layers[i].stateMark != kNoCachesMark) {
                    copySettings[i][kDrawingFrame] = whole;
                }
            }
        }
    }

    St20 strings = doc.strings;
    strings[0] = "-1";
    for (size_t i = 0; i < 3; ++i) {
        strings[i + 1] = options.freeTexts[i];
    }
    WriteShift shift;
    shift.points = {static_cast<double>(mx), static_cast<double>(my)};
    // Model centre minus view centre: 195 - 400 and 208 - 300 give "-205,000" and "-92,000" with a
    // comma separator.
    shift.layerOffset = FormatVtgFloat(mx - view.cx, options.decimalSeparator) + kPairSeparator +
                        FormatVtgFloat(my - view.cy, options.decimalSeparator);
    return {SaveStatus::Ok, WriteDocumentText(doc.layers, strings, copySettings, clicks,
                                              options.omitBackgroundInfo, options.decimalSeparator, shift)};
}

// The only layer cannot clash with another name, so it keeps firstLayerName exactly.
DrawingDocument NewWindowDocument(const LayerPreferences& prefs, const std::string& firstLayerName,
                                  const ViewTransform& view) {
    DrawingDocument d;
    d.view = view;
    d.addLayer(prefs);
    d.renameLayer(0, firstLayerName);
    return d;
}

} // namespace drawing
