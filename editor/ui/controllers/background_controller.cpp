/*
 * Handles the background-image commands: choosing a picture file through the file panel, removing
 * it, showing or hiding it, and passing the status-bar options to each open drawing. The
 * constructor wires actions, status check boxes and context signals to these handlers. Choosing
 * reads and decodes the file before any change, then writes the file name into the layers that
 * AssignBackground returns and caches the picture in their runtime. It then places the image from
 * the current layer and records an undo step. Removal takes the same path with an empty name and a
 * null picture.
 */
#include "editor/ui/controllers/background_controller.h"

#include "editor/core/input/tool_codes.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/file_panel.h"
#include "editor/ui/tfev.h"

#include "common/cp1252.h"
#include "common/image/bitmap_load.h"
#include "render/layer_runtime.h"

#include <QAction>
#include <QCheckBox>
#include <QStackedWidget>

#include <system_error>

namespace editor {
namespace {

// Undo steps of the background commands.
constexpr int kImageAddedStep = 52;   // "ajout d'une image"
constexpr int kImageRemovedStep = 79; // "suppression fond"
// Captions of the show/hide command.
constexpr int kHideEntry = 66; // "Masquer l'image de fond"
constexpr int kShowEntry = 65; // "Afficher l'image de fond"

// Shown when the loader yields a null image without a message of its own.
const char* const kUnreadableText = "Cette image ne peut pas être lue.";
const char* const kUnnamedFileText =
    "Le nom de ce fichier contient des caractères qu'un dessin ne peut pas retenir : "
    "renommez le fichier pour en faire une image de fond.";

// Gives the changed layers the decoded picture, or none, so that no layer
// shows an earlier picture of the same name.
void setPictures(drawing::DrawingDocument& document, const std::vector<int>& layers, const QImage& picture) {
    // Each layer's runtime is marked as already tried with its current file name, so the picture
    // given here is what it shows. The indices must be layers of this document, as
    // AssignBackground returns them.
    for (const int i : layers) {
        drawing::Calq& layer = document.doc.layers[static_cast<std::size_t>(i)];
        drawing::LayerRuntime& runtime = render::EnsureRuntime(layer);
        runtime.backgroundFile = layer.s[drawing::kBackgroundImage];
        runtime.backgroundTried = true;
        runtime.background = picture;
    }
}

} // namespace

BackgroundController::BackgroundController(EditorContext& context, FilePanel* panel)
    : Controller(context), panel_(panel), importFolder_(context.folders().images) {
    StatusControls& status = context.status();
    status.showBackgroundWhileDragging->setText(QStringLiteral("G"));
    // This is ticked before the toggled signals are connected below, so the initial state runs no
    // handler.
    status.background->setChecked(true);
    for (QCheckBox* box : {status.background, status.attached, status.showBackgroundWhileDragging}) {
        box->show();
    }
    handle(ActionId::unIE02_im, [this] { chooseCommand(); });
    handle(ActionId::unIE03_su, [this] { guarded([this] { removeCommand(); }); });
    // The menu toggle only sets the check box. That box's toggled signal then runs showingChanged,
    // which syncs the action back.
    handleToggle(ActionId::unIE09_mq,
                 [this](bool checked) { this->context().status().background->setChecked(checked); });
    handle(ActionId::unIE09_mK, [this] { showingChanged(); });
    connect(status.background, &QCheckBox::toggled, this, [this] { showingChanged(); });
    connect(status.attached, &QCheckBox::toggled, this, &BackgroundController::optionsChanged);
    connect(status.showBackgroundWhileDragging, &QCheckBox::toggled, this,
            &BackgroundController::optionsChanged);
    connect(&context, &EditorContext::drawingCreated, this, &BackgroundController::follow);
    // A drawing read from a file shows its current layer's image in place.
    connect(&context, &EditorContext::drawingTaken, this,
            [this](TFEV* drawing) { guarded([&] { placeCurrentImage(*drawing); }); });
    connect(&context, &EditorContext::languageApplied, this, [this] { showingChanged(); });
}

// The preference is read on each call, so a change applies to the next command.
BackgroundScope BackgroundController::scope() const {
    // "une seule image de fond pour tous les calques", as the preferences hold it now.
    return context().preferences().oneBackgroundImage ? BackgroundScope::EveryLayer
                                                      : BackgroundScope::CurrentLayer;
}

// Copies the status check boxes into one drawing. It runs for each new drawing and again for every
// drawing when an option changes.
void BackgroundController::follow(TFEV* drawing) {
    const StatusControls& status = context().status();
    drawing->display().showBackgroundImage = status.background->isChecked();
    drawing->tools().setBackgroundOptions(
        {status.attached->isChecked(), status.showBackgroundWhileDragging->isChecked()});
}

void BackgroundController::chooseCommand() {
    if (context().activeDrawing() == nullptr) {
        return;
    }
    std::error_code error;
    // A failure to create the folder is kept in error and not reported; the panel still opens on
    // it.
    std::filesystem::create_directories(importFolder_, error);
    // The same handler serves the main button and a double click.
    const FilePanel::Handler choose = [this](const std::filesystem::path& folder, const std::string& name) {
        guarded([&] { this->choose(folder, name); });
    };
    FilePanel::Request request;
    request.mode = PanelMode::BackgroundImage;
    request.folder = importFolder_;
    request.main = choose;
    request.doubleClick = choose;
    panel_->open(std::move(request));
}

void BackgroundController::choose(const std::filesystem::path& folder, const std::string& name) {
    StatusControls& status = context().status();
    const std::filesystem::path path = folder / name;
    std::error_code error;
    // For a missing path or a folder, the check box is ticked and the panel stays open.
    if (!std::filesystem::is_regular_file(path, error)) {
        status.background->setChecked(true);
        return;
    }
    // The picture is read before anything changes: a file that does not
    // read leaves the drawing as it was, and says why.
    const common::ImageLoad load = common::LoadImageFile(path);
    if (load.image.isNull()) {
        Inform(context(), load.error.empty() ? kUnreadableText : load.error);
        return;
    }
    // The layer keeps the path in Windows-1252, so a name with a character outside that code page
    // is refused before any change.
    const std::optional<std::string> file = common::Utf8ToCp1252(path.string());
    if (!file) {
        Inform(context(), kUnnamedFileText);
        return;
    }
    // The active drawing is checked again, since it may have gone while the panel was open. The
    // panel then closes with nothing changed.
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        panel_->close();
        return;
    }
    // The next opening of the panel starts in this picture's folder.
    importFolder_ = path.parent_path();
    drawing::DrawingDocument& document = drawing->document();
    // AssignBackground decides from the current scope which layers take the name, and returns them
    // so that only those get the picture.
    const std::vector<int> layers = AssignBackground(document.doc, document.currentLayer(), scope(), *file);
    setPictures(document, layers, common::ToBitmap24(load.image));
    // Placement runs after the pictures are cached, because it reads the current layer's picture
    // size.
    placeCurrentImage(*drawing);
    panel_->close();
    // Back to the drawing with the path-selection tool down.
    context().action(ActionId::unDE02_se)->setChecked(true);
    context().restrict(true, 0);
    status.background->setChecked(true);
    context().refreshAfterCommand(kImageAddedStep);
}

// Returns false, writing nothing, when there is no current layer, the layer has no background
// image, or its picture is narrower than one pixel, as a null image is. Otherwise the placement is
// computed from the current layer's stored placement, the picture size and the drawing area, then
// written to every layer.
bool BackgroundController::placeCurrentImage(TFEV& drawing) {
    drawing::DrawingDocument& document = drawing.document();
    const int current = document.currentLayer();
    if (current < 0) {
        return false;
    }
    drawing::Calq& layer = document.doc.layers[static_cast<std::size_t>(current)];
    if (!HasBackgroundImage(layer)) {
        return false;
    }
    const QImage& picture = render::LayerBackground(layer);
    if (picture.width() < 1) {
        return false;
    }
    const QSize area = drawing.picture().size();
    WritePlacementToEveryLayer(document.doc,
                               PlacementOnLoad(layer.s[drawing::kImagePlacement], picture.width(),
                                               picture.height(), area.width(), area.height()));
    drawing.setModified(true);
    return true;
}

void BackgroundController::removeCommand() {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    drawing::DrawingDocument& document = drawing->document();
    // An empty name clears the image in every layer that the scope covers, and their runtime
    // picture becomes a null QImage.
    const std::vector<int> layers = AssignBackground(document.doc, document.currentLayer(), scope(), "");
    setPictures(document, layers, QImage());
    context().status().background->setChecked(true);
    context().refreshAfterCommand(kImageRemovedStep);
}

void BackgroundController::showingChanged() {
    const bool shown = context().status().background->isChecked();
    QAction* command = action(ActionId::unIE09_mq);
    // The action's signals stay blocked while it is synced, so its toggle handler does not write
    // back into the check box.
    const QSignalBlocker quiet(command);
    command->setChecked(shown);
    const QString caption = context().text(shown ? kHideEntry : kShowEntry);
    command->setText(caption);
    command->setToolTip(caption);
    for (TFEV* drawing : context().drawings()) {
        drawing->display().showBackgroundImage = shown;
        // Only inactive drawings are redrawn here; the active one is left to refreshAfterCommand.
        if (drawing != context().activeDrawing()) {
            drawing->redraw();
        }
    }
    context().refreshAfterCommand(0);
}

void BackgroundController::optionsChanged() {
    // Both status options are pushed to every open drawing, not just the active one.
    for (TFEV* drawing : context().drawings()) {
        follow(drawing);
    }
}

} // namespace editor
