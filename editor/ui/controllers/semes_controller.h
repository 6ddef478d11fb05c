#pragma once
// The semé page and its commands: the library source/semes.txt shown as
// rows, a new semé made from the current layer with its preview layer
// "Prévisualisation", duplicate, delete (with its question), save, and a
// semé used on an empty current layer. While the page is open the active
// drawing's mouse drives the semé frame: the preview is laid out again when
// a handle is let go, an applied semé follows every step of a drag when "S"
// is ticked; a double-click leaves the page and records "nouveau semé".

#include "editor/core/semes/multi_delete.h"
#include "editor/core/semes/seme_library.h"
#include "editor/core/semes/seme_steps.h"
#include "editor/ui/controllers/controller.h"

#include <QImage>
#include <QPointer>

#include <optional>

namespace drawing {
struct Calq;
class DrawingDocument;
} // namespace drawing

namespace editor {

class SemeFrameMode;

// A coloured picture and where it goes on the drawing's picture.
struct ColouredLayer {
    QImage picture;
    QPoint at;
};
class SemeRowWidget;
class SemesPanel;
class TFEV;

class SemesController : public Controller {
    Q_OBJECT
public:
    explicit SemesController(EditorContext& context);
    ~SemesController() override;

    SemesPanel* panel() const { return panel_; }
    const SemeLibrary& library() const { return library_; }
    bool semeMode() const { return semeMode_; }
    SemeFrameMode* frame() const;
    const SemeSteps& rememberedSteps() const { return remembered_; }

    // Lays the applied semé out again in the frame and shows it: one step
    // of a frame drag with "S" ticked.
    void followFrame();

private:
    void open();
    void leave(bool recordStep);
    void newSeme();
    void duplicate();
    void deleteTicked();
    void save();
    void use();
    void colourise();

    void previewRebuild();
    void stepsEntered(int row);
    void rowChosen(int row, bool checked);
    void multiDeleteToggled(bool on);
    void giveCommands(const SemeCommandStates& states);

    // The rows from the library, `selected` chosen; edits made in the rows
    // are kept in the library first.
    void showRows(int selected);
    void keepRowEdits();
    void connectRow(SemeRowWidget* row);

    // Lays the current semé out into `layer` of the frame's drawing; false
    // when nothing could be laid out.
    bool layOutInto(int layer);
    // Refresh, the layer with its colouring when "avec coloriage" is
    // ticked, the frame in red.
    void redraw(int colouredLayer);
    void startFrame(TFEV& drawing);
    void endFrame();
    int previewLayerIndex(const TFEV& drawing) const;
    // The applied semé's colouring as the motif's picture stamped at every
    // tile; nothing when tiles overlap or there is no applied motif.
    std::vector<ColouredLayer> stampedColouring(const drawing::DrawingDocument& document, int layer);
    std::string entryText(int entry) const;

    SemesPanel* panel_ = nullptr;
    SemeLibrary library_;
    std::filesystem::path libraryFile_;
    MultiDeleteMode multiDelete_;
    QPointer<SemeFrameMode> frame_;

    bool semeMode_ = false;
    bool settingUp_ = false;
    bool creating_ = false;
    bool applied_ = false;
    Seme current_;
    int creationLine_ = -1; // the library line of the semé being made
    int sourceLayer_ = -1;
    int previewLayer_ = -1;
    SemeSteps remembered_;
    // The applied semé's motif as read at the zoom of `motifZoom_`: a frame
    // drag lays it out without reading it again.
    std::unique_ptr<drawing::Calq> motif_;
    double motifZoom_ = 0;
    ColouredLayer stamp_; // the motif's coloured picture, at `stampZoom_`
    double stampZoom_ = 0;
};

} // namespace editor
