/*
 * Handles document and file commands: a new image sized from the options bar, opening through the
 * file panel and its gallery, deleting from the gallery, closing with a save question, undo and
 * redo, zoom by step or wheel, and showing or hiding the right-hand panel. The constructor wires
 * the actions, installs closeGuard as the context's close guard, connects wheel zoom on every
 * document created afterwards, and links the file panel and gallery so that a choice in one is
 * shown in the other. Saving on close goes through the OutputController.
 */
#include "raster/ui/controllers/files_controller.h"

#include "raster/core/new_image.h"
#include "raster/ui/controllers/output_controller.h"
#include "raster/ui/image_control.h"
#include "raster/ui/panels/file_panel.h"
#include "raster/ui/panels/gallery.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/path_text.h"
#include "raster/ui/tfd.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace raster {

FilesController::FilesController(RasterContext& context, OutputController& output)
    : Controller(context), output_(output) {
    handle(ActionId::actFI01, [this] { actFI01nouveau(); });
    handle(ActionId::actFI02, [this] { actFI02ouvrir(); });
    handle(ActionId::actFI03, [this] { actFI03fermer(); });
    handle(ActionId::actED04, [this] { actED04annuler(); });
    handle(ActionId::actED05, [this] { actED05refaire(); });
    handle(ActionId::actAF01, [this] { actAF01zoomplus(); });
    handle(ActionId::actAF02, [this] { actAF02zoommoins(); });
    handle(ActionId::actAF03, [this] { actAF03panneau(); });
    // closeGuard returns false on Cancel or when a requested save leaves the document unsaved,
    // true otherwise.
    context.setCloseGuard([this](TFD& window) { return closeGuard(window); });
    // Each document created later gets its own wheel connection; tfd is captured so the zoom
    // applies to that document rather than to whichever is active.
    connect(&context, &RasterContext::documentCreated, this, [this](TFD* tfd) {
        connect(tfd->imageControl(), &ImageControl::zoomWheel, this,
                [this, tfd](int delta) { wheelZoomed(tfd, delta); });
    });

    connect(parts().optionsBar, &OptionsBar::createRequested, this, &FilesController::FEvalidercreer);
    FilePanel* filePanel = parts().filePanel;
    Gallery* gallery = parts().gallery;
    filePanel->setFolder(toQString(context.folders().images));
    connect(filePanel, &FilePanel::filesChanged, this, &FilesController::refreshGallery);
    connect(filePanel, &FilePanel::fileChosen, gallery, [gallery](int i) { gallery->choose(i, true); });
    connect(filePanel, &FilePanel::openRequested, this, &FilesController::FEouvrir);
    connect(filePanel, &FilePanel::cancelRequested, &context, &RasterContext::closePanels);
    connect(filePanel, &FilePanel::inputError, this, [this] { this->context().inform("Erreur de saisie"); });
    connect(gallery, &Gallery::fileClicked, filePanel, &FilePanel::chooseFile);
    // A double click opens the file only in Open mode; in any other mode it only chooses it.
    connect(gallery, &Gallery::fileDoubleClicked, this, [this, filePanel](int i) {
        filePanel->chooseFile(i);
        if (filePanel->mode() == FilePanel::Mode::Open) {
            FEouvrir();
        }
    });
    connect(gallery, &Gallery::deleteRequested, this, &FilesController::AFsuppimage);
    connect(gallery, &Gallery::displayFailed, this,
            [this] { this->context().inform("Erreur affichage des image"); });
}

void FilesController::actFI01nouveau() {
    parts().optionsBar->showPage(OptionsPage::NewImage);
}

void FilesController::FEvalidercreer() {
    // Index 1 of a unit list means millimetres; any other index means pixels.
    const auto unit = [](QComboBox* list) {
        return list->currentIndex() == 1 ? LengthUnit::Millimetres : LengthUnit::Pixels;
    };
    OptionsBar* bar = parts().optionsBar;
    QLineEdit* width = bar->widthField();
    QLineEdit* height = bar->heightField();
    // Empty fields are filled with 500 by 600 before parsing, and these defaults stay in the
    // fields.
    if (width->text().isEmpty()) {
        width->setText("500");
    }
    if (height->text().isEmpty()) {
        height->setText("600");
    }
    const auto size = NewImageSize(width->text().toStdString(), unit(bar->widthUnit()),
                                   height->text().toStdString(), unit(bar->heightUnit()));
    // On a rejected size nothing is created and the options page stays shown for correction.
    if (!size) {
        context().inform("Taille d'image incorrecte : de 1 à 30000 pixels de côté.");
        return;
    }
    // The counter is incremented first, so the first untitled image is number 1, and numbers are
    // not reused within a session even after a close.
    context().createDocument(UntitledPath(++untitledCount_),
                             RasterDocument::BlankImage(size->width(), size->height()));
    bar->showPage(OptionsPage::Empty);
}

void FilesController::actFI02ouvrir() {
    if (TFD* tfd = context().activeDocument()) {
        // The active document's selection is dropped before the file page takes over the window.
        tfd->document().dropSelection();
        tfd->refresh();
    }
    context().restrictCommands({});
    FilePanel* filePanel = parts().filePanel;
    filePanel->setMode(FilePanel::Mode::Open);
    // The page opens on the folder used last (the images folder at first),
    // shown in the tree too: that folder may not have existed when the panel
    // was built.
    filePanel->setFolder(filePanel->folder());
    context().showRightPage(RightPage::Files);
    context().showCentrePage(CentrePage::Gallery);
    parts().gallery->setFiles(filePanel->files());
}

void FilesController::FEouvrir() {
    FilePanel* filePanel = parts().filePanel;
    const QString name = filePanel->chosenName();
    if (name.isEmpty()) {
        return;
    }
    // The path is built from the panel's folder and the chosen name and compared exactly with the
    // paths of the open documents.
    const std::filesystem::path path = QDir(filePanel->folder()).filePath(name).toStdString();
    for (TFD* tfd : context().documents()) {
        if (tfd->document().path() == path) {
            context().inform("Fichier déjà ouvert.");
            return;
        }
    }
    // When opening fails the panels stay open, so another file can be chosen.
    if (context().openDocumentFile(path)) {
        context().closePanels();
    }
}

void FilesController::AFsuppimage(int index) {
    const QStringList files = parts().gallery->files();
    // An index outside the gallery's current list is ignored.
    if (index < 0 || index >= files.size()) {
        return;
    }
    const QString path = files[index];
    if (context().ask("Supprimer l'image : " + path, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes) {
        return;
    }
    QFile::remove(path);
    // Setting the panel's folder again is how this controller reloads its file list after the
    // deletion.
    parts().filePanel->setFolder(parts().filePanel->folder());
}

void FilesController::actFI03fermer() {
    if (QMdiSubWindow* window = parts().mdi->currentSubWindow()) {
        window->close();
    }
}

bool FilesController::closeGuard(TFD& window) {
    RasterDocument& document = window.document();
    // An unmodified document closes without a question.
    if (!document.modified()) {
        return true;
    }
    const QString text =
        QString("Enregistrer les modifications: \r\n %s?").replace("%s", toQString(document.path()));
    const auto answer = context().ask(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) {
        return false;
    }
    if (answer == QMessageBox::Yes) {
        // The window is made active first, because the save is called with no document argument;
        // the close is allowed only when the save succeeds and leaves the document unmodified.
        context().activate(&window);
        // A document that cannot be saved in place stays open with the save
        // panel shown, so that closing never loses the changes.
        return output_.actFI04enregistrer() && !document.modified();
    }
    // Answering No closes the document without saving.
    return true;
}

void FilesController::actED04annuler() {
    if (TFD* tfd = context().activeDocument()) {
        tfd->document().undo();
        context().showDocumentStep(tfd);
    }
}

void FilesController::actED05refaire() {
    if (TFD* tfd = context().activeDocument()) {
        tfd->document().redo();
        context().showDocumentStep(tfd);
    }
}

// step maps the current zoom level to the next one (ZoomIn or ZoomOut); applyZoom then redraws the
// document at the stored level.
void FilesController::stepZoom(int (*step)(int level)) {
    if (TFD* tfd = context().activeDocument()) {
        tfd->document().setZoomLevel(step(tfd->document().zoomLevel()));
        tfd->applyZoom();
    }
}

void FilesController::actAF01zoomplus() {
    stepZoom(&ZoomIn);
}

void FilesController::actAF02zoommoins() {
    stepZoom(&ZoomOut);
}

void FilesController::wheelZoomed(TFD* tfd, int delta) {
    // wheelZoom_ is one object shared by all documents; when the turn leaves the level unchanged,
    // nothing is set or redrawn.
    const int level = wheelZoom_.turn(tfd->document().zoomLevel(), delta);
    if (level != tfd->document().zoomLevel()) {
        tfd->document().setZoomLevel(level);
        tfd->applyZoom();
    }
}

void FilesController::actAF03panneau() {
    parts().pnGest->setVisible(!parts().pnGest->isVisible());
}

void FilesController::refreshGallery() {
    // The gallery is reloaded only while it is the centre page shown; actFI02ouvrir fills it
    // itself when it opens.
    if (context().centrePanelsShown() && context().centrePage() == CentrePage::Gallery) {
        parts().gallery->setFiles(parts().filePanel->files());
    }
}

} // namespace raster
