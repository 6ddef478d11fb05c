// The main window's tile cutting mode: entering and leaving it, cutting the
// active document or the images of a folder one after the other.
#include "raster/ui/tfp.h"

#include "raster/ui/cutting_page.h"
#include "raster/ui/tfd.h"

#include "common/image/bitmap_load.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QToolBar>

namespace raster {
namespace {

QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

// Each page button goes to a DECO handler. Load and skip both go to DECOcharger, which moves on to
// the next image of the folder.
void TFP::buildCuttingPage() {
    cuttingPage_ = new CuttingPage(pcPANN_);
    pcPANN_->addWidget(cuttingPage_);
    connect(cuttingPage_, &CuttingPage::closeRequested, this, &TFP::DECOfermer);
    connect(cuttingPage_, &CuttingPage::chooseFolderRequested, this, &TFP::DECOdossier);
    connect(cuttingPage_, &CuttingPage::loadRequested, this, &TFP::DECOcharger);
    connect(cuttingPage_, &CuttingPage::skipRequested, this, &TFP::DECOcharger);
    connect(cuttingPage_, &CuttingPage::cutAndNextRequested, this, &TFP::DECOdecouperSuivant);
    connect(cuttingPage_, &CuttingPage::cutAndStopRequested, this, &TFP::DECOdecouperArreter);
    connect(cuttingPage_, &CuttingPage::cutRequested, this, &TFP::DECOdecouper);
    connect(cuttingPage_, &CuttingPage::previousRequested, this, &TFP::DECOprecedente);
}

void TFP::actCA04decoupe() {
    // Cutting mode is shown before the question is asked, so a refusal has to restore the toolbar,
    // the right-hand panel and the centre panels by hand.
    toolbar_->hide();
    pnGest_->hide();
    showCentrePage(CentrePage::Cutting);
    cuttingPage_->layout()->activate();
    QImage picture;
    if (TFD* tfd = activeDocument()) {
        const auto answer =
            interaction_.ask(this, "Attention ! cette commande vide la corbeille... Continuer ?",
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Any answer other than Yes, including Cancel and No, leaves cutting mode.
        if (answer != QMessageBox::Yes) {
            toolbar_->show();
            pnGest_->show();
            hideCentrePanels();
            return;
        }
        hideOutline();
        tfd->refresh();
        // With no active document nothing is asked, and the page opens on a null picture.
        picture = tfd->document().image();
    }
    restrictCommands({});
    // Each entry starts a fresh walk, and the folder commands stay off until DECOdossier finds
    // images in a chosen folder.
    walk_ = FolderWalk();
    cuttingPage_->setFolderCommands(false);
    cuttingPage_->canvas()->setPicture(picture);
    cuttingPage_->resetGrid();
}

void TFP::DECOfermer() {
    cuttingPage_->setFolderCommands(false);
    cuttingPage_->canvas()->clearLines();
    cuttingPage_->canvas()->clearRectangles();
    cuttingPage_->canvas()->setPicture({});
    toolbar_->show();
    pnGest_->show();
    closePanels();
    showActiveDocument(); // the folder walk's figures go with the page
}

void TFP::DECOdossier() {
    // The dialog starts in the capture folder, or in the images folder when no capture folder is
    // set.
    const std::filesystem::path start = captureFolder_.empty() ? folders_.images : captureFolder_;
    const QString chosen =
        interaction_.chooseFolder ? interaction_.chooseFolder(this, toQString(start)) : QString();
    // The capture folder follows this command: the chosen folder, or the
    // start folder when the dialog is cancelled.
    captureFolder_ = chosen.isEmpty() ? start : std::filesystem::path(chosen.toStdString());
    if (chosen.isEmpty()) {
        return;
    }
    walk_.choose(captureFolder_);
    // The status shows 0 of the folder's count, with no file name, until an image is loaded.
    showFileStatus(WalkFileStatus(0, walk_.count(), {}));
    if (walk_.count() > 0) {
        std::error_code ec;
        // The tile folder is created only when the folder holds images. Errors go into ec and are
        // not reported here.
        std::filesystem::create_directories(TileFolder(walk_.folder()), ec);
        cuttingPage_->setFolderCommands(true);
    }
}

// Folder commands need the folder box ticked, a walk started, and images still left.
bool TFP::folderCommandAllowed() const {
    return cuttingPage_->useFolder()->isChecked() && walk_.active() && !walk_.done();
}

void TFP::loadFolderImage(std::optional<std::filesystem::path> file) {
    CuttingCanvas* canvas = cuttingPage_->canvas();
    // An empty optional means the walk has no image to give, so the canvas is emptied and the user
    // is told the folder is finished.
    if (!file) {
        canvas->clearLines();
        canvas->clearRectangles();
        canvas->setPicture({});
        interaction_.inform(this, "Dossier terminé.");
        return;
    }
    showFileStatus(WalkFileStatus(walk_.loaded(), walk_.count(), file->filename().string()));
    // An unreadable file leaves a null picture on the canvas, which cutIntoTiles then refuses.
    canvas->setPicture(common::LoadImageFile(*file).image);
}

void TFP::DECOcharger() {
    if (folderCommandAllowed()) {
        loadFolderImage(walk_.next());
    }
}

void TFP::DECOprecedente() {
    if (folderCommandAllowed()) {
        loadFolderImage(walk_.previous());
    }
}

void TFP::DECOdecouperArreter() {
    // There is nothing to cut until an image has been loaded from the walk.
    if (!folderCommandAllowed() || walk_.current().empty()) {
        return;
    }
    cutIntoTiles(cuttingPage_->canvas()->picture(), TileFolder(walk_.folder()),
                 walk_.current().filename().string());
}

void TFP::DECOdecouperSuivant() {
    if (!folderCommandAllowed()) {
        return;
    }
    // The current image is cut before the next one loads. If nothing is loaded yet, the cut
    // returns early but the walk still advances.
    DECOdecouperArreter();
    loadFolderImage(walk_.next());
}

void TFP::DECOdecouper() {
    TFD* tfd = activeDocument();
    // The single-document cut follows the enabled state of the page's acUAA06 command.
    if (tfd == nullptr || !cuttingPage_->command("acUAA06")->isEnabled()) {
        return;
    }
    const RasterDocument& document = tfd->document();
    const std::filesystem::path parent = document.path().parent_path();
    // Tiles go next to the document's file. A document whose path has no parent folder, such as an
    // untitled one, uses the images folder.
    cutIntoTiles(cuttingPage_->canvas()->picture(), TileFolder(parent.empty() ? folders_.images : parent),
                 document.fileName());
}

bool TFP::cutIntoTiles(const QImage& picture, const std::filesystem::path& folder,
                       const std::string& sourceName) {
    if (picture.isNull()) {
        return false;
    }
    // The plan comes from the canvas's tile rectangles and the page's start number and number
    // width.
    const TilePlan plan = PlanTiles(cuttingPage_->canvas()->tiles(), folder, sourceName,
                                    cuttingPage_->readStartNumber(), cuttingPage_->numberWidth());
    if (plan.files.empty()) {
        return false;
    }
    // Tiles are never replaced without the user's word.
    if (PlanRepeatsNames(plan)) {
        interaction_.inform(
            this, "Trop de tuiles pour la largeur des numéros : choisissez une largeur plus grande.");
        return false;
    }
    // Any planned names that already exist need one Yes; for example, 3 existing tiles are named
    // together in a single question.
    const auto existing = ExistingTiles(plan);
    if (!existing.empty() &&
        interaction_.ask(this,
                         QString("%1 tuile(s) de ce nom existent déjà dans %2. Les remplacer ?")
                             .arg(existing.size())
                             .arg(toQString(folder)),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return false;
    }
    std::string error;
    const int written = WriteTiles(picture, plan, &error);
    // WriteTiles returns how many tiles it wrote in plan order, so files[written] is the first one
    // that failed. For example, with 5 planned and 2 written, the message names the third file.
    if (written < static_cast<int>(plan.files.size())) {
        interaction_.inform(
            this, "Impossible d'écrire : " + toQString(plan.files[static_cast<std::size_t>(written)]) +
                      (error.empty() ? QString() : "\r\n" + QString::fromStdString(error)));
    }
    // The result is true as soon as one tile was written, even if later ones failed.
    return written > 0;
}

} // namespace raster
