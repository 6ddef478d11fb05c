#pragma once
// Recovery files: while a drawing is modified, its current text is written
// every two minutes to the backups folder (lessav/), so that a crash loses at
// most two minutes of work. A successful save or a normal close removes the
// window's files; what a crash leaves is offered at the next start.
//
// Names. Each drawing window writes two files of its own:
//   recup-<pid>-<start>-<window>.vtg  the drawing, in .vtg form (it opens like
//                                     any drawing);
//   recup-<pid>-<start>-<window>.txt  one line: the drawing's path (UTF-8, as
//                                     the file system has it; empty when the
//                                     drawing never had one), CR LF.
// <pid> and <start> (the process's start time in clock ticks since boot, from
// /proc) name the process, <window> is the window's number in that process.
// Two windows, or two instances sharing a base folder, never write the same
// name; a pid reused by a later process is told apart by its start time.
// Both files are written atomically, the path first.
//
// Leftovers. At start-up a recovery file counts as left by a crash when the
// process in its name is no longer running (no process with that pid, or one
// started at another time). The files of a running instance are never
// offered, so a second instance does not take over the first one's work.
// Reopening a leftover moves its files to the new window's names (a rename:
// nothing is lost if the program stops in between).
//
// Use, from the windows: at start-up CleanRecoveryDebris, then
// ListRecoveryLeftovers; "Yes" opens each leftover's drawing file as a
// modified drawing named ReopenedDrawingPath (or a new "En attente" name) and
// AdoptRecovery moves its files to the new window's; "No" removes them with
// RemoveRecovery. Every kRecoveryInterval a modified window calls
// WriteRecovery with its current text (the newest undo state holds it, also
// for a drawing "Enregistrer" would refuse); a successful save and a normal
// close call RemoveRecovery.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// How often a modified drawing's recovery file is written.
inline constexpr std::chrono::minutes kRecoveryInterval{2};

// A process as recovery names record it.
struct ProcessIdentity {
    long pid = 0;
    unsigned long long startTicks = 0; // 0 when unknown
    bool operator==(const ProcessIdentity&) const = default;
};

// This process.
ProcessIdentity CurrentProcess();

// The start time of a running process, nothing when no process has that pid.
// Reads /proc/<pid>/stat; without /proc, a live pid gives 0.
std::optional<unsigned long long> ProcessStartTicks(long pid);

// True when the process is running: its pid is alive and, when both start
// times are known, it started at the recorded time.
bool IsProcessRunning(const ProcessIdentity& process);

// The two files of one window.
struct RecoveryFiles {
    std::filesystem::path drawing; // recup-<pid>-<start>-<window>.vtg
    std::filesystem::path origin;  // recup-<pid>-<start>-<window>.txt
};

// The files of window number `window` of `process` in the backups folder.
RecoveryFiles RecoveryFilesFor(const std::filesystem::path& backupsFolder, const ProcessIdentity& process,
                               int window);

// Writes the window's drawing text (as DrawingDocument::saveText gives it)
// and its path; false with the reason when a file cannot be written.
bool WriteRecovery(const RecoveryFiles& files, std::string_view documentText,
                   const std::filesystem::path& drawingPath, std::string* error = nullptr);

// Removes both files (after a successful save, on a normal close); missing
// files are no failure.
void RemoveRecovery(const RecoveryFiles& files);

// A recovery file left by a process that is no longer running.
struct RecoveryLeftover {
    RecoveryFiles files;
    ProcessIdentity process;
    int window = 0;
    std::filesystem::path drawingPath; // the path recorded with it, empty when unknown
    std::filesystem::file_time_type written{};
};

// The leftovers of the backups folder, oldest write first. `isRunning`
// decides whether a recorded process still runs (IsProcessRunning by
// default; tests pass their own). This process's own files are never
// leftovers.
std::vector<RecoveryLeftover>
ListRecoveryLeftovers(const std::filesystem::path& backupsFolder,
                      const std::function<bool(const ProcessIdentity&)>& isRunning = IsProcessRunning);

// Removes what an interrupted write of an ended process left: temporary
// files of its recovery writes, and path files whose drawing file is gone.
// Run it at start-up, before listing the leftovers.
void CleanRecoveryDebris(const std::filesystem::path& backupsFolder,
                         const std::function<bool(const ProcessIdentity&)>& isRunning = IsProcessRunning);

// Where the reopened drawing goes: its recorded path when it had a name of
// its own; nothing for a drawing without one ("En attente", never saved),
// which the window names as a new drawing.
std::optional<std::filesystem::path> ReopenedDrawingPath(const RecoveryLeftover& leftover);

// Moves a leftover's files to a window's names. False when the drawing file
// cannot be moved (the leftover then stays where it was).
bool AdoptRecovery(const RecoveryLeftover& leftover, const RecoveryFiles& target);

} // namespace editor
