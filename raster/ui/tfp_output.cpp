// The main window's output commands: save in place, save as and print.
#include "raster/ui/tfp.h"

#include "raster/core/save_rules.h"
#include "raster/ui/file_panel.h"
#include "raster/ui/gallery.h"
#include "raster/ui/output_size_fields.h"
#include "raster/ui/print_page.h"
#include "raster/ui/tfd.h"

#include "common/file_names.h"
#include "common/image/image_save.h"
#include "common/number_text.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>

namespace raster {
namespace {

// Converts through path::string(), whose bytes QString::fromStdString reads as UTF-8.
QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The message names the path. A non-empty reason is added on a new line after CR LF; an empty one
// adds nothing.
QString writeFailure(const std::filesystem::path& path, const std::string& reason) {
    return "Impossible d'enregistrer le fichier : " + toQString(path) +
           (reason.empty() ? QString() : "\r\n" + QString::fromStdString(reason));
}

} // namespace

// Saves the active document over its own file, returning true only when the file was written.
// Without an active document it returns false.
bool TFP::actFI04enregistrer() {
    TFD* tfd = activeDocument();
    if (!tfd) {
        return false;
    }
    RasterDocument& document = tfd->document();
    const auto format = SaveInPlaceFormat(document.path());
    // When the path has no format for saving in place, the save-as panel opens instead. The result
    // is false because nothing has been written yet.
    if (!format) {
        actFI05enregistrersous();
        return false;
    }
    std::string error;
    // Saving in place uses the fixed JPEG quality, not the one set in the file panel.
    if (!common::SaveImage(document.path(), document.image(), *format, kSaveInPlaceJpegQuality, &error)) {
        interaction_.inform(this, writeFailure(document.path(), error));
        return false;
    }
    // The file now holds the changes: closing will not ask about them again.
    document.setModified(false);
    return true;
}

// Only prepares the save-as panel and shows the gallery; the file is written later by
// FEenregistrer.
void TFP::actFI05enregistrersous() {
    TFD* tfd = activeDocument();
    if (!tfd) {
        return;
    }
    RasterDocument& document = tfd->document();
    document.dropSelection();
    tfd->refresh();
    const QSize size = document.image().size();
    // Both the file panel's size fields and the print page start from the document's current
    // picture size.
    filePanel_->sizes().setPicture(size);
    printPage_->setPicture(size);
    filePanel_->setMode(FilePanel::Mode::Save);
    // The document's own format is proposed; a document without one keeps
    // the format chosen last.
    if (const auto own = SaveFormatOf(document.path())) {
        filePanel_->setFormat(*own);
    }
    // Proposes the document's base name, as common::FileBaseName returns it, followed by the
    // extension the file panel last used.
    filePanel_->nameField()->setText(
        QString::fromStdString(common::FileBaseName(document.fileName()) + filePanel_->lastExtension()));
    restrictCommands({});
    showRightPage(RightPage::Files);
    showCentrePage(CentrePage::Gallery);
    gallery_->setFiles(filePanel_->files());
}

// Writes the picture chosen in the save-as panel, then reopens the written file in place of the
// document.
void TFP::FEenregistrer() {
    TFD* tfd = activeDocument();
    if (!tfd) {
        return;
    }
    RasterDocument& document = tfd->document();
    const SaveFormat format = filePanel_->format();
    filePanel_->setFormat(format);

    // The picture at the output size.
    const OutputSizeFields& sizes = filePanel_->sizes();
    QImage picture;
    // The picture is copied whole when the output size is the picture size. Otherwise both fields
    // must parse as integers. For example, a width of "abc" leaves the picture null, as does a
    // null result from OutputPicture, and the output-size message is shown.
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
        interaction_.inform(this, "Taille de sortie incorrecte.");
        return;
    }

    QLineEdit* nameField = filePanel_->nameField();
    // Any extension the user typed is removed from the name field first. SaveAsPath then builds
    // the path from the folder, the name and the format, and an empty result means the name was
    // refused.
    nameField->setText(QString::fromStdString(NameWithoutExtension(nameField->text().toStdString())));
    const auto path = SaveAsPath(filePanel_->folder().toStdString(), nameField->text().toStdString(), format);
    if (!path) {
        interaction_.inform(this, "Nom de fichier incorrect.");
        return;
    }
    // The error_code form does not throw: if the check fails, exists returns false and the file is
    // written without asking. When asked, only Yes goes on; No and Cancel both stop.
    std::error_code exists;
    if (std::filesystem::exists(*path, exists) &&
        interaction_.ask(this, "Fichier existant. Remplacer ?",
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes) {
        return;
    }
    std::string error;
    // Unlike saving in place, this write uses the JPEG quality set in the panel.
    if (!common::SaveImage(*path, picture, ImageFormatOf(format), filePanel_->jpegQuality(), &error)) {
        interaction_.inform(this, writeFailure(*path, error));
        return;
    }
    // The written file holds the work: the document closes without asking,
    // and the file is opened afresh in its place.
    document.setModified(false);
    // If the document's sub-window refuses to close, the written file is not opened and the panels
    // stay as they are.
    QMdiSubWindow* window = qobject_cast<QMdiSubWindow*>(tfd->parentWidget());
    if (window && !window->close()) {
        return;
    }
    openDocumentFile(*path);
    closePanels();
}

void TFP::actFI10imprimer() {
    TFD* tfd = activeDocument();
    if (!tfd) {
        return;
    }
    printPage_->setPicture(tfd->document().image().size());
    hideCentrePanels();
    restrictCommands({"actFI10"});
    showRightPage(RightPage::Print);
}

// Reads the print settings, asks for a printer, places the picture on the page and paints it.
void TFP::FEimprimerPARAM() {
    TFD* tfd = activeDocument();
    if (!tfd) {
        return;
    }
    PrintSettings settings;
    QString badRatio;
    switch (printPage_->read(settings, &badRatio)) {
    // A ratio that is not a whole number is reported with its text in quotes; a field that is not
    // whole stops printing without a message here.
    case PrintPage::Reading::RatioNotWhole:
        interaction_.inform(this, "'" + badRatio + "' n'est pas une valeur entière correcte");
        return;
    case PrintPage::Reading::FieldNotWhole:
        return;
    case PrintPage::Reading::Ok:
        break;
    }
    // When no printed size can be derived from the settings, this returns before the printer
    // dialog opens.
    if (!PrintedSize(settings)) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!interaction_.choosePrinter(this, printer)) {
        return;
    }
    printer.setPageOrientation(printPage_->landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The orientation is set first, so that the paint rectangle measured in printer dots has the
    // width and height of the chosen orientation.
    const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const auto placement = PrintPlacement(settings, page);
    if (!placement) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        interaction_.inform(this, "Impression impossible.");
        return;
    }
    // Stretched by the nearest pixel, without smoothing, and drawn unscaled
    // at its place in printer dots.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The picture is scaled into the placement rectangle that PrintPlacement computed within the
    // page.
    painter.drawImage(*placement, tfd->document().image());
    painter.end();
}

} // namespace raster
