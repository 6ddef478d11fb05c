/*
 * Runs the preferences page. load reads the preferences file into the context's live preferences
 * and copies them into working_, the copy the page's controls edit; validate makes working_ live,
 * saves it to the file and leaves the page, while cancel replaces working_ with the live values.
 * showing_ is raised while the controls are filled from working_, so their change handlers do not
 * write back. Grid settings reach each drawing when it is created and on every preferencesChanged,
 * and frame widths and colours are passed to the export and print pages when an export controller
 * exists.
 */
#include "editor/ui/controllers/preferences_controller.h"

#include "editor/core/colour/personal_palette.h"
#include "editor/core/files/file_panel_modes.h"
#include "editor/core/layers/trace_display.h"
#include "editor/core/preferences/frame_width_field.h"
#include "editor/core/preferences/preferences_file.h"
#include "editor/ui/controllers/export_controller.h"
#include "editor/ui/message_box.h"
#include "editor/ui/panels/export_pages.h"
#include "editor/ui/panels/file_panel.h"
#include "editor/ui/panels/layer_row.h"
#include "editor/ui/panels/preferences_page.h"
#include "editor/ui/spin_buttons.h"
#include "editor/ui/tfev.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <system_error>

namespace editor {
namespace {

constexpr int kFolderTitleEntry = 292; // "Sélection d'un dossier"

bool folderExists(const std::filesystem::path& folder) {
    std::error_code ignored;
    // The error_code overload turns a missing or unreadable folder into false instead of an
    // exception.
    return std::filesystem::is_directory(folder, ignored);
}

// The one file type the folder panel lists for a kind.
PanelFileType fileTypeOf(FolderKind kind) {
    // Bmp, Jpg and Gif take positions 0, 1 and 2 of the background-image mode's types, Drawings
    // takes the open mode's first type, and any other kind takes the last image type.
    const auto images = PanelModeFor(PanelMode::BackgroundImage).fileTypes;
    switch (kind) {
    case FolderKind::Drawings:
        return PanelModeFor(PanelMode::Open).fileTypes.front();
    case FolderKind::Bmp:
        return images[0];
    case FolderKind::Jpg:
        return images[1];
    case FolderKind::Gif:
        return images[2];
    default:
        return images.back(); // every image type
    }
}

void selectIndex(QComboBox* list, std::int32_t index) {
    // A stored index past the list is clamped: 9 in a five-entry list selects 4, and -3 selects 0.
    list->setCurrentIndex(std::clamp(index, 0, static_cast<std::int32_t>(list->count()) - 1));
}

} // namespace

PreferencesController::PreferencesController(EditorContext& context, ExportController* exports,
                                             FilePanel* panel)
    : Controller(context), exports_(exports), panel_(panel) {
    // The page is built before load, because load fills its controls through showWorking.
    page_ = new PreferencesPage(context.sidePage(SidePage::opPREF));
    load();
    if (!loadError_.empty()) {
        // Said once the window is up: the settings stay in use all the same.
        QTimer::singleShot(0, this, [this] { Inform(this->context(), loadError_); });
    }
    // The controls are connected only after load has filled them, so that first filling runs none
    // of their handlers.
    connectControls();
    handle(ActionId::unFH13_pr, [this] { openPage(); });
    connect(&context, &EditorContext::drawingCreated, this, [this](TFEV* drawing) { applyGrid(*drawing); });
    connect(&context, &EditorContext::preferencesChanged, this, [this] {
        for (TFEV* drawing : this->context().drawings()) {
            applyGrid(*drawing);
            // Every drawing receives the new grid values, but only those showing a grid are
            // redrawn.
            if (drawing->display().grid.shown) {
                drawing->redraw();
            }
        }
    });
}

void PreferencesController::load() {
    const EditorFolders& folders = context().folders();
    // The starting values come from the base folder and the palette held at start; the file is
    // read over them, and folderExists decides whether each stored folder still holds.
    const Preferences start = StartPreferences(folders.base, PaletteHeldAtStart(folders.source));
    const LoadedPreferences loaded = LoadPreferencesFile(folders.source, start, &folderExists);
    // The error is kept for the delayed message; the applied values are used whether or not it is
    // empty.
    loadError_ = loaded.error;
    context().setPreferences(loaded.applied.values);
    working_ = context().preferences();
    showWorking();
    applyToolbars();
    applyFrames();
}

void PreferencesController::connectControls() {
    connectColour(page_->workArea, ChooserTarget::WorkArea, &Preferences::workAreaColour);
    connectColour(page_->previewLine, ChooserTarget::PreviewLine, &Preferences::previewColour);
    connectColour(page_->currentLines, ChooserTarget::CurrentTrace, &Preferences::currentColour);
    connectColour(page_->otherLayers, ChooserTarget::OtherLayers, &Preferences::otherColour);
    connectColour(page_->associated, ChooserTarget::AssociatedLayers, &Preferences::associatedColour);
    connectColour(page_->gridMain, ChooserTarget::MainGrid, &Preferences::gridMainColour);
    connectColour(page_->gridSecondary, ChooserTarget::SecondaryGrid, &Preferences::gridSecondaryColour);
    connectColour(page_->exportFrame, ChooserTarget::ExportFramePref, &Preferences::exportFrameColour);
    connectColour(page_->printFrame, ChooserTarget::PrintFramePref, &Preferences::printFrameColour);

    // "Par défaut": a fixed colour into the shape and the working copy.
    const auto byDefault = [this](QPushButton* button,
                                  std::vector<std::pair<PreferenceShape*, std::int32_t>> shapes,
                                  std::vector<std::int32_t Preferences::*> members) {
        // shapes[i] and members[i] are paired by position, so the two vectors must be the same
        // length; the grid's button sets main and secondary colours together. Only working_
        // changes until "Valider".
        connect(button, &QPushButton::clicked, this, [this, shapes, members] {
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                working_.*members[i] = shapes[i].second;
                shapes[i].first->setColour(shapes[i].second);
            }
        });
    };
    byDefault(page_->defaultWorkArea, {{page_->workArea, DefaultColours::workArea}},
              {&Preferences::workAreaColour});
    byDefault(page_->defaultCurrentLines, {{page_->currentLines, DefaultColours::currentLines}},
              {&Preferences::currentColour});
    byDefault(page_->defaultAssociated, {{page_->associated, DefaultColours::associatedLayers}},
              {&Preferences::associatedColour});
    byDefault(page_->defaultOtherLayers, {{page_->otherLayers, DefaultColours::otherLayers}},
              {&Preferences::otherColour});
    byDefault(page_->defaultPreviewLine, {{page_->previewLine, DefaultColours::previewLine}},
              {&Preferences::previewColour});
    byDefault(
        page_->defaultGrid,
        {{page_->gridMain, DefaultColours::gridMain}, {page_->gridSecondary, DefaultColours::gridSecondary}},
        {&Preferences::gridMainColour, &Preferences::gridSecondaryColour});

    // Each list choice stores its index.
    const std::pair<QComboBox*, std::int32_t Preferences::*> lists[] = {
        {page_->blur, &Preferences::blurIndex},
        {page_->recentFiles, &Preferences::recentIndex},
        {page_->previewWidth, &Preferences::previewIndex},
        {page_->weld, &Preferences::weldIndex},
        {page_->subdivisions, &Preferences::subdivisionIndex},
        {page_->gridSpacing, &Preferences::gridIndex},
    };
    for (const auto& [list, member] : lists) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, member](int index) {
            // Skips the writes made while showing_ fills the lists, and index -1, which QComboBox
            // reports when nothing is selected.
            if (!showing_ && index >= 0) {
                working_.*member = index;
            }
        });
    }
    // Each check box stores its state.
    const std::pair<QCheckBox*, bool Preferences::*> boxes[] = {
        {page_->omitBackgroundInfo, &Preferences::omitBackgroundInfo},
        {page_->mainToolbar, &Preferences::showMainToolbar},
        {page_->secondaryToolbars, &Preferences::showSecondaryToolbars},
        {page_->secondaryGrid, &Preferences::secondaryGrid},
        {page_->oneBackground, &Preferences::oneBackgroundImage},
    };
    for (const auto& [box, member] : boxes) {
        connect(box, &QCheckBox::toggled, this, [this, member](bool on) {
            // The same guard as the lists: filling from working_ must not write back into it.
            if (!showing_) {
                working_.*member = on;
            }
        });
    }
    connectWidth(page_->exportWidth, &Preferences::exportFrameWidth, true);
    connectWidth(page_->printWidth, &Preferences::printFrameWidth, false);

    for (std::size_t k = 0; k < kFolderKinds; ++k) {
        const auto kind = static_cast<FolderKind>(k);
        const FolderControls& c = page_->folders[k];
        connect(c.active, &QCheckBox::toggled, this, [this, kind](bool on) {
            if (!showing_) {
                // The folder's flag is stored as the character '1' or '0'.
                working_.folder(kind).flag = on ? '1' : '0';
            }
        });
        connect(c.choose, &QPushButton::clicked, this,
                [this, kind] { guarded([&] { chooseFolder(kind); }); });
        // The folder field keeps its keystrokes.
        context().keepKeysIn(c.folder);
    }
    connect(page_->validate, &QPushButton::clicked, this, [this] { guarded([this] { validate(); }); });
    connect(page_->cancel, &QPushButton::clicked, this, [this] { guarded([this] { cancel(); }); });
}

void PreferencesController::connectColour(PreferenceShape* shape, ChooserTarget target,
                                          std::int32_t Preferences::*member) {
    connect(shape, &PreferenceShape::clicked, this, [this, shape, target, member] {
        // The chooser opens on the working value; its callback writes working_ and repaints the
        // shape, and the live preferences stay as they are until validate.
        context().chooseColour(static_cast<int>(target), working_.*member,
                               [this, shape, member](std::int32_t c) {
                                   working_.*member = c;
                                   shape->setColour(c);
                               });
    });
}

void PreferencesController::connectWidth(FrameWidthControls& c, std::int32_t Preferences::*member,
                                         bool exportPage) {
    context().keepKeysIn(c.field);
    QLineEdit* field = c.field;
    // textEdited fires only for typing, not for setText, so rewriting the field below does not run
    // this again. The field is rewritten only when EditFrameWidth changed the text, which leaves
    // the cursor where it was otherwise.
    connect(field, &QLineEdit::textEdited, this, [this, field, member, exportPage](const QString& text) {
        const FrameWidthEdit edit = EditFrameWidth(text.toStdString(), working_.*member);
        if (QString::fromStdString(edit.text) != text) {
            field->setText(QString::fromStdString(edit.text));
        }
        working_.*member = edit.width;
        mirrorWidth(exportPage, edit.width);
    });
    connect(c.spin, &SpinButtons::stepped, this, [this, field, member, exportPage](bool up) {
        // Each step moves by 1 within 0 to kMaxFrameWidth: at 0 a step down stays 0. The width
        // also goes to the matching export or print page.
        const int width = std::clamp(working_.*member + (up ? 1 : -1), 0, kMaxFrameWidth);
        working_.*member = width;
        field->setText(QString::number(width));
        mirrorWidth(exportPage, width);
    });
}

void PreferencesController::mirrorWidth(bool exportPage, int width) {
    // Without an export controller there is no page to mirror into.
    if (exports_ == nullptr) {
        return;
    }
    SizeControls& sizes = exportPage ? exports_->exportSection()->sizes : exports_->printPage()->sizes;
    sizes.frameWidth->setValue(width);
}

void PreferencesController::showWorking() {
    // Raised for the whole fill so that none of the connected handlers writes back into working_.
    showing_ = true;
    page_->workArea->setColour(working_.workAreaColour);
    page_->previewLine->setColour(working_.previewColour);
    page_->currentLines->setColour(working_.currentColour);
    page_->otherLayers->setColour(working_.otherColour);
    page_->associated->setColour(working_.associatedColour);
    page_->gridMain->setColour(working_.gridMainColour);
    page_->gridSecondary->setColour(working_.gridSecondaryColour);
    page_->exportFrame->setColour(working_.exportFrameColour);
    page_->printFrame->setColour(working_.printFrameColour);
    selectIndex(page_->blur, working_.blurIndex);
    selectIndex(page_->recentFiles, working_.recentIndex);
    selectIndex(page_->previewWidth, working_.previewIndex);
    selectIndex(page_->weld, working_.weldIndex);
    selectIndex(page_->subdivisions, working_.subdivisionIndex);
    selectIndex(page_->gridSpacing, working_.gridIndex);
    page_->omitBackgroundInfo->setChecked(working_.omitBackgroundInfo);
    page_->mainToolbar->setChecked(working_.showMainToolbar);
    page_->secondaryToolbars->setChecked(working_.showSecondaryToolbars);
    page_->secondaryGrid->setChecked(working_.secondaryGrid);
    page_->oneBackground->setChecked(working_.oneBackgroundImage);
    // setText emits no textEdited, so filling these fields passes nothing to the export pages.
    page_->exportWidth.field->setText(QString::number(working_.exportFrameWidth));
    page_->printWidth.field->setText(QString::number(working_.printFrameWidth));
    showFolders();
    showing_ = false;
}

void PreferencesController::showFolders() {
    // Saved and restored because it is called both within showWorking, where showing_ is already
    // true, and from the folder chooser's callback, where it is false.
    const bool wasShowing = showing_;
    showing_ = true;
    for (std::size_t k = 0; k < kFolderKinds; ++k) {
        const PreferenceFolder& folder = working_.folders[k];
        page_->folders[k].folder->setText(QString::fromStdString(folder.chosen));
        // The check box shows chosenUsed(), not the flag character itself.
        page_->folders[k].active->setChecked(folder.chosenUsed());
    }
    showing_ = wasShowing;
}

void PreferencesController::openPage() {
    // The file panel's preferences mode: the side panel on opPREF, only the
    // file-panel actions enabled, the thumbnail pane shown.
    context().parts().sidePanel->show();
    context().showSidePage(SidePage::opPREF);
    context().restrict(false, 1);
    context().parts().helpPane->show();
    context().parts().helpPane->setCurrentWidget(context().helpPage(HelpPage::tshAFFI));
}

void PreferencesController::chooseFolder(FolderKind kind) {
    const PreferenceFolder& folder = working_.folder(kind);
    // The panel opens on the chosen folder, or on the built-in one when the chosen folder does not
    // exist.
    std::filesystem::path start = FolderPath(folder.chosen);
    if (!folderExists(start)) {
        start = FolderPath(folder.builtIn);
    }
    const PanelFileType type = fileTypeOf(kind);
    const QPushButton* button = page_->folders[static_cast<std::size_t>(kind)].choose;
    FilePanel::Request request;
    request.mode = PanelMode::PreferenceFolder;
    request.folder = start;
    // The panel's main button wants a name: the kind's own.
    request.name = (context().text(kFolderTitleEntry) + QLatin1Char(' ') + button->text()).toStdString();
    request.typeLabel = std::string(type.label);
    request.typePatterns = std::string(type.patterns);
    // The file name argument is not used; the chosen folder goes into working_, the fields are
    // refilled, and the panel gives way to the preferences page again, as it does on cancel.
    request.main = [this, kind](const std::filesystem::path& chosen, const std::string&) {
        working_.folder(kind).chosen = FolderText(chosen);
        showFolders();
        panel_->close();
        openPage();
    };
    request.cancelled = [this] { openPage(); };
    panel_->open(std::move(request));
}

void PreferencesController::validate() {
    Preferences live = working_;
    // The personal palette is saved by the colour chooser, not by this page.
    live.palette = context().preferences().palette;
    for (PreferenceFolder& folder : live.folders) {
        // An empty chosen folder falls back to the built-in one, and working_ takes that too so
        // the page shows what is live.
        if (folder.chosen.empty()) {
            folder.chosen = folder.builtIn;
        }
    }
    working_ = live;
    // The values become live before the file is written, so a failed write still leaves them in
    // use.
    context().setPreferences(live);
    applyToolbars();
    applyFrames();
    // A file that cannot be read or written stays as it is; the page is left all the same.
    ValidatePreferencesFile(context().folders().source, live);
    leavePage();
    // Runs after the page is left, with the live values just set.
    applyDisplayStyle();
}

void PreferencesController::cancel() {
    // Discards every unvalidated change by refilling the controls from the live values.
    working_ = context().preferences();
    showWorking();
    leavePage();
    if (TFEV* drawing = context().activeDrawing()) {
        drawing->redraw();
    }
}

void PreferencesController::leavePage() {
    // Hides the help pane, lifts the restriction set in openPage and returns to the layer list
    // page.
    context().parts().helpPane->hide();
    context().restrict(true, 0);
    context().showLayerPage(LayerPage::opLIST2);
}

void PreferencesController::applyToolbars() {
    const Preferences& live = context().preferences();
    // The toolbar actions follow the live preferences, not working_.
    action(ActionId::unAF01_pr)->setChecked(live.showMainToolbar);
    action(ActionId::unAF02_an)->setChecked(live.showSecondaryToolbars);
}

void PreferencesController::applyFrames() {
    if (exports_ == nullptr) {
        return;
    }
    const Preferences& live = context().preferences();
    const auto frame = [](SizeControls& sizes, int width, std::int32_t colour) {
        // Blocks the width control's signals so that setting it here runs none of the export
        // page's handlers; the colour is kept as the "colour" property and painted into the shape.
        const QSignalBlocker quiet(sizes.frameWidth);
        sizes.frameWidth->setValue(width);
        sizes.frameColour->setProperty("colour", colour);
        PaintShape(sizes.frameColour, colour);
    };
    frame(exports_->exportSection()->sizes, live.exportFrameWidth, live.exportFrameColour);
    frame(exports_->printPage()->sizes, live.printFrameWidth, live.printFrameColour);
}

void PreferencesController::applyGrid(TFEV& drawing) const {
    const Preferences& live = context().preferences();
    render::GridSettings& grid = drawing.display().grid;
    // Distance, subdivisions, the secondary flag and both colours come from the preferences;
    // whether the grid is shown is left as the drawing has it.
    grid.distance = live.gridDistance();
    grid.subdivisions = live.gridSubdivisions();
    grid.secondary = live.secondaryGrid;
    grid.mainColour = live.gridMainColour;
    grid.secondaryColour = live.gridSecondaryColour;
}

void PreferencesController::applyDisplayStyle() {
    TFEV* drawing = context().activeDrawing();
    if (drawing == nullptr) {
        return;
    }
    const Preferences& live = context().preferences();
    // The widths are read by position from the status fields: 0 current, 1 associated, 2 other;
    // QString::toInt gives 0 for text that is not a number.
    const auto& widths = context().status().thicknesses; // current, associated, other
    const auto width = [&](std::size_t i) { return widths[i]->text().toInt(); };
    TraceDisplay display;
    display.otherLayersColour = live.otherColour;
    display.associatedLayersColour = live.associatedColour;
    display.currentWidth = width(0);
    display.associatedWidth = width(1);
    display.otherWidth = width(2);
    drawing::DrawingDocument& document = drawing->document();
    ApplyTraceDisplay(document, display);
    // Every layer's selection colour becomes the current-lines colour before the closing refresh.
    for (drawing::Calq& layer : document.doc.layers) {
        layer.selColour = live.currentColour;
    }
    context().refreshAfterCommand();
}

} // namespace editor
