/*
 * Saves and prints the active document through the file panel and the print page. Saving in place
 * writes to the document's own path with a fixed JPEG quality, and falls back to the save-as flow
 * when that path gives no format. Save as has two steps: actFI05enregistrersous fills the file
 * panel and gallery and shows them, then the panel's saveRequested signal runs FEenregistrer.
 * FEenregistrer builds the picture at the output size, writes it, closes the document's window and
 * opens the written file in its place. Printing also has two steps: actFI10imprimer shows the
 * print page, and its printRequested signal runs FEimprimerPARAM, which reads the settings, asks
 * for a printer and draws the image.
 */
#include "raster/ui/controllers/output_controller.h"

#include "raster/core/save_rules.h"
#include "raster/ui/panels/file_panel.h"
#include "raster/ui/panels/gallery.h"
#include "raster/ui/panels/output_size_fields.h"
#include "raster/ui/panels/print_page.h"
#include "raster/ui/path_text.h"
#include "raster/ui/tfd.h"

#include "common/file_names.h"
#include "common/image/image_save.h"
#include "common/number_text.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>

namespace raster {
namespace {

// Builds the message shown when a write fails; the writer's reason, when not empty, goes on a
// second line after a CRLF.
QString writeFailure(const std::filesystem::path& path, const std::string& reason) {
    return "Impossible d'enregistrer le fichier : " + toQString(path) +
           (reason.empty() ? QString() : "\r\n" + QString::fromStdString(reason));
}

} // namespace

// Each handler works on whatever document is active when it runs, and returns without effect when
// none is. Cancel on the print page goes straight to the context, which closes the panels.
OutputController::OutputController(RasterContext& context) : Controller(context) {
    handle(ActionId::actFI04, [this] { actFI04enregistrer(); });
    handle(ActionId::actFI05, [this] { actFI05enregistrersous(); });
    handle(ActionId::actFI10, [this] { actFI10imprimer(); });
    connect(parts().filePanel, &FilePanel::saveRequested, this, &OutputController::FEenregistrer);
    connect(parts().printPage, &PrintPage::printRequested, this, &OutputController::FEimprimerPARAM);
    connect(parts().printPage, &PrintPage::cancelRequested, &context, &RasterContext::closePanels);
}

bool OutputController::actFI04enregistrer() {
    TFD* tfd = context().activeDocument();
    if (!tfd) {
        return false;
    }
    RasterDocument& document = tfd->document();
    // The in-place format depends on the path alone. When the path gives none, the save-as panel
    // is shown instead and false is returned, because nothing was written here.
    const auto format = SaveInPlaceFormat(document.path());
    if (!format) {
        actFI05enregistrersous();
        return false;
    }
    std::string error;
    // On failure the modified flag is left set, so closing the document still asks about the
    // changes.
    if (!common::SaveImage(document.path(), document.image(), *format, kSaveInPlaceJpegQuality, &error)) {
        context().inform(writeFailure(document.path(), error));
        return false;
    }
    // The file now holds the changes: closing will not ask about them again.
    document.setModified(false);
    return true;
}

void OutputController::actFI05enregistrersous() {
    TFD* tfd = context().activeDocument();
    if (!tfd) {
        return;
    }
    RasterDocument& document = tfd->document();
    // The selection is dropped and the view redrawn before the panel is shown.
    document.dropSelection();
    tfd->refresh();
    FilePanel* filePanel = parts().filePanel;
    const QSize size = document.image().size();
    // The save sizes and the print page both take the picture's size, so their output-size fields
    // start from it.
    filePanel->sizes().setPicture(size);
    parts().printPage->setPicture(size);
    filePanel->setMode(FilePanel::Mode::Save);
    // The document's own format is proposed; a document without one keeps
    // the format chosen last.
    if (const auto own = SaveFormatOf(document.path())) {
        filePanel->setFormat(*own);
    }
    // The proposed name is the document file's base name followed by the panel's last extension.
    filePanel->nameField()->setText(
        QString::fromStdString(common::FileBaseName(document.fileName()) + filePanel->lastExtension()));
    context().restrictCommands({});
    context().showRightPage(RightPage::Files);
    context().showCentrePage(CentrePage::Gallery);
    // The gallery lists the files that the file panel holds for its folder.
    parts().gallery->setFiles(filePanel->files());
}

void OutputController::FEenregistrer() {
    TFD* tfd = context().activeDocument();
    if (!tfd) {
        return;
    }
    RasterDocument& document = tfd->document();
    FilePanel* filePanel = parts().filePanel;
    const SaveFormat format = filePanel->format();
    filePanel->setFormat(format);

    // The picture at the output size.
    const OutputSizeFields& sizes = filePanel->sizes();
    QImage picture;
    // At picture size, an unchanged copy of the image is saved. Otherwise both fields must parse
    // as 32-bit integers, and OutputPicture makes the picture at that size. A failed parse, or a
    // null picture from OutputPicture, stops the save with a message.
    if (sizes.outputIsPictureSize()) {
        picture = document.image().copy();
    } else {
        const auto width = common::ParseInt32(sizes.outputWidth()->text().toStdString());
        const auto height = common::ParseInt32(sizes.outputHeight()->text().toStdString());
        if (width && height) {
            picture = OutputPicture(document.image(), QSize(*width, *height));
        }
    }
    if (picture.isNull()) {
        context().inform("Taille de sortie incorrecte.");
        return;
    }

    QLineEdit* nameField = filePanel->nameField();
    // Any extension is stripped from the typed name and the bare name is written back into the
    // field. SaveAsPath then builds the path from folder, name and format; an empty result means
    // the name is refused.
    nameField->setText(QString::fromStdString(NameWithoutExtension(nameField->text().toStdString())));
    const auto path = SaveAsPath(filePanel->folder().toStdString(), nameField->text().toStdString(), format);
    if (!path) {
        context().inform("Nom de fichier incorrect.");
        return;
    }
    // The error_code overload keeps a failed check from throwing, and such a failure counts as no
    // existing file. Only Yes replaces the file; No and Cancel both stop the save.
    std::error_code exists;
    if (std::filesystem::exists(*path, exists) &&
        context().ask("Fichier existant. Remplacer ?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes) {
        return;
    }
    std::string error;
    if (!common::SaveImage(*path, picture, ImageFormatOf(format), filePanel->jpegQuality(), &error)) {
        context().inform(writeFailure(*path, error));
        return;
    }
    // The written file holds the work: the document closes without asking,
    // and the file is opened afresh in its place.
    document.setModified(false);
    // Without an MDI window around the document, the file is opened without closing anything.
    QMdiSubWindow* window = qobject_cast<QMdiSubWindow*>(tfd->parentWidget());
    if (window && !window->close()) {
        return;
    }
    context().openDocumentFile(*path);
    context().closePanels();
}

void OutputController::actFI10imprimer() {
    TFD* tfd = context().activeDocument();
    if (!tfd) {
        return;
    }
    // The print page takes the picture's size, the centre panels are hidden, and the commands are
    // restricted to actFI10 while the page is shown.
    parts().printPage->setPicture(tfd->document().image().size());
    context().hideCentrePanels();
    context().restrictCommands({ActionId::actFI10});
    context().showRightPage(RightPage::Print);
}

void OutputController::FEimprimerPARAM() {
    TFD* tfd = context().activeDocument();
    if (!tfd) {
        return;
    }
    PrintPage* printPage = parts().printPage;
    PrintSettings settings;
    QString badRatio;
    // read fills the settings. RatioNotWhole also puts the offending text into badRatio for the
    // message; FieldNotWhole returns here without a message.
    switch (printPage->read(settings, &badRatio)) {
    case PrintPage::Reading::RatioNotWhole:
        context().inform("'" + badRatio + "' n'est pas une valeur entière correcte");
        return;
    case PrintPage::Reading::FieldNotWhole:
        return;
    case PrintPage::Reading::Ok:
        break;
    }
    // Settings that give no printed size print nothing, and no message is shown.
    if (!PrintedSize(settings)) {
        return;
    }
    // A high-resolution printer works in printer dots. The orientation is set after the printer is
    // chosen, so the page's choice applies to the chosen printer. The paint rectangle in dots is
    // the page that PrintPlacement fits the picture into.
    QPrinter printer(QPrinter::HighResolution);
    if (!context().interaction().choosePrinter(context().window(), printer)) {
        return;
    }
    printer.setPageOrientation(printPage->landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const auto placement = PrintPlacement(settings, page);
    if (!placement) {
        return;
    }
    QPainter painter;
    // A painter that cannot begin on the printer ends the print with a message.
    if (!painter.begin(&printer)) {
        context().inform("Impression impossible.");
        return;
    }
    // Stretched by the nearest pixel, without smoothing, and drawn unscaled
    // at its place in printer dots.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Drawing into the placement rectangle stretches the whole image to fill it.
    painter.drawImage(*placement, tfd->document().image());
    painter.end();
}

} // namespace raster
