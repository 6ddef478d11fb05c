// The editor's windows, offscreen: the start-up of the main window with the
// sample server (until it is shown, and until the server texts have arrived
// and are shown), and one step of dragging an anchor in a drawing window
// holding the 2,000-path drawing of the refresh benchmark: the tools' move,
// the window's redraw and the synchronous repaint of its picture; one step
// of dragging a corner of the free transformation's frame around every path
// of that drawing, from the mouse event to the repainted picture and frame;
// and the image export from its command to the preview shown.
#include "dense_drawing.h"
#include "editor/core/input/point_tools.h"
#include "editor/core/input/tool_codes.h"
#include "editor/core/transform/transform_scope.h"
#include "editor/ui/drawing_image.h"
#include "editor/ui/panels/file_panel.h"
#include "editor/ui/tfev.h"
#include "editor/ui/tfp.h"

#include "common/testing/temp_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kWidth = 1200, kHeight = 800;
constexpr int kTextsTimeoutMs = 10000;

// A main window on a fresh base folder, talking to the sample server (the
// default without a settings file), and whether its server texts have been
// shown (listened to from the start: they may come before the first paint).
struct StartedWindow {
    std::unique_ptr<editor::TFP> window;
    std::shared_ptr<bool> textsArrived = std::make_shared<bool>(false);
};

StartedWindow startWindow(const common::TempFolder& base) {
    editor::StartOptions options;
    options.base = base.path();
    StartedWindow started;
    started.window = std::make_unique<editor::TFP>(options);
    QObject::connect(&started.window->context(), &editor::EditorContext::serverTextsArrived,
                     [arrived = started.textsArrived] { *arrived = true; });
    started.window->resize(1400, 900);
    started.window->show();
    return started;
}

bool waitShown(const StartedWindow& started) {
    const bool exposed = QTest::qWaitForWindowExposed(started.window.get());
    QApplication::processEvents(); // the first paint
    return exposed;
}

// Until the texts fetched off the window thread have been shown.
bool waitTexts(const StartedWindow& started) {
    QElapsedTimer clock;
    clock.start();
    while (!*started.textsArrived && clock.elapsed() < kTextsTimeoutMs) {
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    QApplication::processEvents();
    return *started.textsArrived;
}

// Arg 0: until the window is shown; arg 1: until the server texts are shown too.
void BM_StartUp(benchmark::State& state) {
    const bool texts = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto base = std::make_unique<common::TempFolder>("tramel-bench");
        state.ResumeTiming();
        StartedWindow started = startWindow(*base);
        bool done = waitShown(started);
        if (texts) {
            done = done && waitTexts(started);
        }
        state.PauseTiming();
        if (!done) {
            state.SkipWithError(texts ? "the server texts did not arrive" : "the window was not shown");
            break;
        }
        started.window.reset();
        QApplication::processEvents();
        base.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)
    ->ArgName("texts")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Resizes the main window until the drawing's picture is width x height.
QSize fitPicture(editor::TFP& window, editor::TFEV& drawing, QSize wanted) {
    for (int attempt = 0; attempt < 4 && drawing.image()->size() != wanted; ++attempt) {
        window.resize(window.size() + wanted - drawing.image()->size());
        QApplication::processEvents();
    }
    return drawing.image()->size();
}

// A shown main window with one drawing window whose picture is the
// benchmarks' size.
struct DrawingBench {
    common::TempFolder base{"tramel-bench"};
    StartedWindow started = startWindow(base);
    editor::TFP& window;
    editor::TFEV* drawing;
    QSize size;

    DrawingBench() : window(*started.window), drawing(nullptr) {
        waitShown(started);
        drawing = window.context().createDrawing(base / "lesvtg" / "dense.vtg");
        size = fitPicture(window, *drawing, {kWidth, kHeight});
    }
};

// One step of dragging an anchor with the asymmetric inflexion tool, the
// tool's markers on every anchor: move, redraw, repaint.
void BM_DragStep(benchmark::State& state) {
    DrawingBench setup;
    editor::TFEV* drawing = setup.drawing;
    const QSize size = setup.size;
    drawing->document() = bench::DenseWindowDrawing(size.width(), size.height());
    editor::PointTools& tools = drawing->tools();
    tools.setBaseTool(editor::tool::kAsymmetricInflexion);
    const drawing::PointI start = drawing->document().doc.layers[0].paths[7].screenPoints[4];
    tools.mouseMove(start, {});
    tools.mouseDown(start, {});
    drawing->redraw();
    drawing->image()->repaint();
    int step = 0, redrawn = 0;
    for (auto _ : state) {
        ++step;
        const editor::InputOutcome out = tools.mouseMove({start.x + step % 40, start.y + step % 25}, {});
        if (out.redraw) {
            drawing->redraw();
            drawing->image()->repaint();
            ++redrawn;
        }
    }
    state.counters["redrawn_pct"] = 100.0 * redrawn / static_cast<double>(state.iterations());
    state.counters["marker_mode"] = drawing->display().markerMode;
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    tools.mouseUp({start.x + step % 40, start.y + step % 25}, {});
    drawing->setModified(false); // no close question
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void sendMouse(QWidget* picture, QEvent::Type type, drawing::PointI at, Qt::MouseButtons held) {
    const QPoint p(at.x, at.y);
    QMouseEvent event(type, p, picture->mapToGlobal(p),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::ShiftModifier);
    QApplication::sendEvent(picture, &event);
}

// One step of dragging the bottom-right corner of the free transformation's
// frame with Shift, every path of the layer in it: the mouse event through
// the window's input, the paths following the frame, redraw, repaint.
void BM_FrameDragStep(benchmark::State& state) {
    DrawingBench setup;
    editor::TFP& window = setup.window;
    editor::TFEV* drawing = setup.drawing;
    const QSize size = setup.size;
    drawing->document() = bench::DenseWindowDrawing(size.width(), size.height());
    drawing->redraw();
    window.action(editor::ActionId::unTF09_tr)->trigger();
    const drawing::DrawingDocument& document = drawing->document();
    const editor::FrameBox frame = editor::FrameOf(document, editor::ScopeOfLayers(document, {0}));
    const drawing::PointI corner = document.view.toScreen({frame.right, frame.bottom});
    QWidget* picture = drawing->image();
    sendMouse(picture, QEvent::MouseMove, corner, Qt::NoButton);
    sendMouse(picture, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        ++step;
        sendMouse(picture, QEvent::MouseMove, {corner.x - step % 40, corner.y - step % 25}, Qt::LeftButton);
        picture->repaint();
    }
    state.counters["paths"] = static_cast<double>(document.doc.layers[0].paths.size());
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    sendMouse(picture, QEvent::MouseButtonRelease, {corner.x - step % 40, corner.y - step % 25},
              Qt::NoButton);
    sendMouse(picture, QEvent::MouseButtonDblClick, corner, Qt::LeftButton);
    drawing->setModified(false); // no close question
}
BENCHMARK(BM_FrameDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Enregistrer l'image" on the dense drawing at f = 3: from the command to
// the preview painted in the drawing window (the rendering, the framed
// picture, the file panel with its export section and the repaint). Going
// back to the drawing is left out of the figure.
void BM_ExportCommandToPreview(benchmark::State& state) {
    DrawingBench setup;
    editor::TFP& window = setup.window;
    editor::TFEV* drawing = setup.drawing;
    drawing->document() = bench::DenseDrawing(300, 8, 30, 1200, 1400);
    drawing->redraw();
    auto* panel = window.findChild<editor::FilePanel*>();
    for (auto _ : state) {
        window.action(editor::ActionId::unIE05_ex)->trigger();
        drawing->image()->repaint();
        state.PauseTiming();
        if (!panel || !panel->isOpen()) {
            state.SkipWithError("the export did not open");
            break;
        }
        panel->cancel();
        state.ResumeTiming();
    }
    drawing->setModified(false); // no close question
}
BENCHMARK(BM_ExportCommandToPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

// The offscreen platform warns at every window it sizes; the figures stay readable without it.
void quietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints"))) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(quietSizeHints);
    // Start-up once, cold: the application object, the window, its first
    // showing, then the server texts.
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    {
        common::TempFolder base("tramel-bench");
        const StartedWindow started = startWindow(base);
        const bool shown = waitShown(started);
        const double shownMs = clock.nsecsElapsed() / 1e6;
        const bool texts = waitTexts(started);
        std::printf("tramel cold start-up in this process: shown %s%.1f ms, server texts %s%.1f ms\n",
                    shown ? "" : "(not exposed) ", shownMs, texts ? "" : "(not arrived) ",
                    clock.nsecsElapsed() / 1e6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
