/*
 * Keeps one set of recovery files per drawing window. The constructor names files for every window
 * that already exists, and the drawingCreated connection does the same for each later window. A
 * timer calls writeModified, which makes each modified window's text on the window thread and
 * queues the write on a one-thread pool. The destroyed handler, forget and the destructor queue
 * removals on the same pool, so writes and removals of a window's files run in the order they were
 * asked. pendingWrites_ is shared between the window thread and the worker. offerLeftovers is
 * called at start-up, once the keeper exists.
 */
#include "editor/ui/controllers/recovery_keeper.h"

#include "editor/core/files/window_text.h"
#include "editor/ui/editor_context.h"
#include "editor/ui/message_box.h"
#include "editor/ui/tfev.h"

#include "drawing/vtg_reader.h"

#include <QThreadPool>
#include <QTimer>

namespace editor {

RecoveryKeeper::RecoveryKeeper(EditorContext& context, std::function<std::filesystem::path()> newDrawingPath,
                               QObject* parent)
    : QObject(parent), context_(context), newDrawingPath_(std::move(newDrawingPath)),
      process_(CurrentProcess()) {
    // A single thread keeps the queue in order: with two, a removal could run before the write
    // queued ahead of it and leave files behind for a window already saved or closed.
    worker_ = new QThreadPool(this);
    worker_->setMaxThreadCount(1);
    // Windows that exist before the keeper are tracked here; the drawingCreated connection covers
    // those made afterwards.
    for (TFEV* drawing : context.drawings()) {
        track(drawing);
    }
    connect(&context, &EditorContext::drawingCreated, this, &RecoveryKeeper::track);
    timer_ = new QTimer(this);
    timer_->setInterval(context.startOptions().recoveryInterval);
    connect(timer_, &QTimer::timeout, this, &RecoveryKeeper::writeModified);
    timer_->start();
}

RecoveryKeeper::~RecoveryKeeper() {
    // The program ends normally: nothing of this session is left to recover.
    for (const auto& [window, files] : files_) {
        remove(files);
    }
    // Blocks until every queued write and removal, including the ones just queued, has run.
    worker_->waitForDone();
}

void RecoveryKeeper::remove(const RecoveryFiles& files) {
    // The files are captured by value because the destroyed handler erases the map entry right
    // after queuing this.
    worker_->start([files] { RemoveRecovery(files); });
}

void RecoveryKeeper::track(TFEV* drawing) {
    // ++windowCount_ gives each tracked window the next number (1, 2, 3, …) for this process,
    // never reused even after its window closes; RecoveryFilesFor builds the names from it, the
    // backups folder and the process identity.
    files_[drawing] = RecoveryFilesFor(context_.folders().backups, process_, ++windowCount_);
    // destroyed hands over a plain QObject*, the TFEV part being gone by then; this is why files_
    // is keyed by const QObject* and the lookup needs no cast.
    connect(drawing, &QObject::destroyed, this, [this](QObject* window) {
        if (const auto found = files_.find(window); found != files_.end()) {
            remove(found->second);
            files_.erase(found);
        }
    });
}

RecoveryFiles RecoveryKeeper::filesOf(const TFEV* drawing) const {
    const auto found = files_.find(drawing);
    // An untracked drawing gives an empty RecoveryFiles{}.
    return found != files_.end() ? found->second : RecoveryFiles{};
}

void RecoveryKeeper::writeModified() {
    // A slow disk: the next round waits until the last writes are done.
    if (pendingWrites_.load() > 0) {
        return;
    }
    for (TFEV* drawing : context_.drawings()) {
        const auto found = files_.find(drawing);
        // Unmodified windows and windows not in files_ are skipped.
        if (!drawing->isModified() || found == files_.end()) {
            continue;
        }
        // Counted before the job is queued, so a timer tick that comes before the worker starts
        // still sees the write as pending.
        ++pendingWrites_;
        // The text and path are made here, on the window thread, and copied into the job; the
        // worker never touches the document.
        worker_->start([this, files = found->second, text = CurrentDrawingText(drawing->document()),
                        path = drawing->filePath()] {
            WriteRecovery(files, text, path);
            --pendingWrites_;
        });
    }
}

void RecoveryKeeper::forget(TFEV* drawing) {
    // The entry stays in files_, so if the drawing is modified again the next round writes to the
    // same files.
    if (const auto found = files_.find(drawing); found != files_.end()) {
        remove(found->second);
    }
}

void RecoveryKeeper::offerLeftovers() {
    const std::filesystem::path& backups = context_.folders().backups;
    // Debris is cleared before listing, so half-written files are not offered as leftovers.
    CleanRecoveryDebris(backups);
    const std::vector<RecoveryLeftover> leftovers = ListRecoveryLeftovers(backups);
    if (leftovers.empty()) {
        return;
    }
    std::string question = kRecoveryQuestion;
    for (const RecoveryLeftover& leftover : leftovers) {
        // Each leftover adds one line to the question: the drawing's file name, or "(sans nom)"
        // when it had no path.
        question += "\n" + (leftover.drawingPath.empty() ? std::string("(sans nom)")
                                                         : leftover.drawingPath.filename().string());
    }
    // No deletes every leftover at once, on this thread and not through the worker.
    if (!AskYesNo(context_, question)) {
        for (const RecoveryLeftover& leftover : leftovers) {
            RemoveRecovery(leftover.files);
        }
        return;
    }
    for (const RecoveryLeftover& leftover : leftovers) {
        const std::optional<std::string> text = drawing::ReadVtgText(leftover.files.drawing);
        if (!text) {
            continue; // left where it is: the next start offers it again
        }
        // newDrawingPath_ is called for each reopened leftover, because value_or's argument is
        // evaluated before the call; its path is used only when ReopenedDrawingPath has none.
        TFEV* drawing = context_.createDrawing(ReopenedDrawingPath(leftover).value_or(newDrawingPath_()));
        RestoreCurrentDrawingText(drawing->document(), *text, context_.layerPreferences());
        context_.refreshAfterCommand(1);
        // Marked modified so that the next timer round writes it to the new window's own files.
        drawing->setModified(true);
        // filesOf gives the files the new window got when it was tracked, or empty ones if it was
        // not tracked.
        AdoptRecovery(leftover, filesOf(drawing));
    }
}

} // namespace editor
