#pragma once
// The start-up loads off the window thread: ArmorialDb first, then the
// further loads a host adds (the drawing catalogue). Their steps arrive on
// the window thread as `step(entry)`; `finished` follows the last one, after
// the further loads' results were installed on the window thread.

#include "search/db/armorial_db_loader.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace search::ui {

// A further load: runs off the window thread, reports its steps, and
// returns what installs its result on the window thread (may be empty).
using StartUpLoad = std::function<std::function<void()>(const LoadProgress& progress)>;

class DatabaseLoading : public QObject {
    Q_OBJECT
public:
    DatabaseLoading(FetchFile fetch, std::vector<StartUpLoad> further, QObject* parent = nullptr);
    ~DatabaseLoading() override;

    void start();
    bool running() const { return watcher_.isRunning(); }

    // After `finished`: the database (never null) and the files it could not read.
    std::shared_ptr<ArmorialDb> database() const { return database_; }
    const std::vector<LoadFailure>& failures() const { return failures_; }

signals:
    void step(int entry);
    void finished();

private:
    struct Result {
        ArmorialLoad load;
        std::vector<std::function<void()>> installs;
    };

    FetchFile fetch_;
    std::vector<StartUpLoad> further_;
    QFutureWatcher<std::shared_ptr<Result>> watcher_;
    std::shared_ptr<ArmorialDb> database_;
    std::vector<LoadFailure> failures_;
};

} // namespace search::ui
