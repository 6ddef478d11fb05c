#pragma once
// Image export and printing: "Enregistrer l'image" renders the active
// drawing, shows its preview in the drawing window and opens the file panel
// with the export section; "Imprimer l'image" renders it and shows the print
// page. Both end with "Revenir au dessin", which gives the drawing back and
// records an undo step.

#include "editor/core/colour/chooser_session.h"
#include "editor/core/export/export_formats.h"
#include "editor/ui/controllers/controller.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <map>

class QPrinter;

namespace editor {

class ExportSection;
class FilePanel;
class PrintPage;
struct SizeControls;
class TFEV;

class ExportController : public Controller {
    Q_OBJECT
public:
    ExportController(EditorContext& context, FilePanel* panel);

    ExportSection* exportSection() const { return section_; }
    PrintPage* printPage() const { return printPage_; }
    // Chooses the printer: the print dialog by default; false cancels.
    using AskPrinter = std::function<bool(QPrinter& printer)>;
    void setAskPrinter(AskPrinter ask) { askPrinter_ = std::move(ask); }
    // The picture shown in the drawing window while exporting or printing.
    const QImage& preview() const { return preview_; }
    const QImage& rendered() const { return rendered_; }
    // True while a large picture is being written off the window thread.
    bool writing() const { return writer_.isRunning(); }

signals:
    // A picture was written (or failed to be: `ok` false).
    void imageWritten(const QString& path, bool ok);

private:
    // Renders the active drawing into R and F and shows the preview; false
    // when nothing is drawn or the rendering fails.
    bool start(TFEV& drawing);
    void exportCommand();
    void printCommand();
    // "Ajouter": F again with the frame of `controls`, the sizes and the preview.
    void applyFrame(SizeControls& controls);
    void showPreview();
    // The size fields, and the frame colour shape opening the chooser with `target`.
    void bindSizes(SizeControls& controls, ChooserTarget target);
    void formatChosen();
    void saveImage(const std::filesystem::path& folder, const std::string& name);
    void printImage();
    // Gives the drawing back: preview gone, images freed, undo step recorded.
    void finish();
    ExportFormat format() const;
    // The first folder of a format: the preferences' folder of BMP, JPG or GIF images.
    std::filesystem::path imageFolderOf(ExportFormat format) const;

    FilePanel* panel_;
    ExportSection* section_ = nullptr;
    PrintPage* printPage_ = nullptr;
    AskPrinter askPrinter_;
    QPointer<TFEV> drawing_;
    QImage rendered_; // R
    QImage framed_;   // F
    QImage preview_;
    int frameWidth_ = 0;
    bool printing_ = false;    // the print page is shown
    int previousSidePage_ = 0; // the side page the print page replaced
    std::map<ExportFormat, std::filesystem::path> lastFolders_;
    QFutureWatcher<bool> writer_;
};

} // namespace editor
