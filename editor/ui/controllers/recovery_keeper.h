#pragma once
// Nothing lost: every modified drawing window's current text goes to its
// recovery files at a fixed interval; a successful save or a normal close
// removes them; at start-up, what a crash left is offered for reopening.
// The window thread only makes the text: writing and removing the files run
// one after the other on a worker of their own, in the order asked.

#include "editor/core/files/recovery_files.h"

#include <QObject>

#include <atomic>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

class QThreadPool;
class QTimer;

namespace editor {

class EditorContext;
class TFEV;

// The question asked when a crash left drawings; the names follow, one a line.
inline constexpr const char* kRecoveryQuestion =
    "Des dessins n'ont pas été enregistrés lors d'une fermeture imprévue. Les rouvrir ?";

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // `newDrawingPath` names a reopened drawing that had no name of its own.
    RecoveryKeeper(EditorContext& context, std::function<std::filesystem::path()> newDrawingPath,
                   QObject* parent);
    ~RecoveryKeeper() override;

    // Writes the recovery files of every modified window now.
    void writeModified();
    // The drawing is safe on disk (saved) or closed normally: its files go.
    void forget(TFEV* drawing);
    // Start-up: removes the debris of interrupted writes, then offers the
    // leftovers of ended processes (Yes reopens them, No removes them).
    void offerLeftovers();

    RecoveryFiles filesOf(const TFEV* drawing) const;

private:
    void track(TFEV* drawing);
    // Queues the removal of a window's files after the writes asked before it.
    void remove(const RecoveryFiles& files);

    EditorContext& context_;
    std::function<std::filesystem::path()> newDrawingPath_;
    ProcessIdentity process_;
    QTimer* timer_ = nullptr;
    QThreadPool* worker_ = nullptr; // one thread: the file operations keep their order
    std::atomic<int> pendingWrites_{0};
    int windowCount_ = 0;
    std::map<const QObject*, RecoveryFiles> files_;
};

} // namespace editor
