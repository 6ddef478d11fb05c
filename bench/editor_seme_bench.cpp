// The semé page, offscreen: one step of a live frame drag with an applied
// semé of 20 x 20 tiles of a 50-path motif with its colouring ("avec
// coloriage" and "S" ticked). Each step moves the whole frame by the mouse
// through the window's input, lays the semé out again into the current
// layer (20,000 paths and their clicks), rebuilds the layer's colouring,
// redraws the drawing and repaints its picture.
#include "editor/core/semes/seme_library.h"
#include "editor/core/semes/tests/seme_fixtures.h"
#include "editor/ui/controllers/seme_frame_mode.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/panels/seme_row.h"
#include "editor/ui/tfev.h"
#include "editor/ui/tfp.h"

#include "common/testing/temp_folder.h"
#include "drawing/clicks_text.h"
#include "drawing/layer_settings.h"
#include "drawing/vtg_writer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

constexpr int kSide = 20;       // tiles across and down
constexpr int kMotifPaths = 50; // a 10 x 5 grid of small closed squares
constexpr int kCell = 3;        // drawing pixels from one square to the next
constexpr int kSquare = 2;

void quietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QStringLiteral("propagateSizeHints"))) {
        qt_message_output(type, context, message);
    }
}

// The motif's layer text at (left, top), with a colour click in three of its
// squares. The layout moves the clicks by the motif's point frame: they are
// placed so that each tile's copy falls in the tile's square.
std::string motifText(int left, int top) {
    drawing::Calq layer;
    layer.thickness = 1;
    layer.s[drawing::kLayerOffset] = "0";
    layer.s[drawing::kImagePlacement] = "0!0!0!0";
    layer.s[drawing::kSixth] = "0";
    layer.s[drawing::kDisplayStyle] = "0";
    for (int k = 0; k < kMotifPaths; ++k) {
        layer.paths.push_back(
            editor::seme_fixtures::Square(left + kCell * (k % 10), top + kCell * (k / 10), kSquare));
    }
    const int width = kCell * 9 + kSquare, height = kCell * 4 + kSquare;
    layer.s[drawing::kPointFrame] = drawing::FormatRectString({width, height, left, top});
    drawing::CalqClics clicks;
    for (const int k : {0, 23, 49}) {
        drawing::UnClic click;
        click.kind = 3;
        click.colour = 255 * (k + 1);
        click.x = left + kCell * (k % 10) + kSquare / 2.0;
        click.y = top + kCell * (k / 10) + kSquare / 2.0;
        clicks.push_back(click);
    }
    return drawing::WriteLayerText(layer, drawing::NewLayerSettings(0), clicks, false, '.');
}

void sendMouse(QWidget* picture, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, picture->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
}

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int filledPaths(const drawing::Calq& layer) {
    int filled = 0;
    for (const drawing::Segm& path : layer.paths) {
        filled += path.modelPoints.empty() ? 0 : 1;
    }
    return filled;
}

void BM_SemeFrameDragStep(benchmark::State& state) {
    common::TempFolder base("tramel-seme-bench");
    editor::StartOptions options;
    options.base = base.path();
    options.contactServers = false;
    // The library the window reads at start-up: one straight semé, its steps
    // set in its row once the frame's size is known.
    std::filesystem::create_directories(base.path() / "source");
    editor::Seme seme;
    seme.staggered = 0;
    seme.stepX = seme.stepY = 50;
    seme.motif = motifText(10, 10);
    seme.name = "Bench";
    editor::SaveSemeLibrary(editor::SemeLibraryPath(base.path() / "source"), {editor::FormatSemeLine(seme)});

    editor::TFP window(options);
    window.resize(1400, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    window.action(editor::ActionId::unFH01_nw)->trigger();
    editor::TFEV* drawing = window.context().activeDrawing();
    if (!QTest::qWaitFor([drawing] { return !drawing->picture().isNull(); })) {
        state.SkipWithError("the drawing's picture was never sized");
        return;
    }
    window.action(editor::ActionId::unMO01)->trigger();
    auto* mode = dynamic_cast<editor::SemeFrameMode*>(drawing->mouseMode());
    auto* row = window.findChild<editor::SemeRowWidget*>();
    if (mode == nullptr || row == nullptr) {
        state.SkipWithError("the semé page did not open with its row");
        return;
    }
    // Steps of W / 20 and Hf / 20 rounded up: round(W / L + 0.5) = 20 columns and rows.
    const editor::SemeFrame frame = mode->frame();
    row->choice()->click();
    row->stepXField()->setText(QString::number((frame.width + kSide - 1) / kSide));
    row->stepYField()->setText(QString::number((frame.height + kSide - 1) / kSide));
    window.findChild<QCheckBox*>(QStringLiteral("tsxh_smco"))->setChecked(true);
    window.action(editor::ActionId::unMO13)->trigger();
    const drawing::DrawingDocument& document = drawing->document();
    const int layer = document.currentLayer();
    const int expected = kSide * kSide * kMotifPaths;
    if (filledPaths(document.doc.layers[layer]) != expected) {
        state.SkipWithError("the semé was not laid out 20 x 20");
        return;
    }
    QApplication::processEvents();

    QWidget* picture = drawing->image();
    const QPoint inside(frame.left + frame.width / 2, frame.top + frame.height / 2);
    sendMouse(picture, QEvent::MouseMove, inside, Qt::NoButton);
    sendMouse(picture, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    int step = 0;
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        ++step;
        sendMouse(picture, QEvent::MouseMove, inside + QPoint(step % 7, step % 5), Qt::LeftButton);
        picture->repaint();
    }
    // Every thread of the process (the painter's helpers too), per step: what
    // the step costs on a machine that is not shared.
    state.counters["process_cpu_ms"] = (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["paths"] = filledPaths(document.doc.layers[layer]);
    state.counters["clicks"] = static_cast<double>(document.clicks[layer].size());
    state.counters["width"] = picture->width();
    state.counters["height"] = picture->height();
    sendMouse(picture, QEvent::MouseButtonRelease, inside + QPoint(step % 7, step % 5), Qt::NoButton);
}
BENCHMARK(BM_SemeFrameDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(quietSizeHints);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
