/*
 * Handles the drawing file commands: new, open, add into the active drawing, save, save as, close,
 * and the menu of recent files. Opening and adding share one path: `readForOpening` reads and
 * checks the file, then the text is taken into a document, `drawingTaken` is emitted and undo
 * steps are registered. Saving asks `DecideSave` whether to complain, open the Save As panel or
 * write at once. `write` serialises the document, writes it, clears the modified flag and tells
 * the recovery keeper to forget the drawing. The recent list lives in a file and is rebuilt into
 * the menu after each addition.
 */
#include "editor/ui/controllers/files_controller.h"

#include "editor/core/files/drawing_names.h"
#include "editor/core/files/file_messages.h"
#include "editor/core/files/open_rules.h"
#include "editor/core/files/recent_files.h"
#include "editor/core/files/save_rules.h"
#include "editor/core/files/window_text.h"
#include "editor/ui/controllers/recovery_keeper.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/file_panel.h"
#include "editor/ui/tfev.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include <system_error>

namespace editor {
namespace {

// Operation numbers of the undo steps the file commands register.
constexpr int kFirstStep = 1;   // "initialisation"
constexpr int kImportStep = 58; // "importation"

// Does nothing when the drawing's parent is not an MDI sub-window.
void closeWindowOf(TFEV& drawing) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(drawing.parentWidget())) {
        sub->close();
    }
}

// Where read points are placed: the centre of the window's picture.
} // namespace

FilesController::FilesController(EditorContext& context) : Controller(context) {
    panel_ = new FilePanel(context, context.sidePage(SidePage::opGEST));
    // The recovery keeper names drawings from the same `newDrawings_` counter as `newDrawing`, so
    // numbers never repeat between the two; pre-incrementing makes the first number 1.
    recovery_ = new RecoveryKeeper(
        context,
        [this] { return NewDrawingPath(this->context().folderInUse(FolderKind::Drawings), ++newDrawings_); },
        this);

    handle(ActionId::unFH01_nw, [this] { newDrawing(); });
    handle(ActionId::unFH02_ou, [this] { openCommand(); });
    handle(ActionId::unIE01_aj, [this] { addCommand(); });
    handle(ActionId::unFH04_fe, [this] { closeCommand(); });
    // Both save commands do nothing without an active drawing.
    handle(ActionId::unFH06_te, [this] {
        if (TFEV* drawing = this->context().activeDrawing()) {
            save(*drawing);
        }
    });
    handle(ActionId::unFH07_te, [this] {
        if (TFEV* drawing = this->context().activeDrawing()) {
            saveAs(*drawing);
        }
    });
    handle(ActionId::unENRG02, [this] { panel_->rebuildThumbnails(); });
    handle(ActionId::cbSUPP, [this] { panel_->deleteSelected(); });

    // The close question saves through "Enregistrer".
    connect(&context, &EditorContext::drawingCreated, this, [this](TFEV* drawing) {
        // The hook saves with the window closing afterwards and passes on `save`'s result. That
        // result is false whenever the save went to the Save As panel or failed.
        drawing->setSaveHook([this](TFEV& window) { return save(window, true); });
    });
    context.parts().recentFiles->setToolTipsVisible(true);
    rebuildRecentMenu();
    // Once the window is up: what a crash left, then the drawing of the command line.
    QTimer::singleShot(0, this, &FilesController::startUp);
}

void FilesController::startUp() {
    // What a crash left is offered before the drawing of the command line is opened.
    recovery_->offerLeftovers();
    if (const auto& drawing = context().startOptions().drawing) {
        guarded([&] { openDrawingFile(*drawing); });
    }
}

void FilesController::newDrawing() {
    TFEV* drawing =
        context().createDrawing(NewDrawingPath(context().folderInUse(FolderKind::Drawings), ++newDrawings_));
    // The new drawing starts on its first layer with the initialisation step; the restriction
    // applies only when some layer option is set.
    drawing->document().setCurrentLayer(0);
    context().refreshAfterCommand(kFirstStep);
    if (context().layerOptions().Any()) {
        context().restrict(true, 0);
    }
}

std::optional<std::string> FilesController::readForOpening(const std::filesystem::path& path) {
    DrawingFile file = ReadDrawingFile(path);
    switch (file.status) {
    // Only a readable, non-empty file yields text. The other cases show their message and give no
    // text, so every caller stops there.
    case DrawingFileStatus::Ok:
        return std::move(file.text);
    case DrawingFileStatus::Empty:
        Inform(context(), EmptyFileText(context().lang().strings));
        break;
    case DrawingFileStatus::Unreadable:
        Inform(context(), file.problem);
        break;
    }
    return std::nullopt;
}

TFEV* FilesController::openDrawingFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = readForOpening(path);
    return text ? openDrawingText(path, *text) : nullptr;
}

TFEV* FilesController::openDrawingText(const std::filesystem::path& path, const std::string& text) {
    // The window is created first so that its area centre is there to place what is read. The file
    // joins the recent list before its text is taken.
    TFEV* drawing = context().createDrawing(path);
    addRecentFile(path);
    context().action(ActionId::unAF09_pn)->setChecked(true);
    TakeDrawingText(drawing->document(), text, drawing::TakeMode::OwnDrawing, drawing->areaCentre(),
                    context().layerPreferences());
    emit context().drawingTaken(drawing);
    context().parts().helpPane->hide();
    context().restrict(true, 0);
    // The first step is registered without a redraw; the import step that follows does the redraw.
    context().refreshAfterCommand(kFirstStep, EditorContext::DrawingRedraw::Skip);
    context().refreshAfterCommand(kImportStep);
    // Registered steps mark the drawing modified.
    drawing->setModified(true);
    return drawing;
}

void FilesController::openCommand() {
    // A failed read leaves the panel open for another choice; the same handler fills both of the
    // request's handler slots.
    const FilePanel::Handler open = [this](const std::filesystem::path& folder, const std::string& name) {
        const std::filesystem::path path = folder / name;
        if (const std::optional<std::string> text = readForOpening(path)) {
            panel_->close();
            openDrawingText(path, *text);
        }
    };
    panel_->open({PanelMode::Open, context().folderInUse(FolderKind::Drawings), {}, open, open, {}, {}, {}});
}

void FilesController::addCommand() {
    // An active drawing is required when the command starts. `addDrawingText` checks again when a
    // file is chosen, since the active window may have changed meanwhile.
    if (context().activeDrawing() == nullptr) {
        return;
    }
    const FilePanel::Handler add = [this](const std::filesystem::path& folder, const std::string& name) {
        addDrawingFile(folder / name);
    };
    panel_->open({PanelMode::Add, context().folderInUse(FolderKind::Drawings), {}, add, add, {}, {}, {}});
}

void FilesController::addDrawingFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = readForOpening(path);
    if (!text) {
        return;
    }
    panel_->close();
    addDrawingText(*text);
}

void FilesController::addDrawingText(const std::string& text) {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    TakeDrawingText(drawing->document(), text, drawing::TakeMode::Addition, drawing->areaCentre(),
                    context().layerPreferences());
    emit context().drawingTaken(drawing);
    context().refreshAfterCommand(kImportStep);
    drawing->setModified(true);
}

bool FilesController::save(TFEV& drawing, bool closeAfter) {
    const std::filesystem::path previous = drawing.filePath();
    // `previous` is taken first because the Save As branch may replace the path before the panel
    // opens. The panel can then restore it on cancel.
    const SaveDecision decision =
        DecideSave(drawing.document().doc, drawing.filePath(), context().folderInUse(FolderKind::Drawings));
    switch (decision.action) {
    case SaveAction::NoPath:
        Inform(context(), NoPathToSaveText(context().lang().strings));
        return false;
    case SaveAction::SaveAs:
        if (decision.path != previous) {
            drawing.setFilePath(decision.path);
        }
        saveAs(drawing, closeAfter, previous);
        // Returns false because the saving goes on in the panel, not because it failed.
        return false;
    case SaveAction::Write:
        break;
    }
    return write(drawing, decision.path);
}

bool FilesController::write(TFEV& drawing, const std::filesystem::path& path) {
    // The free texts of the accompanying-texts page are kept in the document strings [1] to [3].
    const drawing::St20& strings = drawing.document().doc.strings;
    drawing::SaveOptions options;
    options.freeTexts = {strings[1], strings[2], strings[3]};
    // "ne pas enregistrer les infos de l'image de fond": no image file nor placement in the file.
    options.omitBackgroundInfo = context().preferences().omitBackgroundInfo;
    const drawing::SaveText saved = drawing.document().saveText(options);
    // A document that cannot be serialised gets the same message as one with no path.
    if (saved.status != drawing::SaveStatus::Ok) {
        Inform(context(), NoPathToSaveText(context().lang().strings));
        return false;
    }
    const WriteOutcome outcome = WriteDrawingFiles(path, saved.text, context().folders().base);
    // `saved()` also holds for a failed safety copy, which is reported separately below.
    if (!outcome.saved()) {
        Inform(context(), SaveErrorText(context().lang().strings, path));
        return false;
    }
    drawing.setModified(false);
    // After a clean save the recovery keeper no longer needs its copy of this drawing.
    recovery_->forget(&drawing);
    if (outcome.status == WriteStatus::BackupFailed) {
        // The drawing is safe; only its safety copy is missing.
        Inform(context(), SaveErrorText(context().lang().strings, outcome.failedPath));
    }
    return true;
}

void FilesController::saveAs(TFEV& drawing, bool closeAfter,
                             std::optional<std::filesystem::path> pathBefore) {
    // Save As is refused when the first layer holds no path.
    if (!drawing::HasPathInFirstLayer(drawing.document().doc)) {
        Inform(context(), NoPathToSaveText(context().lang().strings));
        return;
    }
    const std::filesystem::path previous = drawing.filePath();
    const drawing::DrawingDocument& document = drawing.document();
    const int current = document.currentLayer();
    // The current layer's background image name feeds the proposal; with no current layer (index
    // -1) it is empty.
    const std::string background =
        current >= 0 ? document.doc.layers[static_cast<std::size_t>(current)].s[drawing::kBackgroundImage]
                     : "";
    const std::filesystem::path folder = context().folderInUse(FolderKind::Drawings);
    const std::string proposal = ProposeSaveAsName(previous, background, VtgBaseNames(folder));
    // The panel may outlive the window, so the handlers test the `QPointer`. If the window is
    // gone, choosing a name only closes the panel.
    QPointer<TFEV> target(&drawing);
    FilePanel::Request request;
    request.mode = PanelMode::SaveAs;
    request.folder = folder;
    request.name = proposal;
    request.main = [this, target, closeAfter](const std::filesystem::path& in, const std::string& name) {
        if (target) {
            saveUnderName(*target, in, name, closeAfter);
        } else {
            panel_->close();
        }
    };
    // The path is restored only while it is still a waiting name; otherwise a path already set is
    // kept. It restores the path from before `save` changed it, else the one found here.
    request.cancelled = [target, restore = pathBefore.value_or(previous)] {
        if (target && IsWaitingName(target->filePath())) {
            target->setFilePath(restore);
        }
    };
    panel_->open(std::move(request));
}

void FilesController::saveUnderName(TFEV& drawing, const std::filesystem::path& folder,
                                    const std::string& name, bool closeAfter) {
    const std::optional<std::filesystem::path> path = SaveAsTargetPath(folder, name);
    // A name that gives no target path leaves the panel open.
    if (!path) {
        return;
    }
    std::error_code error;
    if (std::filesystem::exists(*path, error) &&
        !AskYesNo(context(), ReplaceQuestionText(context().lang().strings, *path))) {
        return; // the panel stays open for another name
    }
    // The old file is replaced by the write's rename, once the new text is on disk.
    addRecentFile(*path);
    if (!write(drawing, *path)) {
        return;
    }
    // The drawing takes the new path only after a successful write, and only then does the panel
    // close and the window close when asked.
    drawing.setFilePath(*path);
    panel_->close();
    if (closeAfter) {
        closeWindowOf(drawing);
    }
}

void FilesController::closeCommand() {
    if (TFEV* drawing = context().activeDrawing()) {
        closeWindowOf(*drawing);
    }
}

void FilesController::addRecentFile(const std::filesystem::path& path) {
    // The list file sits in the source folder and is capped at the preferences' maximum; the menu
    // is rebuilt to match.
    AddToRecentFilesFile(RecentFilesPath(context().folders().source), path.string(),
                         context().preferences().recentFilesMaximum());
    rebuildRecentMenu();
}

void FilesController::rebuildRecentMenu() {
    QMenu* menu = context().parts().recentFiles;
    menu->clear();
    const RecentFiles list = LoadRecentFiles(RecentFilesPath(context().folders().source));
    for (const RecentMenuItem& item : RecentMenuItems(list)) {
        QAction* entry = menu->addAction(QString::fromStdString(item.caption));
        entry->setToolTip(QString::fromStdString(item.hint));
        entry->setStatusTip(entry->toolTip());
        // Each entry keeps its own copy of the full path, which also serves as its tooltip and
        // status tip.
        const std::filesystem::path path = item.hint;
        connect(entry, &QAction::triggered, this, [this, path] { guarded([&] { openRecent(path); }); });
    }
    // The submenu is hidden when the list is empty.
    menu->menuAction()->setVisible(!list.empty());
}

void FilesController::openRecent(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> open;
    for (const TFEV* drawing : context().drawings()) {
        open.push_back(drawing->filePath());
    }
    // A missing file or a file already open in a window stops here with a message.
    switch (CheckRecentChoice(path, open)) {
    case RecentChoice::Missing:
        Inform(context(), MissingFileText(context().lang().strings, path));
        return;
    case RecentChoice::AlreadyOpen:
        Inform(context(), AlreadyOpenText(context().lang().strings, path));
        return;
    case RecentChoice::Open:
        break;
    }
    // Only files with this extension are opened, but the chosen path moves to the end of the list
    // whether or not opening succeeds.
    if (HasVtgExtension(path)) {
        openDrawingFile(path);
    }
    // The chosen file ends the list.
    addRecentFile(path);
}

} // namespace editor
