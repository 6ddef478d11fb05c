/*
 * Main window of the drawing viewer. It holds a left toolbar of eight actions, a stacked side
 * panel (file, print or parameters) shown while its action is checked, and a view of the current
 * drawing. A session object reads a folder's drawings and opens one with the chosen blur
 * coefficient. The window renders the session's final image into displayed_, shows a preview of
 * it, and fills the save and print size fields from it. Saving and printing both stretch
 * displayed_ to the sizes typed in those fields. The language table is loaded once. applyLanguage
 * rebuilds strings_, which entry() reads by number.
 */
#include "viewer/ui/viewer_window.h"

#include "common/image/halftone_stretch.h"
#include "common/image/image_names.h"
#include "common/image/image_save.h"
#include "common/lang/lang_resources.h"
#include "common/lang/language_names.h"
#include "common/output_size_fields.h"
#include "common/widgets/lang_translate.h"
#include "common/widgets/qt_translations.h"
#include "render/export_pipeline.h"
#include "render/viewer_render.h"
#include "viewer/core/page_geometry.h"
#include "viewer/ui/drawing_view.h"
#include "viewer/ui/file_panel.h"
#include "viewer/ui/parameters_panel.h"
#include "viewer/ui/print_panel.h"
#include "viewer/ui/toolbar_pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

namespace viewer {

using common::FilterImageName;
using common::PercentEdit;
using common::ProposedImageName;
using common::SizeFields;
using common::SizesForPicture;
using common::SizesFromHeight;
using common::SizesFromPercentChoice;
using common::SizesFromPercentText;
using common::SizesFromWidth;

namespace {

// Fixed width of the side panel stack, so the drawing view takes all remaining width.
constexpr int kPanelWidth = 300;

// Fields travel as std::string in SizeFields order: rendered width, rendered height, output width,
// output height, percent.
SizeFields readFields(QLineEdit* tl, QLineEdit* th, QLineEdit* sl, QLineEdit* sh, QLineEdit* pc) {
    return {tl->text().toStdString(), th->text().toStdString(), sl->text().toStdString(),
            sh->text().toStdString(), pc->text().toStdString()};
}

// Only the three editable fields are written back, and only when their text differs, so a field
// the user is typing in is left alone if the rule kept it.
void writeFields(const SizeFields& f, QLineEdit* sl, QLineEdit* sh, QLineEdit* pc) {
    for (auto [edit, text] : {std::pair{sl, &f.sl}, std::pair{sh, &f.sh}, std::pair{pc, &f.pc}}) {
        const QString value = QString::fromStdString(*text);
        if (edit->text() != value) {
            edit->setText(value);
        }
    }
}

// The output size as whole numbers; nothing when either is not one.
std::optional<QSize> outputSize(QLineEdit* sl, QLineEdit* sh) {
    bool okW = false, okH = false;
    // toInt fails on empty text or text such as "12a". Zero and negative values pass here and are
    // checked by the callers.
    const int w = sl->text().toInt(&okW), h = sh->text().toInt(&okH);
    if (!okW || !okH) {
        return std::nullopt;
    }
    return QSize(w, h);
}

} // namespace

// Both the open folder and the save folder start at startFolder, then change independently through
// chooseFolder.
ViewerWindow::ViewerWindow(const QString& startFolder, QWidget* parent)
    : QMainWindow(parent), openFolder_(startFolder), saveFolder_(startFolder) {
    setObjectName(QStringLiteral("FVisuel"));
    setWindowTitle(kProgramCaption);
    resize(890, 636);
    setMinimumSize(380, 420);
    // Centres the 890 by 636 window on the primary screen's free area. With no primary screen, the
    // position is left to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - QPoint(890 / 2, 636 / 2));
    }

    // Prompts go through these function members, so every dialog uses the program caption and this
    // window as parent.
    askPrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    tell = [this](const QString& text) { QMessageBox::information(this, kProgramCaption, text); };
    askYesNo = [this](const QString& text) {
        return QMessageBox::question(this, kProgramCaption, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };

    // Order matters here. bindSizeFields and the settings code below use panels made by
    // buildPanels, and applyLanguage walks the actions_ list filled by buildActions.
    buildActions();
    buildPanels();
    bindSizeFields();

    // The status bar label shows the memory text. Title updates later copy their text from this
    // label.
    memoryLabel_ = new QLabel(this);
    memoryLabel_->setObjectName(QStringLiteral("lbMem"));
    statusBar()->addWidget(memoryLabel_);
    memoryLabel_->setText(CurrentMemoryLabel());

    // The language table; without it the designed texts stay. The language
    // and blur coefficient are those of the last run.
    table_ = common::LoadLangTable(common::LangTableId::Viewer);
    settingsPath_ = ViewerSettingsPath();
    const ViewerSettings settings = ReadViewerSettings(settingsPath_);
    // The saved blur is restored by item data, not by index. A saved value outside the list gives
    // -1 and leaves no selection.
    parametersPanel_->cbPreFlou->setCurrentIndex(parametersPanel_->cbPreFlou->findData(settings.blur));
    // applyLanguage also sets the toolbar icons and Qt's translations, so it runs even when the
    // table is empty.
    applyLanguage(settings.language);
    // No drawing is open yet, so the print fields and the apply button start disabled.
    updateEnabling();
}

ViewerWindow::~ViewerWindow() = default;

// Returns the view's current picture, which is a white 1 by 1 image after a close or a failed
// open.
const QImage& ViewerWindow::viewPicture() const {
    return view_->picture();
}

// Any number outside strings_ gives an empty string. This includes every number while no table is
// loaded. Some callers then fall back to the French text.
QString ViewerWindow::entry(int n) const {
    if (n < 0 || n >= static_cast<int>(strings_.size())) {
        return {};
    }
    return common::LangQString(strings_[n]);
}

void ViewerWindow::buildActions() {
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("tbCommandes"));
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(32, 32));
    addToolBar(Qt::LeftToolBarArea, toolbar);
    // Each action is also appended to actions_ in creation order. applyLanguage pairs that order
    // with its own command list, so the two must stay aligned.
    const auto make = [&](QAction*& action, const char* name, int tag, const char* text, bool check) {
        action = new QAction(QString::fromUtf8(text), this);
        action->setObjectName(QString::fromLatin1(name));
        action->setProperty("tag", tag);
        action->setCheckable(check);
        toolbar->addAction(action);
        actions_.append(action);
    };
    // Open, Save, Print and Parameters are checkable because their checked state records which
    // side panel is showing. The other four act once per click.
    make(unOuv_, "unOuv", 3, "Ouvrir un dessin (.vtg)", true);
    make(unFer_, "unFer", 4, "Fermer", false);
    make(unSui_, "unSui", 28, "Image suivante", false);
    make(unPre_, "unPre", 27, "Image précédente", false);
    make(unEnr_, "unEnr", 1, "Enregistrer l'image", true);
    make(unImp_, "unImp", 2, "Imprimer l'image", true);
    make(unPar_, "unPar", 29, "Paramètes", true);
    make(unQui_, "unQui", 5, "Quitter", false);
    unOuv_->setShortcut(QKeySequence::Open);
    unEnr_->setShortcut(QKeySequence::Save);
    unImp_->setShortcut(QKeySequence::Print);
    connect(unOuv_, &QAction::triggered, this, &ViewerWindow::FICH_OuvrirTrace);
    connect(unFer_, &QAction::triggered, this, &ViewerWindow::FICH_Fermer);
    connect(unSui_, &QAction::triggered, this, &ViewerWindow::FICH_Suivant);
    connect(unPre_, &QAction::triggered, this, &ViewerWindow::FICH_Preced);
    connect(unEnr_, &QAction::triggered, this, &ViewerWindow::FICH_EnregDessin);
    connect(unImp_, &QAction::triggered, this, &ViewerWindow::FICH_ImprimDessin);
    connect(unPar_, &QAction::triggered, this, &ViewerWindow::FICH_Parametres);
    connect(unQui_, &QAction::triggered, this, &ViewerWindow::FICH_Quitter);
}

void ViewerWindow::buildPanels() {
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    panels_ = new QStackedWidget(central);
    panels_->setObjectName(QStringLiteral("pcPanneaux"));
    panels_->setFixedWidth(kPanelWidth);
    filePanel_ = new FilePanel(panels_);
    printPanel_ = new PrintPanel(panels_);
    parametersPanel_ = new ParametersPanel(panels_);
    panels_->addWidget(filePanel_);
    panels_->addWidget(printPanel_);
    panels_->addWidget(parametersPanel_);
    // The panels start hidden. showPanel reveals one when its action is checked.
    panels_->hide();
    view_ = new DrawingView(central);
    row->addWidget(panels_);
    row->addWidget(view_, 1);
    setCentralWidget(central);
    // When the view is resized with a drawing open, the window renders the drawing again to fit
    // the new view size.
    connect(view_, &DrawingView::resized, this, [this] {
        if (session_.available()) {
            display();
        }
    });

    // File panel.
    connect(filePanel_, &FilePanel::folderChosen, this, &ViewerWindow::chooseFolder);
    // In open mode the row is the drawing index, because the list is filled in session order. In
    // save mode, clicking a row copies that image name into the name field.
    connect(filePanel_->files, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filePanel_->mode() == FilePanel::Mode::Open) {
            openSelection_.selected = row;
            filePanel_->btCop->setEnabled(row >= 0);
        } else if (row >= 0) {
            filePanel_->edNF->setText(filePanel_->files->item(row)->text());
            filePanel_->btCop->setEnabled(true);
        }
    });
    // A double click opens the drawing only in open mode. In save mode it does nothing beyond the
    // row change.
    connect(filePanel_->files, &QListWidget::itemDoubleClicked, this, [this] {
        if (filePanel_->mode() == FilePanel::Mode::Open) {
            FICH_Ouvrir();
        }
    });
    // The shared button opens in open mode and saves in save mode. Its label is switched along
    // with the mode.
    connect(filePanel_->btCop, &QPushButton::clicked, this, [this] {
        if (filePanel_->mode() == FilePanel::Mode::Open) {
            FICH_Ouvrir();
        } else {
            ENRG_Traitement();
        }
    });
    // The action button needs text in the name field; empty text disables it.
    connect(filePanel_->edNF, &QLineEdit::textChanged, this,
            [this](const QString& text) { filePanel_->btCop->setEnabled(!text.isEmpty()); });
    connect(filePanel_->formats, &QButtonGroup::idClicked, this, [this] { ENRG_ChoixFormat(); });

    // Print and parameters panels.
    connect(printPanel_->btImp, &QPushButton::clicked, this, &ViewerWindow::IMPR_Traitement);
    connect(parametersPanel_->cbLG, &QComboBox::activated, this, &ViewerWindow::ANEX_LangChange);
    connect(parametersPanel_->cbPreFlou, &QComboBox::activated, this, [this] { rememberSettings(); });
    connect(parametersPanel_->btvaLA, &QPushButton::clicked, this, &ViewerWindow::FLOU_Appliquer);
}

// Wires the save panel and the print panel the same way: editing any size field, or choosing from
// the list, recomputes the other fields of that panel only.
void ViewerWindow::bindSizeFields() {
    struct Panel {
        QLineEdit *tl, *th, *sl, *sh, *pc;
        QComboBox* list;
    };
    const Panel panels[] = {{filePanel_->edEnrTL, filePanel_->edEnrTH, filePanel_->edEnrSL,
                             filePanel_->edEnrSH, filePanel_->edEnrPC, filePanel_->cbEnrPC},
                            {printPanel_->edImpTL, printPanel_->edImpTH, printPanel_->edImpSL,
                             printPanel_->edImpSH, printPanel_->edImpPC, printPanel_->cbImpPC}};
    for (const Panel& p : panels) {
        // Every size edit reads the panel's fields, applies its rule, and
        // writes the fields back when the rule changed them.
        const auto onEdit = [this, p](auto&& rule) {
            return [this, p, rule] {
                // Skipped while fillSizeFields or emptySizeFields is writing the fields.
                if (fillingFields_) {
                    return;
                }
                SizeFields f = readFields(p.tl, p.th, p.sl, p.sh, p.pc);
                rule(f);
            };
        };
        const auto write = [this, p](SizeFields& f) { writeFields(f, p.sl, p.sh, p.pc); };
        // ENRG_HKU / IMPR_HKU, ENRG_LKU / IMPR_LKU, ENRG_PKU / IMPR_PKU, ENRG_Pourcentage / IMPR_Pourcentage.
        connect(p.sh, &QLineEdit::textEdited, this, onEdit([write](SizeFields& f) {
                    if (SizesFromHeight(f)) {
                        write(f);
                    }
                }));
        connect(p.sl, &QLineEdit::textEdited, this, onEdit([write](SizeFields& f) {
                    if (SizesFromWidth(f)) {
                        write(f);
                    }
                }));
        connect(p.pc, &QLineEdit::textEdited, this, onEdit([this, write](SizeFields& f) {
                    // Unchanged writes nothing. InputError writes the corrected fields first and
                    // then shows message 31.
                    const PercentEdit result = SizesFromPercentText(f);
                    if (result == PercentEdit::Unchanged) {
                        return;
                    }
                    write(f);
                    if (result == PercentEdit::InputError) {
                        tell(entry(31));
                    }
                }));
        // The list item's data is the chosen percentage, as the panels filled it.
        connect(p.list, &QComboBox::activated, this, onEdit([write, p](SizeFields& f) {
                    if (SizesFromPercentChoice(f, p.list->currentData().toInt())) {
                        write(f);
                    }
                }));
    }
}

// Panels --------------------------------------------------------------------

void ViewerWindow::showPanel(QWidget* panel, QAction* owner) {
    // Exactly one of the four panel actions stays checked: the owner. Picking another panel
    // therefore unchecks the previous one.
    for (QAction* a : {unOuv_, unEnr_, unImp_, unPar_}) {
        if (a != owner) {
            a->setChecked(false);
        }
    }
    owner->setChecked(true);
    panels_->setCurrentWidget(panel);
    panels_->show();
}

void ViewerWindow::hidePanels() {
    panels_->hide();
    for (QAction* a : {unOuv_, unEnr_, unImp_, unPar_}) {
        a->setChecked(false);
    }
}

void ViewerWindow::setTitleForPanel(QAction* owner) {
    // While a panel is open, the title names that panel's command in the current language.
    setWindowTitle(TitleWithCommand(owner->text()));
}

void ViewerWindow::setMemoryTitle() {
    // Refreshes the memory figure first, so the title and the status bar show the same text.
    memoryLabel_->setText(CurrentMemoryLabel());
    setWindowTitle(TitleWithMemory(memoryLabel_->text()));
}

void ViewerWindow::FICH_OuvrirTrace(bool checked) {
    // Unchecking the open action only hides the panels and leaves the list and selection as they
    // are.
    if (!checked) {
        panels_->hide();
        return;
    }
    filePanel_->setMode(FilePanel::Mode::Open);
    // Entry 10 labels the button, or the French word while no table has given it text.
    filePanel_->btCop->setText(entry(10).isEmpty() ? QStringLiteral("Ouvrir") : entry(10));
    showPanel(filePanel_, unOuv_);
    // The open folder is read again each time the panel is shown, so the list matches the folder's
    // current content.
    chooseFolder(openFolder_);
}

void ViewerWindow::chooseFolder(const QString& folder) {
    if (filePanel_->mode() == FilePanel::Mode::Open) {
        openFolder_ = folder;
        // The session reads the folder, and its drawings are listed by file name in session order.
        // The selection is then reset and the button disabled until a row is picked.
        session_.readFolder(PathFromText(folder));
        std::vector<QString> names;
        for (const FolderDrawing& d : session_.drawings()) {
            names.push_back(FileNameText(d.path));
        }
        openSelection_.selected = -1;
        filePanel_->showFolder(folder, names);
        filePanel_->btCop->setEnabled(false);
    } else {
        // Save mode only records the folder and lists the images of the chosen format there.
        saveFolder_ = folder;
        refreshSaveList();
    }
}

// Used at start-up with a file name. It shows the open panel on the start folder, then selects and
// opens the drawing with exactly that name. A name not found leaves just the open panel showing.
void ViewerWindow::openFromFolder(const QString& fileName) {
    FICH_OuvrirTrace(true);
    const auto& drawings = session_.drawings();
    for (size_t i = 0; i < drawings.size(); ++i) {
        if (FileNameText(drawings[i].path) == fileName) {
            // setCurrentRow fires currentRowChanged, whose handler sets the selection index that
            // FICH_Ouvrir reads.
            filePanel_->files->setCurrentRow(static_cast<int>(i));
            FICH_Ouvrir();
            return;
        }
    }
}

void ViewerWindow::FICH_Ouvrir() {
    const int index = openSelection_.selected;
    // Rejects an empty selection (-1) and an index past the session's drawing count.
    if (index < 0 || index >= session_.drawingCount()) {
        return;
    }
    openSelection_.lastOpened = index;
    openDrawing(index);
    unOuv_->setChecked(false);
}

void ViewerWindow::openDrawing(int index) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The previous rendering is cleared first. After a failed open, saving and printing then stop
    // on the null displayed_.
    displayed_ = QImage();
    panels_->hide();
    for (QAction* a : {unOuv_, unEnr_, unImp_, unPar_}) {
        a->setChecked(false);
    }
    // The blur comes from the list's current item, not from the saved settings. A list with no
    // selection yields 0.
    const int blur = parametersPanel_->cbPreFlou->currentData().toInt();
    const bool opened = session_.open(index, blur);
    memoryLabel_->setText(CurrentMemoryLabel());
    if (opened) {
        setWindowTitle(
            TitleWithPath(memoryLabel_->text(), QString::fromStdString(session_.currentPath().string())));
        // The size fields are filled before display, from the session's final image.
        fillSizeFields();
        display();
    } else {
        // Nothing to show: the view is blanked, the title names no drawing and
        // the drawing is not available (no saving, no printing).
        setWindowTitle(TitleWithMemory(memoryLabel_->text()));
        emptySizeFields();
        QImage blank(1, 1, QImage::Format_RGB32);
        blank.fill(Qt::white);
        view_->setPicture(blank);
    }
    updateEnabling();
    QApplication::restoreOverrideCursor();
    // A drawing that could not be opened says why.
    if (!session_.problem().empty()) {
        tell(QString::fromStdString(session_.currentPath().filename().string()) + QStringLiteral(" : ") +
             QString::fromStdString(session_.problem()));
    }
}

void ViewerWindow::fillSizeFields() {
    // Raised so that the edit handlers set up in bindSizeFields ignore these writes, and lowered
    // at the end.
    fillingFields_ = true;
    const QImage& f = session_.finalImage();
    // Each panel computes its fields from the final image's size and that panel's own percentage
    // choice, so the two panels can differ.
    const SizeFields save =
        SizesForPicture(f.width(), f.height(), filePanel_->cbEnrPC->currentData().toInt());
    filePanel_->edEnrTL->setText(QString::fromStdString(save.tl));
    filePanel_->edEnrTH->setText(QString::fromStdString(save.th));
    writeFields(save, filePanel_->edEnrSL, filePanel_->edEnrSH, filePanel_->edEnrPC);
    const SizeFields print =
        SizesForPicture(f.width(), f.height(), printPanel_->cbImpPC->currentData().toInt());
    // The read-only rendered sizes are set directly. The three editable fields go through
    // writeFields.
    printPanel_->edImpTL->setText(QString::fromStdString(print.tl));
    printPanel_->edImpTH->setText(QString::fromStdString(print.th));
    writeFields(print, printPanel_->edImpSL, printPanel_->edImpSH, printPanel_->edImpPC);
    fillingFields_ = false;
}

void ViewerWindow::emptySizeFields() {
    fillingFields_ = true;
    // Only the eight size fields are cleared. The percentage fields keep their text for the next
    // drawing.
    for (QLineEdit* e :
         {filePanel_->edEnrTL, filePanel_->edEnrTH, filePanel_->edEnrSL, filePanel_->edEnrSH,
          printPanel_->edImpTL, printPanel_->edImpTH, printPanel_->edImpSL, printPanel_->edImpSH}) {
        e->clear();
    }
    fillingFields_ = false;
}

void ViewerWindow::display() {
    // displayed_ is the full rendering used by saving and printing. The view only gets a preview
    // scaled to its current size.
    displayed_ = render::DisplayImage(session_.finalImage());
    view_->setPicture(render::PreviewImage(view_->size(), displayed_));
}

void ViewerWindow::updateEnabling() {
    // Only the print panel's editable fields and button, plus the apply button, follow the open
    // drawing. The save panel is guarded in FICH_EnregDessin instead.
    const bool available = session_.available();
    for (QWidget* w :
         std::initializer_list<QWidget*>{printPanel_->edImpSL, printPanel_->edImpSH, printPanel_->cbImpPC,
                                         printPanel_->edImpPC, printPanel_->btImp}) {
        w->setEnabled(available);
    }
    parametersPanel_->btvaLA->setEnabled(available);
}

void ViewerWindow::FICH_Fermer() {
    // The folder list and the selection stay as they are. Only the drawing, its rendering and the
    // size fields are cleared.
    hidePanels();
    setMemoryTitle();
    session_.close();
    displayed_ = QImage();
    emptySizeFields();
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::white);
    view_->setPicture(blank);
    updateEnabling();
}

void ViewerWindow::FICH_Suivant() {
    // The step functions work from the selection and the drawing count. A negative result only
    // hides the panels.
    stepTo(StepNext(openSelection_, session_.drawingCount()));
}

void ViewerWindow::FICH_Preced() {
    stepTo(StepPrevious(openSelection_, session_.drawingCount()));
}

void ViewerWindow::stepTo(int index) {
    hidePanels();
    if (index < 0) {
        return;
    }
    if (filePanel_->mode() == FilePanel::Mode::Open) {
        // Blocks currentRowChanged, so moving the list's highlight does not run the selection
        // handler.
        const QSignalBlocker block(filePanel_->files);
        filePanel_->files->setCurrentRow(index);
    }
    openDrawing(index);
}

// Saving ----------------------------------------------------------------------

SaveFormat ViewerWindow::chosenFormat() const {
    // checkedId is -1 when no format button is checked. The clamp turns that into 0, the first
    // SaveFormat value.
    return static_cast<SaveFormat>(std::max(0, filePanel_->formats->checkedId()));
}

void ViewerWindow::FICH_EnregDessin(bool checked) {
    // With no drawing open, the save action unchecks itself and no panel is shown.
    if (!session_.available()) {
        unEnr_->setChecked(false);
        return;
    }
    if (!checked) {
        panels_->hide();
        setMemoryTitle();
        return;
    }
    // The list now shows the images: the open list's selection is gone.
    openSelection_.selected = -1;
    filePanel_->setMode(FilePanel::Mode::Save);
    filePanel_->btCop->setText(entry(30).isEmpty() ? QStringLiteral("Enregistrer") : entry(30));
    showPanel(filePanel_, unEnr_);
    setTitleForPanel(unEnr_);
    filePanel_->edNF->setEnabled(true);
    // Lists this format's existing images and proposes a name based on the drawing's file name and
    // those names.
    ENRG_ChoixFormat();
}

void ViewerWindow::refreshSaveList() {
    const SaveFormat format = chosenFormat();
    filePanel_->showFolder(saveFolder_, FolderFileNames(PathFromText(saveFolder_), FormatExtension(format)));
}

void ViewerWindow::ENRG_ChoixFormat() {
    const SaveFormat format = chosenFormat();
    const bool jpeg = format == SaveFormat::Jpg;
    // The quality slider and its labels are active only for JPEG. The slider's value is still
    // passed to every save.
    filePanel_->tkbJPG->setEnabled(jpeg);
    filePanel_->lbvJPG->setEnabled(jpeg);
    filePanel_->qualityLabel->setEnabled(jpeg);
    refreshSaveList();
    const QString drawingName = QString::fromStdString(session_.currentPath().filename().string());
    filePanel_->edNF->setText(
        ProposedImageName(drawingName, FolderFileNames(PathFromText(saveFolder_), FormatExtension(format))));
}

void ViewerWindow::ENRG_Traitement() {
    // The filtered name is shown back in the field. If nothing remains, the button is disabled and
    // saving stops.
    const QString name = FilterImageName(filePanel_->edNF->text());
    filePanel_->edNF->setText(name);
    if (name.isEmpty()) {
        filePanel_->btCop->setEnabled(false);
        return;
    }
    if (!session_.available() || displayed_.isNull()) {
        return;
    }
    const auto size = outputSize(filePanel_->edEnrSL, filePanel_->edEnrSH);
    // A non-numeric, zero or negative width or height shows message 31 and writes nothing.
    if (!size || size->width() <= 0 || size->height() <= 0) {
        tell(entry(31)); // a size that leaves no picture: nothing is written
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The image is stretched 20 pixels larger than the output size in each direction: an output of
    // 400 by 300 gives a 420 by 320 image.
    const QImage picture = common::StretchHalftone(displayed_, size->width() + 20, size->height() + 20);
    QApplication::restoreOverrideCursor();
    if (picture.isNull()) {
        return;
    }
    const SaveFormat format = chosenFormat();
    const QString path = ImageSavePath(saveFolder_, name, format);
    // An existing file is replaced only after a yes to message 32, which is followed by the full
    // path.
    if (QFileInfo::exists(path) &&
        !askYesNo(entry(32) + QStringLiteral("\n") + QStringLiteral(" %1 ?").arg(path))) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written =
        common::SaveImage(PathFromText(path), picture, WrittenFormat(format), filePanel_->tkbJPG->value());
    QApplication::restoreOverrideCursor();
    if (!written) {
        return;
    }
    // After a write, the list is refreshed to show the new file and the name is cleared. Clearing
    // the name disables the button through textChanged.
    tell(entry(33));
    refreshSaveList();
    filePanel_->edNF->clear();
}

// Printing --------------------------------------------------------------------

void ViewerWindow::FICH_ImprimDessin(bool checked) {
    if (!checked) {
        panels_->hide();
        setMemoryTitle();
        return;
    }
    showPanel(printPanel_, unImp_);
    setTitleForPanel(unImp_);
    updateEnabling();
}

void ViewerWindow::IMPR_Traitement() {
    if (!session_.available() || displayed_.isNull()) {
        return;
    }
    bool okRatio = false;
    PrintRequest request;
    // Every field is read first. The checks follow together, so nothing is printed if any field
    // fails.
    request.ratio = printPanel_->edCM->text().toInt(&okRatio);
    const auto size = outputSize(printPanel_->edImpSL, printPanel_->edImpSH);
    bool okMargins = true;
    // Collects the result into okMargins, so one bad margin out of four is enough to stop the
    // print.
    const auto margin = [&](QLineEdit* e) {
        bool ok = false;
        const int v = e->text().toInt(&ok);
        okMargins = okMargins && ok;
        return v;
    };
    request.marginTop = margin(printPanel_->edImpMH);
    request.marginLeft = margin(printPanel_->edImpMG);
    request.marginBottom = margin(printPanel_->edImpMB);
    request.marginRight = margin(printPanel_->edImpMD);
    if (!okRatio || !size || !okMargins) {
        return; // a field that is not a number: nothing is printed
    }
    request.sl = size->width();
    request.sh = size->height();
    request.centreH = printPanel_->ckCenH->isChecked();
    request.centreV = printPanel_->ckCenV->isChecked();
    request.fullPage = printPanel_->ckPP->isChecked();
    // The size is checked before the printer dialog, so a size that leaves no picture never opens
    // it.
    if (!PrintSizeAllowed(request)) {
        tell(entry(31)); // a size that leaves no picture: nothing is printed
        return;
    }
    // A high-resolution printer reports its page in device pixels. PlaceOnPage receives those
    // dimensions.
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(printer)) {
        return;
    }
    // Set after the dialog, so the panel's radio button decides the orientation. It is also set
    // before the page size is read for placement.
    printer.setPageOrientation(printPanel_->landscape->isChecked() ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
    const PrintPlacement place = PlaceOnPage(request, QSize(printer.width(), printer.height()));
    if (!place.print) {
        return;
    }
    // The image is stretched straight to the placed size, so displayed_ keeps its own size.
    const QImage picture = common::StretchHalftone(displayed_, place.width, place.height);
    if (picture.isNull()) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    painter.drawImage(place.x, place.y, picture);
    painter.end(); // ends the job whatever happened while drawing
}

// Parameters ------------------------------------------------------------------

void ViewerWindow::FICH_Parametres(bool checked) {
    if (!checked) {
        panels_->hide();
        setMemoryTitle();
        return;
    }
    showPanel(parametersPanel_, unPar_);
    setTitleForPanel(unPar_);
    updateEnabling();
}

// A language choice is applied and saved at once. A blur choice is saved the moment it is picked,
// too.
void ViewerWindow::ANEX_LangChange(int language) {
    applyLanguage(language);
    rememberSettings();
}

void ViewerWindow::rememberSettings() {
    ViewerSettings settings;
    settings.language = language_;
    // The blur is read from its list at save time, so a language change also stores the current
    // blur.
    settings.blur = parametersPanel_->cbPreFlou->currentData().toInt();
    // Settings that cannot be written are only lost for the next run.
    WriteViewerSettings(settingsPath_, settings);
}

void ViewerWindow::applyLanguage(int language) {
    language_ = language;
    // Qt's own texts switch even when there is no language table.
    common::InstallQtTranslations(common::LanguageCode(language));
    // Keeps the language list in step when the language comes from settings. The check skips the
    // reset when the user has just chosen it there.
    if (parametersPanel_->cbLG->currentIndex() != language) {
        parametersPanel_->cbLG->setCurrentIndex(language);
    }
    // Language 0 is French, the only language whose icons carry French initials.
    const bool french = language == 0;
    const ToolbarCommand commands[] = {
        ToolbarCommand::Open, ToolbarCommand::Close, ToolbarCommand::Next,       ToolbarCommand::Previous,
        ToolbarCommand::Save, ToolbarCommand::Print, ToolbarCommand::Parameters, ToolbarCommand::Quit};
    // commands[] follows the order in which buildActions created the actions, which is also
    // actions_'s order.
    for (int i = 0; i < actions_.size(); ++i) {
        actions_[i]->setIcon(ToolbarPicture(commands[i], french));
    }
    if (table_.empty()) {
        return; // no table: the designed texts stay
    }
    strings_ = common::LangBuildWhole(table_, language);
    try {
        // Applies the rebuilt texts to the actions and to this window's widgets. An exception
        // keeps the texts already set.
        common::LangApply(strings_, {actions_}, nullptr, this);
    } catch (const std::exception&) {
        // A lookup beyond the table: the texts not yet reached keep theirs.
    }
    // The shared button is relabelled for its current mode: entry 10 in open mode, entry 30 in
    // save mode.
    filePanel_->btCop->setText(entry(filePanel_->mode() == FilePanel::Mode::Open ? 10 : 30));
    // The title is redone in the new language for whichever of the save, print or parameters
    // panels is showing.
    for (QAction* a : {unEnr_, unImp_, unPar_}) {
        if (a->isChecked()) {
            setTitleForPanel(a);
        }
    }
}

void ViewerWindow::FLOU_Appliquer() {
    hidePanels();
    // Reopens the selected drawing with the current blur coefficient. After a step, or after save
    // mode reset the selection to -1, nothing is reopened.
    if (openSelection_.selected >= 0) {
        openDrawing(openSelection_.selected);
    }
}

void ViewerWindow::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is ignored, so keypad arrows behave like the main arrow keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            FICH_Suivant();
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            FICH_Preced();
            return;
        default:
            break;
        }
    }
    // Any other key, and any arrow pressed with a modifier, goes to the base class.
    QMainWindow::keyPressEvent(event);
}

void ViewerWindow::FICH_Quitter() {
    // Closing this window quits the application when it is the last window open.
    close();
}

} // namespace viewer
