/*
 * Keeps the chosen tool and routes mouse gestures over each document's picture. activeTool_ holds
 * the tool's tag, and 0 after the last document closes. Each tool command sets it, checks the
 * matching action, shows the tool's options page and informs the filters, cropping and selection
 * controllers. At creation, each document's ImageControl signals are connected to handlers that
 * turn widget positions into image pixels at the document's zoom. Those pixels go to the selection
 * controller for selection tools and otherwise to the core ToolController. Activating or closing a
 * document cancels the drawing gesture under way.
 */
#include "raster/ui/controllers/tools_controller.h"

#include "raster/core/tool_tags.h"
#include "raster/core/zoom.h"
#include "raster/ui/busy_cursor.h"
#include "raster/ui/controllers/cropping_controller.h"
#include "raster/ui/controllers/filters_controller.h"
#include "raster/ui/controllers/selection_controller.h"
#include "raster/ui/image_control.h"
#include "raster/ui/panels/colour_panel.h"
#include "raster/ui/panels/options_bar.h"
#include "raster/ui/tfd.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <optional>

namespace raster {
namespace {

// The flags are taken in the order shift, control, alt.
Modifiers modifiersOf(Qt::KeyboardModifiers keys) {
    return {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier),
            keys.testFlag(Qt::AltModifier)};
}

// Any state not listed gets the arrow.
Qt::CursorShape cursorShape(int state) {
    switch (state) {
    case 14:
        return Qt::PointingHandCursor;
    case 20:
        return Qt::UpArrowCursor;
    case 70:
        return Qt::OpenHandCursor;
    case 71:
    case 72:
        return Qt::CrossCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The range test only holds while the tags from rectangle to wand are consecutive.
bool isSelectionTool(int tool) {
    return tool >= kToolRectangle && tool <= kToolWand;
}

} // namespace

ToolsController::ToolsController(RasterContext& context, SelectionController& selection,
                                 FiltersController& filters, CroppingController& cropping)
    : Controller(context), selection_(selection), filters_(filters), cropping_(cropping),
      tools_(context.colours()) {
    // Every action of the Tool kind gets the shared handler with its own tag.
    for (const ActionSpec& spec : ActionTable()) {
        if (spec.kind == ActionKind::Tool) {
            handle(spec.id, [this, tag = spec.tag] { actSEensemble(tag); });
        }
    }
    connect(&context, &RasterContext::documentCreated, this, &ToolsController::documentCreated);
    connect(&context, &RasterContext::documentActivated, this, [this](TFD* tfd) {
        tools_.cancel();
        applyCursor(tfd);
    });
    // Closing the last document unchecks the tool and sets activeTool_ to 0, so the next document
    // starts with no tool.
    connect(&context, &RasterContext::documentClosing, this, [this](TFD*, bool last) {
        tools_.cancel();
        if (last) {
            if (QAction* down = parts().toolGroup->checkedAction()) {
                down->setChecked(false);
            }
            activeTool_ = 0;
        }
    });
}

void ToolsController::documentCreated(TFD* tfd) {
    ImageControl* control = tfd->imageControl();
    // Each lambda captures the document's pointer, and Qt drops the connection when the control is
    // destroyed.
    connect(
        control, &ImageControl::pressed, this,
        [this, tfd](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) { mousePressed(tfd, p, b, m); });
    connect(control, &ImageControl::moved, this,
            [this, tfd](QPoint p, Qt::MouseButtons, Qt::KeyboardModifiers m) { mouseMoved(tfd, p, m); });
    connect(
        control, &ImageControl::released, this,
        [this, tfd](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) { mouseReleased(tfd, p, b, m); });
    connect(control, &ImageControl::doubleClicked, this, [this, tfd](QPoint p) { doubleClicked(tfd, p); });
}

void ToolsController::actSEensemble(int tag) {
    activeTool_ = tag;
    tools_.cancel();
    for (QAction* a : parts().toolGroup->actions()) {
        if (a->property("tag").toInt() == tag) {
            a->setChecked(true);
        }
    }
    context().showRightPage(RightPage::Colours);
    parts().colourPanel->refresh();
    filters_.resetSlider(tag);
    parts().optionsBar->showPage(OptionsPageFor(tag));
    // enterCrop runs even without a document; start runs only on the active one.
    if (tag == kToolCrop) {
        cropping_.enterCrop();
    }
    if (TFD* tfd = context().activeDocument()) {
        selection_.toolChosen(tfd, tag);
        filters_.toolChosen(tfd, tag);
        if (tag == kToolCrop) {
            cropping_.start(tfd);
        }
        applyCursor(tfd);
    }
}

void ToolsController::applyCursor(TFD* tfd) {
    tfd->imageControl()->setCursor(cursorShape(CursorStateFor(activeTool_)));
}

ToolSettings ToolsController::toolSettings() const {
    const OptionsBar* bar = parts().optionsBar;
    // The settings are read afresh at each event, with the widths passed as raw text.
    ToolSettings s;
    s.tool = activeTool_;
    s.pencilWidth = bar->pencilWidth()->text().toStdString();
    s.lineWidth = bar->lineWidth()->text().toStdString();
    s.eraserWidth = bar->eraserWidth()->text().toStdString();
    s.fill.tolerance = bar->potTolerance().value();
    s.fill.wholeImage = bar->potTolerance().wholeImage->isChecked();
    return s;
}

void ToolsController::showToolChange(TFD* tfd, bool pickerFollows) {
    tfd->refresh();
    // The colour panel follows only for the picker and only when asked; a release does not ask.
    if (pickerFollows && activeTool_ == kToolPicker) {
        parts().colourPanel->refresh();
    }
}

void ToolsController::mousePressed(TFD* tfd, QPoint position, Qt::MouseButton button,
                                   Qt::KeyboardModifiers keys) {
    // Only the left button draws; any other press is ignored.
    if (button != Qt::LeftButton) {
        return;
    }
    RasterDocument& document = tfd->document();
    const QPoint pixel = ImagePixelAt(position, document.zoomLevel());
    // The selection controller handles the press first and declines when the tool is not one of
    // its own.
    if (selection_.press(tfd, activeTool_, pixel, modifiersOf(keys))) {
        return;
    }
    std::optional<BusyCursor> busy;
    // The busy cursor is shown only during a paint-pot press.
    if (activeTool_ == kToolPaintPot) {
        busy.emplace();
    }
    const bool changed = tools_.press(document, pixel, toolSettings(), modifiersOf(keys));
    busy.reset();
    if (changed) {
        showToolChange(tfd, true);
    }
}

void ToolsController::mouseMoved(TFD* tfd, QPoint position, Qt::KeyboardModifiers keys) {
    // Status fields 3 and 4 show the widget position, not the image pixel, on every move.
    context().setStatusText(3, QString::number(position.x()));
    context().setStatusText(4, QString::number(position.y()));
    RasterDocument& document = tfd->document();
    const QPoint pixel = ImagePixelAt(position, document.zoomLevel());
    // Move and release go to the selection controller by the range test, because its move and
    // release never decline.
    if (isSelectionTool(activeTool_)) {
        selection_.move(tfd, activeTool_, pixel, modifiersOf(keys));
        return;
    }
    if (tools_.move(document, pixel, toolSettings(), modifiersOf(keys))) {
        showToolChange(tfd, true);
    }
}

void ToolsController::mouseReleased(TFD* tfd, QPoint position, Qt::MouseButton button,
                                    Qt::KeyboardModifiers keys) {
    if (button != Qt::LeftButton) {
        return;
    }
    RasterDocument& document = tfd->document();
    const QPoint pixel = ImagePixelAt(position, document.zoomLevel());
    if (isSelectionTool(activeTool_)) {
        selection_.release(tfd, pixel, modifiersOf(keys));
        return;
    }
    if (tools_.release(document, pixel, toolSettings(), modifiersOf(keys))) {
        showToolChange(tfd, false);
    }
}

void ToolsController::doubleClicked(TFD* tfd, QPoint position) {
    // For tools other than polygon and freehand, the double click is repeated as a left press with
    // the current keyboard modifiers.
    if (selection_.doubleClick(tfd, activeTool_)) {
        return;
    }
    // The other tools take a double click as a press.
    mousePressed(tfd, position, Qt::LeftButton, QApplication::keyboardModifiers());
}

} // namespace raster
