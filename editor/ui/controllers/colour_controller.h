#pragma once
// Colours: the floating chooser pn_ChxCol and its targets, the palettes and
// the personal palette (asked about at quitting), and the zone-colouring
// mode with its page opZONA2: clicks on the drawing add, remove or pick,
// the layer's colouring is rebuilt and shown over the drawing.

#include "editor/core/colour/chooser_session.h"
#include "editor/core/colour/colouring_clicks.h"
#include "editor/core/colour/colouring_scene.h"
#include "editor/core/colour/palette.h"
#include "editor/ui/controllers/controller.h"

#include <QPointer>

#include <functional>
#include <string>

namespace editor {

class ColourChooser;
class ColouringPage;
class TFEV;

class ColourController : public Controller {
    Q_OBJECT
public:
    explicit ColourController(EditorContext& context);

    // Opens the chooser for a swatch whose colour is `colour`: every change
    // goes to `apply` at once (targets 0 to 17); `closed` runs when the
    // chooser is closed or cancelled, with what the window must do then.
    using Apply = std::function<void(std::int32_t colour)>;
    using Closed = std::function<void(const ChooserClose& close)>;
    void openChooser(ChooserTarget target, std::int32_t colour, Apply apply = {}, Closed closed = {});

    ColourChooser* chooser() const { return chooser_; }
    ColouringPage* page() const { return page_; }
    Rgb currentColour() const { return current_; }
    ColouringMode mode() const { return mode_; }
    bool colouring() const { return !colouring_.isNull(); }

private:
    void buildPage();
    void buildChooser();
    void connectControls();

    void enterColouring();
    void leaveColouring();
    void pressOnDrawing(TFEV& drawing, QPoint at, Qt::MouseButton button);
    // After the clicks of the colouring drawing changed: the current layer
    // (or every layer) rebuilt and the drawing redrawn.
    void clicksChanged(bool allLayers);
    void setMode(ColouringMode mode);
    void optionsChanged();

    // A new current colour from either panel; the chooser applies it live.
    void setCurrent(Rgb rgb, bool fromChooser);
    void showSlots();
    void loadPalette(const std::string& text, bool bothSets);
    void savePalette();
    void closeChooser(bool cancel);
    void askAboutPalette();

    ColourChooser* chooser_ = nullptr;
    ColouringPage* page_ = nullptr;

    PaletteSlots palette_;
    std::string personalText_; // the "M" line's palette
    std::string shownText_;    // the palette last loaded into the slots
    ChooserSession session_;
    Apply apply_;
    Closed closed_;

    Rgb current_;
    ColouringOptions options_;
    ColouringMode mode_ = ColouringMode::Colour;
    ColouringScene scene_;
    ClickHistory history_;
    QPointer<TFEV> colouring_;
};

} // namespace editor
