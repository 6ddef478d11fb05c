/*
 * Renders the active drawing once for export or printing, keeps a framed copy of it and shows a
 * preview of that copy in the drawing window in place of its picture. The export command opens the
 * file panel, and the picture or SVG is written either at once or, for large outputs, on a worker
 * thread that the `writer_` watcher finishes. The print command swaps in the print page and
 * disables both toolbars. The rendered image, the framed image, `drawing_` and `printing_` are
 * shared by all paths. `start` must succeed before `applyFrame` does anything, and `finish` is the
 * single way back, resetting that state.
 */
#include "editor/ui/controllers/export_controller.h"

#include "common/image/halftone_stretch.h"
#include "common/image/image_names.h"
#include "common/output_size_fields.h"
#include "editor/core/export/export_sizes.h"
#include "editor/core/export/export_writer.h"
#include "editor/core/export/print_layout.h"
#include "editor/core/files/file_messages.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/export_pages.h"
#include "editor/ui/panels/file_panel.h"
#include "editor/ui/panels/layer_row.h"
#include "editor/ui/tfev.h"
#include "render/export_pipeline.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QtConcurrent/QtConcurrentRun>

namespace editor {

namespace {

constexpr int kExportDoneStep = 75;      // the undo step of leaving export or print
constexpr int kBackToDrawingEntry = 447; // "Revenir au dessin"
constexpr int kInputErrorEntry = 135;    // "Erreur de saisie."
// Pictures beyond this many pixels are written off the window thread.
constexpr qint64 kLargePicture = 2'000'000;

// The wait cursor for the length of a scope, restored even when the work fails.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so each construction pushes one cursor and its
    // destructor pops exactly that one. Copying is deleted so that no second destructor pops a
    // cursor it never pushed.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The fields go in the order of `common::SizeFields`: tl, th, sl, sh, then the percentage, which
// `writeSizes` reads back from `pc`.
common::SizeFields readSizes(const SizeControls& c) {
    return {c.tl->text().toStdString(), c.th->text().toStdString(), c.sl->text().toStdString(),
            c.sh->text().toStdString(), c.percent->text().toStdString()};
}

void writeSizes(const SizeControls& c, const common::SizeFields& f) {
    c.tl->setText(QString::fromStdString(f.tl));
    c.th->setText(QString::fromStdString(f.th));
    c.sl->setText(QString::fromStdString(f.sl));
    c.sh->setText(QString::fromStdString(f.sh));
    c.percent->setText(QString::fromStdString(f.pc));
}

// `toInt` gives 0 for blank or non-numeric text, so "800" and "" yield {800, 0}.
PixelSize outputOf(const SizeControls& c) {
    return {c.sl->text().toInt(), c.sh->text().toInt()};
}

} // namespace

ExportController::ExportController(EditorContext& context, FilePanel* panel)
    : Controller(context), panel_(panel) {
    // The export section joins the file-management side page's layout when it has one, and stays
    // hidden until `exportCommand` shows it.
    QWidget* files = context.sidePage(SidePage::opGEST);
    section_ = new ExportSection(files);
    if (files->layout()) {
        files->layout()->addWidget(section_);
    }
    section_->hide();
    printPage_ = new PrintPage(context.sidePage(SidePage::opIMPR));
    // The dialog is modal and parented to the main window; only an accepted dialog lets
    // `printImage` go on. `setAskPrinter` can replace this default.
    askPrinter_ = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this->context().window());
        return dialog.exec() == QDialog::Accepted;
    };
    // Each set of size controls is bound once here; the target tells the colour chooser which
    // frame it is editing.
    bindSizes(section_->sizes, ChooserTarget::ExportFrame);
    bindSizes(printPage_->sizes, ChooserTarget::PrintFrame);
    connect(section_->format, &QComboBox::currentIndexChanged, this, [this] { formatChosen(); });
    // The export section's button goes through the action, which ends in the same
    // `applyFrame(section_->sizes)` as the handler at the end, while the print page calls
    // `applyFrame` directly.
    connect(section_->sizes.addFrame, &QPushButton::clicked, this,
            [this] { action(ActionId::unENRG01)->trigger(); });
    connect(printPage_->sizes.addFrame, &QPushButton::clicked, this,
            [this] { applyFrame(printPage_->sizes); });
    connect(printPage_->print, &QPushButton::clicked, this, [this] { guarded([this] { printImage(); }); });
    connect(printPage_->back, &QPushButton::clicked, this, [this] { finish(); });
    // Runs on the window thread once a background write from `saveImage` ends. It repeats that
    // method's synchronous tail, pops the wait cursor `saveImage` pushed and reads the path stored
    // on the watcher there.
    connect(&writer_, &QFutureWatcher<bool>::finished, this, [this] {
        panel_->relist();
        panel_->setCancelText(this->context().text(kBackToDrawingEntry));
        QApplication::restoreOverrideCursor();
        emit imageWritten(writer_.property("path").toString(), writer_.result());
    });
    handle(ActionId::unIE05_ex, [this] { guarded([this] { exportCommand(); }); });
    handle(ActionId::unIE06_im, [this] { guarded([this] { printCommand(); }); });
    handle(ActionId::unENRG01, [this] { applyFrame(section_->sizes); });
}

void ExportController::bindSizes(SizeControls& c, ChooserTarget target) {
    for (QLineEdit* side : {c.sl, c.sh}) {
        connect(side, &QLineEdit::textEdited, this, [this, &c, side](const QString& text) {
            // Only text that normalising changes is written back, so unchanged typing leaves the
            // line edit alone.
            const std::string fixed = SizeTextOnChange(text.toStdString());
            if (fixed != text.toStdString()) {
                side->setText(QString::fromStdString(fixed));
            }
            common::SizeFields f = readSizes(c);
            // The edited side drives the other one. `textEdited` fires only for user edits and not
            // for `setText`, so `writeSizes` does not re-enter these handlers.
            if (side == c.sl ? ExportSizesFromWidth(f) : ExportSizesFromHeight(f)) {
                writeSizes(c, f);
            }
        });
    }
    connect(c.percent, &QLineEdit::textEdited, this, [this, &c] {
        common::SizeFields f = readSizes(c);
        // Both outcomes write the fields back, as corrected by the conversion; an input error also
        // shows the message.
        if (common::SizesFromPercentText(f) == common::PercentEdit::InputError) {
            writeSizes(c, f);
            Inform(context(), context().text(kInputErrorEntry).toStdString());
            return;
        }
        writeSizes(c, f);
    });
    connect(c.percentList, &QComboBox::activated, this, [&c] {
        common::SizeFields f = readSizes(c);
        // `activated` fires only on a user choice, and the item's data holds the percentage.
        if (common::SizesFromPercentChoice(f, c.percentList->currentData().toInt())) {
            writeSizes(c, f);
        }
    });
    // The frame colour through the program's chooser: every colour it shows
    // goes to the shape and to the framed picture at once.
    connect(c.frameColour, &QPushButton::clicked, this, [this, &c, target] {
        // The colour travels as an int property on the button itself, and the chooser starts from
        // it. The callback may run many times during one choice, rebuilding the framed picture
        // each time.
        context().chooseColour(static_cast<int>(target), c.frameColour->property("colour").toInt(),
                               [this, &c](std::int32_t colour) {
                                   c.frameColour->setProperty("colour", colour);
                                   PaintShape(c.frameColour, colour);
                                   applyFrame(c);
                               });
    });
}

bool ExportController::start(TFEV& drawing) {
    render::RenderOutcome outcome;
    {
        // The rendering sits in its own scope so the wait cursor is gone before a failure returns.
        // On failure `drawing_` and the images keep their previous values.
        const WaitCursor wait;
        outcome = render::ExportRender(drawing.document(), context().preferences().blurCoefficient());
    }
    if (!outcome) {
        return false;
    }
    // `drawing_` is a `QPointer`, so it becomes null if the window is destroyed; `showPreview` and
    // `finish` test it.
    drawing_ = &drawing;
    rendered_ = outcome->image;
    // The drawing's mouse input is set aside while its preview is shown.
    drawing.image()->setEnabled(false);
    return true;
}

void ExportController::applyFrame(SizeControls& c) {
    // Does nothing before `start` has rendered anything.
    if (rendered_.isNull()) {
        return;
    }
    frameWidth_ = c.frameWidth->value();
    // Always built from the unframed render, so pressing the button again replaces the frame
    // instead of adding a second one.
    framed_ = render::FramedImage(rendered_, frameWidth_, c.frameColour->property("colour").toInt());
    const int percent = c.percentList->currentData().toInt();
    // The sizes are rewritten from the render's own dimensions and the chosen percentage,
    // replacing whatever was typed.
    writeSizes(c, common::SizesForPicture(rendered_.width(), rendered_.height(), percent));
    showPreview();
}

void ExportController::showPreview() {
    if (!drawing_) {
        return;
    }
    // The preview is fitted to the window picture's current size.
    preview_ = render::PreviewImage(drawing_->image()->size(), framed_);
    drawing_->image()->showInstead(&preview_);
}

// The order matters: render, frame and preview, then the section, then the panel. The name
// proposal comes last because it reads the file list that `open` filled.
void ExportController::exportCommand() {
    TFEV* drawing = context().activeDrawing();
    if (!drawing || !start(*drawing)) {
        return;
    }
    applyFrame(section_->sizes);
    section_->show();
    const ExportFormatRow& row = ExportFormatOf(format());
    section_->quality->setEnabled(row.quality);
    FilePanel::Request request;
    request.mode = PanelMode::ImageExport;
    const auto last = lastFolders_.find(row.format);
    // A folder already used for this format in this session wins; otherwise the folder comes from
    // the preferences.
    request.folder = last != lastFolders_.end() ? last->second : imageFolderOf(row.format);
    request.typeLabel = std::string(row.filter);
    request.typePatterns = std::string(row.pattern);
    request.main = [this](const std::filesystem::path& folder, const std::string& name) {
        guarded([&] { saveImage(folder, name); });
    };
    // Cancelling the panel is the way back to the drawing.
    request.cancelled = [this] { finish(); };
    panel_->open(std::move(request));
    std::vector<QString> existing;
    for (const std::filesystem::path& file : panel_->files()) {
        existing.push_back(QString::fromStdString(file.filename().string()));
    }
    const QString drawingName = QString::fromStdString(drawing->filePath().filename().string());
    panel_->setNameText(common::ProposedImageName(drawingName, existing).toStdString());
}

std::filesystem::path ExportController::imageFolderOf(ExportFormat format) const {
    switch (format) {
    case ExportFormat::Bmp:
        return context().folderInUse(FolderKind::Bmp);
    case ExportFormat::Jpg:
        return context().folderInUse(FolderKind::Jpg);
    case ExportFormat::Gif:
        return context().folderInUse(FolderKind::Gif);
    // Formats other than BMP, JPG and GIF fall back to the general images folder.
    default:
        return context().folders().images;
    }
}

ExportFormat ExportController::format() const {
    return static_cast<ExportFormat>(section_->format->currentData().toInt());
}

void ExportController::formatChosen() {
    // Format changes matter only while the panel is open for an image export.
    if (!panel_->isOpen() || panel_->mode() != PanelMode::ImageExport) {
        return;
    }
    const ExportFormatRow& row = ExportFormatOf(format());
    section_->quality->setEnabled(row.quality);
    const auto last = lastFolders_.find(row.format);
    // Without a remembered folder the panel stays in its current folder instead of jumping to the
    // preference folder.
    const std::filesystem::path folder = last != lastFolders_.end() ? last->second : panel_->folder();
    panel_->showFileType(std::string(row.filter), std::string(row.pattern), folder);
}

void ExportController::saveImage(const std::filesystem::path& folder, const std::string& name) {
    // Returns silently without a name or a framed picture, and while a background write runs, so
    // only one write goes on at a time.
    if (name.empty() || framed_.isNull() || writer_.isRunning()) {
        return;
    }
    const ExportFormatRow& row = ExportFormatOf(format());
    const QString path =
        common::ImageSavePath(QString::fromStdString(folder.string()), QString::fromStdString(name),
                              QString::fromLatin1(row.extension.data(), qsizetype(row.extension.size())));
    const std::filesystem::path target = path.toStdString();
    std::error_code ignored;
    // `exists` with an error code returns false on failure, so an unreadable target counts as
    // absent and is written without asking.
    if (std::filesystem::exists(target, ignored) &&
        !AskYesNo(context(), ReplaceQuestionText(context().lang().strings, target))) {
        return;
    }
    const PixelSize output = outputOf(section_->sizes);
    const int quality = section_->quality->value();
    std::string svg;
    QImage picture;
    if (row.picture) {
        picture = ExportPicture(framed_, output, frameWidth_);
    } else if (drawing_) {
        // The vector form keeps the chosen percentage of the drawing's own size.
        bool typed = false;
        const double percent = section_->sizes.percent->text().toDouble(&typed);
        // For example, percentage text "50" gives 0.5. Blank text with output width 800 and render
        // width 1000 gives 0.8. With neither usable the scale is 1. An SVG that cannot be made
        // leaves the text empty.
        const double scale = typed && percent > 0    ? percent / 100
                             : rendered_.width() > 0 ? double(output.width) / rendered_.width()
                                                     : 1;
        svg = ExportSvg(drawing_->document(), scale).value_or(std::string());
    }
    // The folder is remembered before the write, whatever its result.
    lastFolders_[row.format] = folder;
    const ExportFormat chosen = row.format;
    // Everything is captured by value, so the worker thread touches no member of the controller.
    const auto write = [target, chosen, quality, picture, svg] {
        // A write that fails leaves the panel as it is.
        return WriteExportFile(target, chosen, quality, picture, svg);
    };
    // The product is taken in 64 bits so large sides cannot overflow `int`. 2000 × 1000 =
    // 2,000,000 is written here at once, while 2000 × 1001 goes to the worker.
    if (qint64(output.width) * output.height > kLargePicture) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The path waits on the watcher for its `finished` handler; the cursor pushed here is
        // popped there.
        writer_.setProperty("path", path);
        writer_.setFuture(QtConcurrent::run(write));
        return;
    }
    const bool ok = write();
    panel_->relist();
    panel_->setCancelText(context().text(kBackToDrawingEntry));
    emit imageWritten(path, ok);
}

void ExportController::printCommand() {
    TFEV* drawing = context().activeDrawing();
    if (!drawing || !start(*drawing)) {
        return;
    }
    applyFrame(printPage_->sizes);
    // The back button reads as a cancel until something is printed.
    printPage_->back->setText(context().text(kPanelCancelEntry));
    printing_ = true;
    // Remembered so that `finish` can bring back the side page the print page covers.
    previousSidePage_ = context().parts().sidePages->currentIndex();
    context().parts().sidePanel->show();
    context().showSidePage(SidePage::opIMPR);
    // These steps and the disabled toolbars are undone by `finish`, but only when `printing_` is
    // set.
    context().restrict(false, 0);
    context().parts().mainToolbar->setEnabled(false);
    context().parts().secondaryToolbar->setEnabled(false);
}

void ExportController::printImage() {
    const PrintPage& p = *printPage_;
    PrintLayoutRequest request;
    request.output = outputOf(p.sizes);
    request.frameWidth = frameWidth_;
    // Blank or non-numeric fields become 0 here.
    request.ratio = p.ratio->text().toInt();
    request.marginTop = p.marginTop->text().toInt();
    request.marginLeft = p.marginLeft->text().toInt();
    request.marginBottom = p.marginBottom->text().toInt();
    request.marginRight = p.marginRight->text().toInt();
    request.centreAcross = p.centreH->isChecked();
    request.centreDown = p.centreV->isChecked();
    request.fullPage = p.fullPage->isChecked();
    // Checked before the printer is chosen, so sizes that are not allowed never open the dialog.
    if (framed_.isNull() || !PrintSizeAllowed(request)) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter_(printer)) {
        return;
    }
    // Set after the dialog, so the page's checkbox overrides the dialog's orientation. It also
    // comes before the page size is read, so the layout uses the oriented page.
    printer.setPageOrientation(p.landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const auto place = PrintLayout(request, printer.width(), printer.height());
    if (!place) {
        return;
    }
    const QImage picture = common::StretchHalftone(framed_, place->width, place->height);
    if (picture.isNull()) {
        return;
    }
    QPainter painter;
    if (painter.begin(&printer)) {
        painter.drawImage(place->x, place->y, picture);
        painter.end(); // ends the job whatever happened while drawing
    }
    // Once printing has been tried past the checks, the button offers the return to the drawing
    // instead of a cancel.
    printPage_->back->setText(context().text(kBackToDrawingEntry));
}

void ExportController::finish() {
    // The export section is hidden on both paths; the print state is restored only when the print
    // page was shown.
    section_->hide();
    if (printing_) {
        printing_ = false;
        context().parts().mainToolbar->setEnabled(true);
        context().parts().secondaryToolbar->setEnabled(true);
        context().parts().sidePages->setCurrentIndex(previousSidePage_);
        context().restrict(true, 0);
    }
    rendered_ = {};
    framed_ = {};
    preview_ = {};
    // The picture, its input and the undo step come back only when the window still exists;
    // `drawing_` is cleared in any case.
    if (drawing_) {
        drawing_->image()->showInstead(nullptr);
        drawing_->image()->setEnabled(true);
        context().refreshAfterCommand(kExportDoneStep);
    }
    drawing_ = nullptr;
}

} // namespace editor
