/*
 * Backs the shared editor context with the main window's parts. It follows the MDI area so that
 * activeDrawingChanged fires once for each real change of active window. It builds drawing windows
 * wired to the context's strings, zoom and wheel forwarding, and applies Restrict results to the
 * actions and menus. The after-command refresh either hands everything to an installed callback or
 * redraws the active drawing, emits afterRefresh and refreshes the memory text. Preferences and
 * server texts are stored whole and announced by a signal after each replacement.
 */
#include "editor/ui/editor_context.h"

#include "editor/core/commands/restrict.h"
#include "editor/core/commands/zoom_rules.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/tfev.h"

#include "common/system/memory_figures.h"
#include "common/widgets/lang_translate.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QWheelEvent>

namespace editor {
namespace {

// The name of a new drawing's first layer.
constexpr int kFirstLayerEntry = 409;
// The entry whose text comes before the memory load figure in the status bar.
constexpr int kMemoryEntry = 122;

} // namespace

// Parented to the main window so the context is deleted with it; the preferences start as
// StartPreferences for the base folder until setPreferences replaces them.
EditorContext::EditorContext(QMainWindow* window, ShellParts parts, StartOptions options)
    : QObject(window), window_(window), parts_(std::move(parts)), options_(std::move(options)),
      folders_(EditorFoldersUnder(options_.base)), preferences_(StartPreferences(options_.base, {})) {
    // Registering the pointer type lets signals that carry a TFEV* travel through queued
    // connections.
    qRegisterMetaType<editor::TFEV*>();
    connect(parts_.mdi, &QMdiArea::subWindowActivated, this, &EditorContext::subWindowActivated);
}

void EditorContext::showSidePage(SidePage page) {
    parts_.sidePages->setCurrentWidget(sidePage(page));
}

void EditorContext::showLayerPage(LayerPage page) {
    // The layer pages sit inside the opCALK side page, so that page is raised first; otherwise the
    // chosen layer page would stay hidden.
    showSidePage(SidePage::opCALK);
    parts_.layerPages->setCurrentWidget(layerPage(page));
}

QString EditorContext::text(int entry) const {
    // Guards both ends: with a table of 500 strings, entry -1 or entry 500 gives an empty text
    // instead of an out-of-range read.
    if (entry < 0 || entry >= static_cast<int>(lang_.strings.size())) {
        return {};
    }
    return common::LangQString(lang_.strings[static_cast<std::size_t>(entry)]);
}

void EditorContext::setLanguage(int language, common::EditorLang lang) {
    // Only stores the number and the table; nothing is emitted here and no widget text changes.
    language_ = language;
    lang_ = std::move(lang);
}

void EditorContext::setPreferences(Preferences preferences) {
    preferences_ = std::move(preferences);
    emit preferencesChanged();
}

drawing::LayerPreferences EditorContext::layerPreferences() const {
    const auto& fields = parts_.status.thicknesses; // current, associated, other
    // A missing field counts as width 1, while a field whose text is not a number gives 0 through
    // toInt: "3" gives 3 and "" gives 0.
    const auto width = [&](std::size_t i) { return fields[i] != nullptr ? fields[i]->text().toInt() : 1; };
    return NewLayerPreferences(preferences_, {width(0), width(1), width(2)});
}

void EditorContext::setServerTexts(ServerTexts texts) {
    serverTexts_ = std::move(texts);
    emit serverTextsArrived();
}

TFEV* EditorContext::activeDrawing() const {
    // The current window stays the active one while the program is in the background.
    QMdiSubWindow* sub = parts_.mdi->currentSubWindow();
    return sub != nullptr ? qobject_cast<TFEV*>(sub->widget()) : nullptr;
}

QList<TFEV*> EditorContext::drawings() const {
    QList<TFEV*> windows;
    for (QMdiSubWindow* sub : parts_.mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* drawing = qobject_cast<TFEV*>(sub->widget())) {
            windows.append(drawing);
        }
    }
    return windows;
}

TFEV* EditorContext::createDrawing(const std::filesystem::path& path) {
    // Reset before the drawing is built, since its starting scale is read from the zoom field just
    // below: 150 gives a scale of 1.5, and with the box unticked the scale is always 1.0.
    if (!parts_.status.keepZoom->isChecked()) {
        setZoomPercent(100);
    }
    // Falls back to the French word when the loaded table is too short to hold the entry.
    const std::string layerName = kFirstLayerEntry < static_cast<int>(lang_.strings.size())
                                      ? lang_.strings[kFirstLayerEntry]
                                      : "Calque";
    auto* drawing = new TFEV(layerName, layerPreferences(), zoomPercent() / 100.0,
                             [this](int entry) { return text(entry); });
    drawing->setFilePath(path);
    // Wheel events reach listeners only from the active drawing; the same signal from any other
    // drawing is dropped.
    connect(drawing->image(), &DrawingImage::wheelTurned, this, [this, drawing](QWheelEvent* event) {
        if (drawing == activeDrawing()) {
            emit wheelOverDrawing(drawing, event);
        }
    });
    // A closed window hands the commands to the next one, or to none.
    connect(drawing, &QObject::destroyed, this, &EditorContext::subWindowActivated, Qt::QueuedConnection);
    QMdiSubWindow* sub = parts_.mdi->addSubWindow(drawing);
    sub->showMaximized();
    parts_.mdi->setActiveSubWindow(sub);
    emit drawingCreated(drawing);
    // Called directly as well as through the MDI area's signal; a repeat call is harmless because
    // subWindowActivated emits only on a change.
    subWindowActivated();
    return drawing;
}

int EditorContext::zoomPercent() const {
    return ZoomPercentFromText(parts_.status.zoom->text().toStdString());
}

void EditorContext::setZoomPercent(int percent) {
    parts_.status.zoom->setText(QString::number(percent));
}

void EditorContext::restrict(bool enabled, int g) {
    const RestrictState state = Restrict(enabled, g, layerOptions_);
    for (std::size_t i = 0; i < state.enabled.size(); ++i) {
        // state.enabled is read by position, entry i setting parts_.actions[i].
        parts_.actions[i]->setEnabled(state.enabled[i]);
    }
    for (ActionId id : state.release) {
        // Released actions are unchecked after the enabling pass, whatever their new enabled
        // state.
        action(id)->setChecked(false);
    }
    parts_.recentFiles->setEnabled(state.menusEnabled);
    parts_.windowMenu->setEnabled(state.menusEnabled);
    emit restricted(state);
}

void EditorContext::refreshAfterCommand(int operation, DrawingRedraw redraw) {
    TFEV* drawing = activeDrawing();
    // An installed callback replaces the whole default path: no redraw, no afterRefresh and no
    // memory refresh happen here then.
    if (afterCommand_) {
        afterCommand_(drawing, operation, redraw);
        return;
    }
    if (drawing != nullptr && redraw == DrawingRedraw::Redraw) {
        drawing->redraw();
    }
    emit afterRefresh(drawing);
    refreshMemoryFigures();
}

void EditorContext::refreshMemoryFigures() {
    // Recomputed on each call, so memoryTexts() reflects the last refresh, not the present moment.
    memoryTexts_ = common::MemoryFigures();
    parts_.status.memory->setText(text(kMemoryEntry) + ' ' + QString::fromStdString(memoryTexts_.loadText));
}

bool EditorContext::keepsKeys(const QWidget* widget) const {
    // Walks up the parents, so a line edit inside a registered container also keeps its keys; a
    // null widget gives false.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (keyFields_.contains(widget)) {
            return true;
        }
    }
    return false;
}

void EditorContext::subWindowActivated() {
    TFEV* drawing = activeDrawing();
    // active_ is a QPointer, so this comparison after a drawing's deletion never reads freed
    // memory.
    if (drawing != active_.data()) {
        active_ = drawing;
        emit activeDrawingChanged(drawing);
    }
}

} // namespace editor
