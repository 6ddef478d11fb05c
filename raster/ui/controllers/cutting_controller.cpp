/*
 * Runs the tile-cutting page. actCA04decoupe asks before leaving the active document, hides the
 * side bars, puts the active picture on the canvas and resets the folder walk. DECOdossier chooses
 * a folder for walk_, after which load, skip and previous move through its images and the cut
 * commands write tiles of the canvas picture. Every cut goes through cutIntoTiles, which plans the
 * tile files, refuses plans that repeat a name, asks once before overwriting and reports the first
 * file it could not write. DECOfermer clears the canvas and brings back the side bars and the
 * panels.
 */
#include "raster/ui/controllers/cutting_controller.h"

#include "raster/ui/controllers/selection_controller.h"
#include "raster/ui/panels/cutting_page.h"
#include "raster/ui/path_text.h"
#include "raster/ui/tfd.h"

#include "common/image/bitmap_load.h"

#include <QAction>
#include <QCheckBox>
#include <QLayout>
#include <QToolBar>

namespace raster {

CuttingController::CuttingController(RasterContext& context, SelectionController& selection)
    : Controller(context), selection_(selection) {
    handle(ActionId::actCA04, [this] { actCA04decoupe(); });
    CuttingPage* page = parts().cuttingPage;
    connect(page, &CuttingPage::closeRequested, this, &CuttingController::DECOfermer);
    connect(page, &CuttingPage::chooseFolderRequested, this, &CuttingController::DECOdossier);
    connect(page, &CuttingPage::loadRequested, this, &CuttingController::DECOcharger);
    // Skip and load share one handler: both move to the walk's next image without cutting the
    // current one.
    connect(page, &CuttingPage::skipRequested, this, &CuttingController::DECOcharger);
    connect(page, &CuttingPage::cutAndNextRequested, this, &CuttingController::DECOdecouperSuivant);
    connect(page, &CuttingPage::cutAndStopRequested, this, &CuttingController::DECOdecouperArreter);
    connect(page, &CuttingPage::cutRequested, this, &CuttingController::DECOdecouper);
    connect(page, &CuttingPage::previousRequested, this, &CuttingController::DECOprecedente);
}

void CuttingController::showSideBars(bool shown) {
    parts().toolbar->setVisible(shown);
    parts().pnGest->setVisible(shown);
}

void CuttingController::actCA04decoupe() {
    CuttingPage* page = parts().cuttingPage;
    showSideBars(false);
    context().showCentrePage(CentrePage::Cutting);
    page->layout()->activate();
    QImage picture;
    if (TFD* tfd = context().activeDocument()) {
        // The question is asked only when a document is open; any answer but Yes (No, Cancel or a
        // closed box) shows the side bars again and hides the centre page. With no active document
        // the page opens on an empty picture.
        const auto answer = context().ask("Attention ! cette commande vide la corbeille... Continuer ?",
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) {
            showSideBars(true);
            context().hideCentrePanels();
            return;
        }
        selection_.hideOutline();
        tfd->refresh();
        picture = tfd->document().image();
    }
    context().restrictCommands({});
    // The walk is reset on every entry, so a folder from an earlier visit is not resumed, and the
    // folder commands stay disabled until DECOdossier picks a folder with images.
    walk_ = FolderWalk();
    page->setFolderCommands(false);
    page->canvas()->setPicture(picture);
    page->resetGrid();
}

void CuttingController::DECOfermer() {
    CuttingPage* page = parts().cuttingPage;
    page->setFolderCommands(false);
    page->canvas()->clearLines();
    page->canvas()->clearRectangles();
    page->canvas()->setPicture({});
    showSideBars(true);
    context().closePanels();
    context().showActiveDocument(); // the folder walk's figures go with the page
}

void CuttingController::DECOdossier() {
    const std::filesystem::path& folder = context().captureFolder();
    // The dialog starts from the capture folder, or from the images folder when no capture folder
    // is set.
    const std::filesystem::path start = folder.empty() ? context().folders().images : folder;
    const Interaction& interaction = context().interaction();
    const QString chosen =
        interaction.chooseFolder ? interaction.chooseFolder(context().window(), toQString(start)) : QString();
    // The capture folder follows this command: the chosen folder, or the
    // start folder when the dialog is cancelled.
    context().setCaptureFolder(chosen.isEmpty() ? start : std::filesystem::path(chosen.toStdString()));
    if (chosen.isEmpty()) {
        return;
    }
    // captureFolder() now holds the chosen folder, so the walk starts there.
    walk_.choose(context().captureFolder());
    // The status shows 0 of the folder's image count before any image is loaded.
    context().showFileStatus(WalkFileStatus(0, walk_.count(), {}));
    if (walk_.count() > 0) {
        std::error_code ec;
        // The error_code overload does not throw, so a failure to create the tile folder is not
        // reported here.
        std::filesystem::create_directories(TileFolder(walk_.folder()), ec);
        parts().cuttingPage->setFolderCommands(true);
    }
}

// Folder commands need the page's use-folder box checked, a chosen folder and images still left in
// the walk.
bool CuttingController::folderCommandAllowed() const {
    return parts().cuttingPage->useFolder()->isChecked() && walk_.active() && !walk_.done();
}

void CuttingController::loadFolderImage(std::optional<std::filesystem::path> file) {
    CuttingCanvas* canvas = parts().cuttingPage->canvas();
    // An empty optional means the walk gave no file in that direction; the canvas is emptied and
    // the user is told the folder is finished.
    if (!file) {
        canvas->clearLines();
        canvas->clearRectangles();
        canvas->setPicture({});
        context().inform("Dossier terminé.");
        return;
    }
    context().showFileStatus(WalkFileStatus(walk_.loaded(), walk_.count(), file->filename().string()));
    // The loaded image goes onto the canvas as it is; a null picture makes any later cut return
    // false at the first check of cutIntoTiles.
    canvas->setPicture(common::LoadImageFile(*file).image);
}

void CuttingController::DECOcharger() {
    if (folderCommandAllowed()) {
        loadFolderImage(walk_.next());
    }
}

void CuttingController::DECOprecedente() {
    if (folderCommandAllowed()) {
        loadFolderImage(walk_.previous());
    }
}

void CuttingController::DECOdecouperArreter() {
    // Needs an image currently loaded from the walk; its tiles go to the tile folder of the walk's
    // folder and are named after that image's file name.
    if (!folderCommandAllowed() || walk_.current().empty()) {
        return;
    }
    cutIntoTiles(parts().cuttingPage->canvas()->picture(), TileFolder(walk_.folder()),
                 walk_.current().filename().string());
}

void CuttingController::DECOdecouperSuivant() {
    if (!folderCommandAllowed()) {
        return;
    }
    // The next image is loaded whatever the cut gave, even when nothing was written or overwriting
    // was declined.
    DECOdecouperArreter();
    loadFolderImage(walk_.next());
}

void CuttingController::DECOdecouper() {
    TFD* tfd = context().activeDocument();
    CuttingPage* page = parts().cuttingPage;
    // The page's acUAA06 command must be enabled; the tiles go to the tile folder beside the
    // document's file, or under the images folder when the document's path has no parent.
    if (tfd == nullptr || !page->command("acUAA06")->isEnabled()) {
        return;
    }
    const RasterDocument& document = tfd->document();
    const std::filesystem::path parent = document.path().parent_path();
    cutIntoTiles(page->canvas()->picture(), TileFolder(parent.empty() ? context().folders().images : parent),
                 document.fileName());
}

bool CuttingController::cutIntoTiles(const QImage& picture, const std::filesystem::path& folder,
                                     const std::string& sourceName) {
    if (picture.isNull()) {
        return false;
    }
    CuttingPage* page = parts().cuttingPage;
    // The plan comes from the tile rectangles drawn on the canvas, the page's start number and its
    // numbering width.
    const TilePlan plan =
        PlanTiles(page->canvas()->tiles(), folder, sourceName, page->readStartNumber(), page->numberWidth());
    if (plan.files.empty()) {
        return false;
    }
    // Tiles are never replaced without the user's word.
    if (PlanRepeatsNames(plan)) {
        context().inform("Trop de tuiles pour la largeur des numéros : choisissez une largeur plus grande.");
        return false;
    }
    // ExistingTiles lists the planned files already on disk; one question covers all of them, and
    // any answer but Yes writes nothing.
    const auto existing = ExistingTiles(plan);
    if (!existing.empty() &&
        context().ask(QString("%1 tuile(s) de ce nom existent déjà dans %2. Les remplacer ?")
                          .arg(existing.size())
                          .arg(toQString(folder)),
                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return false;
    }
    std::string error;
    // WriteTiles writes in plan order and returns how many it wrote, so files[written] is the
    // first that failed: with 3 of 5 written, the message names files[3]. A partial write still
    // returns true.
    const int written = WriteTiles(picture, plan, &error);
    if (written < static_cast<int>(plan.files.size())) {
        context().inform("Impossible d'écrire : " + toQString(plan.files[static_cast<std::size_t>(written)]) +
                         (error.empty() ? QString() : "\r\n" + QString::fromStdString(error)));
    }
    return written > 0;
}

} // namespace raster
