#pragma once
// Work that may wait on the data server or the disk runs on the thread pool;
// its result comes back on the window thread.

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace search::ui {

// Runs `work` on the thread pool and calls `done` with its result on the
// window thread, unless `owner` has gone meanwhile. `work` must not reach
// `owner`: it may still run after `owner` has gone.
template <typename Result, typename Work, typename Done>
void RunOffWindowThread(QObject* owner, Work work, Done done) {
    auto* watcher = new QFutureWatcher<Result>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace search::ui
