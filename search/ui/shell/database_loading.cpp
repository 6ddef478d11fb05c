#include "search/ui/shell/database_loading.h"

#include <QtConcurrent/QtConcurrentRun>

namespace search::ui {

DatabaseLoading::DatabaseLoading(FetchFile fetch, std::vector<StartUpLoad> further, QObject* parent)
    : QObject(parent), fetch_(std::move(fetch)), further_(std::move(further)) {
    connect(&watcher_, &QFutureWatcher<std::shared_ptr<Result>>::finished, this, [this] {
        const std::shared_ptr<Result> result = watcher_.result();
        database_ = std::move(result->load.db);
        failures_ = std::move(result->load.failures);
        for (const auto& install : result->installs) {
            if (install) {
                install();
            }
        }
        emit finished();
    });
}

DatabaseLoading::~DatabaseLoading() {
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void DatabaseLoading::start() {
    // The steps are queued to the window thread; this object outlives the
    // run (its destructor waits), and a queued step whose target is gone is dropped.
    const LoadProgress progress = [this](int entry) {
        QMetaObject::invokeMethod(
            this, [this, entry] { emit step(entry); }, Qt::QueuedConnection);
    };
    watcher_.setFuture(QtConcurrent::run([fetch = fetch_, further = further_, progress] {
        auto result = std::make_shared<Result>();
        result->load = LoadArmorialDb(fetch, progress);
        for (const auto& load : further) {
            result->installs.push_back(load(progress));
        }
        return result;
    }));
}

} // namespace search::ui
