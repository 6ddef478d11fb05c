#pragma once
// The text panel (opMEF2) and the accompanying texts (opTEXT2): the style
// of the selected path's text, its text, the text library and the mottos,
// and the drawing's three free texts.

#include "editor/core/texts/text_library.h"
#include "editor/core/texts/text_style.h"
#include "editor/ui/controllers/controller.h"

#include "drawing/model.h"

#include <QPointer>

namespace editor {

class FreeTextsPanel;
class TextPanel;
struct StyleField;

class TextsController : public Controller {
    Q_OBJECT
public:
    explicit TextsController(EditorContext& context);

    TextPanel* panel() const { return panel_; }
    FreeTextsPanel* freeTexts() const { return freeTexts_; }
    // The style the panel shows (the selected path's, once it is followed).
    const drawing::Pol& style() const { return style_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void drawingCreated(TFEV* drawing);
    // Shows the selected path's text and style when there is one.
    void followSelection(TFEV* drawing);
    void showStyle();
    void showLibrary(int selected = -1);
    void showMottos();

    // The current layer's paths of the active drawing, nullptr when none;
    // `selected` gets the path whose text is edited.
    drawing::Tracet* currentPaths(int* selected = nullptr) const;
    // A control changed the panel's style: the selected path follows, then
    // every path when "mises en forme identiques" is ticked.
    void styleChanged(texts::StyleControl control);
    void fieldEdited(const StyleField& field);
    void fieldStepped(const StyleField& field, bool up);
    void chooseFont();
    void chooseColour(texts::StyleControl control);
    void setAlignment(int alignment);
    void setPosition(int position);
    void sameForAllClicked(bool checked);

    void textEdited();
    void textClicked();
    void addToLibrary();
    void removeFromLibrary();
    // Puts `text` in the field and on the selected path; registers `operation` when the path changed.
    void useText(const std::string& text, int operation);

    void showPage(LayerPage page, bool shown);
    void showFreeTexts(TFEV* drawing);
    void storeFreeTexts();

    std::string sampleText() const;
    void languageApplied();

    TextPanel* panel_ = nullptr;
    FreeTextsPanel* freeTexts_ = nullptr;
    drawing::Pol style_;
    texts::TextLibrary library_;
    std::vector<std::string> mottos_; // in the list's order
    std::string shownSample_;         // the sample text of the language the field was filled in
    // Set while the controls are filled by code: their signals are not edits.
    bool showing_ = false;
};

} // namespace editor
