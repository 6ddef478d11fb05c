/*
 * Names, writes, lists and moves the per-window recovery files. Each name encodes the pid, the
 * process start ticks and the window number. parseStem reads these back, so ListRecoveryLeftovers
 * and CleanRecoveryDebris can skip this process and any process the `isRunning` callback reports
 * as still running. ProcessStartTicks reads the start time from /proc, so a reused pid is not
 * mistaken for the process that wrote the file. AdoptRecovery renames a leftover's pair to a new
 * window's names, moving the drawing first.
 */
#include "editor/core/files/recovery_files.h"

#include "common/atomic_file.h"
#include "common/small_file.h"
#include "common/text_lines.h"
#include "drawing/vtg_writer.h"
#include "editor/core/files/drawing_names.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace editor {
namespace {

constexpr std::string_view kPrefix = "recup-";
// The origin file holds one path: anything larger is not ours.
constexpr std::uintmax_t kMostOriginBytes = 64 * 1024;

// pid 1234, start 5678 and window 2 give "recup-1234-5678-2"; RecoveryFilesFor adds .vtg and .txt.
std::string stemFor(const ProcessIdentity& process, int window) {
    return std::string(kPrefix) + std::to_string(process.pid) + "-" + std::to_string(process.startTicks) +
           "-" + std::to_string(window);
}

// The whole text must be a number: "12" parses, while "", "12a" and " 12" fail.
template <typename T> bool parseNumber(std::string_view text, T& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Reads "recup-<pid>-<start>-<window>" back; false for any other stem.
bool parseStem(std::string_view stem, ProcessIdentity& process, int& window) {
    if (!stem.starts_with(kPrefix)) {
        return false;
    }
    stem.remove_prefix(kPrefix.size());
    const size_t first = stem.find('-');
    // Stays npos when there is no first dash, so a stem missing either dash fails below.
    const size_t second = first == std::string_view::npos ? first : stem.find('-', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    // "recup-12-0-3" gives pid 12, start 0 and window 3; "recup-12-3" lacks a second dash and
    // "recup-0-5-1" fails on the pid.
    return parseNumber(stem.substr(0, first), process.pid) &&
           parseNumber(stem.substr(first + 1, second - first - 1), process.startTicks) &&
           parseNumber(stem.substr(second + 1), window) && process.pid > 0;
}

std::filesystem::path readOrigin(const std::filesystem::path& file) {
    const std::string bytes = common::ReadSmallFile(file, kMostOriginBytes).value_or(std::string());
    common::LineCursor cursor(bytes);
    std::string_view line;
    // Only the first line is the path; an unreadable or empty file gives an empty path.
    return cursor.next(line) ? std::filesystem::path(std::string(line)) : std::filesystem::path();
}

} // namespace

std::optional<unsigned long long> ProcessStartTicks(long pid) {
    if (pid <= 0) {
        return std::nullopt;
    }
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat", std::ios::binary);
    // Without /proc, signal 0 probes the pid: success or EPERM (the process exists under another
    // user) gives 0, an unknown start time.
    if (!in) {
        std::error_code error;
        if (std::filesystem::is_directory("/proc/self", error)) {
            return std::nullopt; // /proc is there: no such process
        }
        // No /proc: the pid alone tells whether a process runs.
        return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM
                   ? std::optional<unsigned long long>(0)
                   : std::nullopt;
    }
    std::string stat;
    std::getline(in, stat);
    // "pid (name) state ppid ...": the name may hold spaces and brackets, so
    // count fields from the last ")". The start time is field 22, the 20th
    // after the name.
    const size_t close = stat.rfind(')');
    // A line without ")" gives 0, an unknown start, so the pid alone decides.
    if (close == std::string::npos) {
        return 0;
    }
    std::string_view rest = std::string_view(stat).substr(close + 1);
    // Each pass skips spaces and then one field; the 19 passes cover fields 3 to 21, which leaves
    // field 22.
    for (int field = 0; field < 19; ++field) {
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
        rest.remove_prefix(std::min(rest.size(), rest.find(' ')));
    }
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ')));
    unsigned long long ticks = 0;
    // A start time that cannot be parsed also gives 0 rather than nothing, since the stat file
    // exists.
    if (!parseNumber(rest.substr(0, rest.find(' ')), ticks)) {
        return 0;
    }
    return ticks;
}

ProcessIdentity CurrentProcess() {
    const long pid = static_cast<long>(::getpid());
    return {pid, ProcessStartTicks(pid).value_or(0)};
}

bool IsProcessRunning(const ProcessIdentity& process) {
    const std::optional<unsigned long long> start = ProcessStartTicks(process.pid);
    if (!start) {
        return false;
    }
    // A zero on either side leaves the pid alone to decide. Otherwise, a recorded 500 against a
    // current 700 means the pid was reused and the writer has ended.
    return *start == 0 || process.startTicks == 0 || *start == process.startTicks;
}

RecoveryFiles RecoveryFilesFor(const std::filesystem::path& backupsFolder, const ProcessIdentity& process,
                               int window) {
    const std::string stem = stemFor(process, window);
    return {backupsFolder / (stem + ".vtg"), backupsFolder / (stem + ".txt")};
}

bool WriteRecovery(const RecoveryFiles& files, std::string_view documentText,
                   const std::filesystem::path& drawingPath, std::string* error) {
    // The path file goes first, and && stops there on failure, so the drawing file is not written
    // when the path file fails.
    return common::WriteFileAtomically(files.origin, drawingPath.string() + "\r\n", error) &&
           drawing::WriteVtgFile(files.drawing, documentText, error);
}

void RemoveRecovery(const RecoveryFiles& files) {
    std::error_code ignored;
    // Errors, such as a file that is already gone, are ignored.
    std::filesystem::remove(files.drawing, ignored);
    std::filesystem::remove(files.origin, ignored);
}

std::vector<RecoveryLeftover>
ListRecoveryLeftovers(const std::filesystem::path& backupsFolder,
                      const std::function<bool(const ProcessIdentity&)>& isRunning) {
    std::vector<RecoveryLeftover> leftovers;
    std::error_code error;
    // An unreadable folder gives no leftovers.
    std::filesystem::directory_iterator it(backupsFolder, error);
    if (error) {
        return leftovers;
    }
    const ProcessIdentity self = CurrentProcess();
    for (const auto& entry : it) {
        const std::filesystem::path& path = entry.path();
        RecoveryLeftover leftover;
        // Only drawing-extension files with a parsable recovery stem count; the matching .txt is
        // found from the same stem.
        if (path.extension() != kVtgExtension ||
            !parseStem(path.stem().string(), leftover.process, leftover.window) ||
            !entry.is_regular_file(error)) {
            continue;
        }
        // Skipping this process and any running one keeps another instance's live work from being
        // offered.
        if (leftover.process == self || isRunning(leftover.process)) {
            continue;
        }
        leftover.files = RecoveryFilesFor(backupsFolder, leftover.process, leftover.window);
        leftover.drawingPath = readOrigin(leftover.files.origin);
        leftover.written = entry.last_write_time(error);
        leftovers.push_back(std::move(leftover));
    }
    // Oldest write first; equal times fall back to the path, so the order does not depend on the
    // directory listing.
    std::sort(leftovers.begin(), leftovers.end(), [](const RecoveryLeftover& a, const RecoveryLeftover& b) {
        return a.written != b.written ? a.written < b.written : a.files.drawing < b.files.drawing;
    });
    return leftovers;
}

void CleanRecoveryDebris(const std::filesystem::path& backupsFolder,
                         const std::function<bool(const ProcessIdentity&)>& isRunning) {
    // Paths are collected and removed only after the listing ends, so the folder does not change
    // while it is iterated.
    std::vector<std::filesystem::path> debris;
    std::error_code error;
    std::filesystem::directory_iterator it(backupsFolder, error);
    if (error) {
        return;
    }
    const ProcessIdentity self = CurrentProcess();
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        // "<stem>.txt", or a temporary file "<stem>.vtg.tmp<pid>" / "<stem>.txt.tmp<pid>".
        const size_t temporary = name.find(".tmp");
        const bool isTemporary = temporary != std::string::npos;
        const std::string file = isTemporary ? name.substr(0, temporary) : name;
        const std::filesystem::path filePath(file);
        ProcessIdentity process;
        int window = 0;
        if (!parseStem(filePath.stem().string(), process, window) || process == self || isRunning(process)) {
            continue;
        }
        const std::filesystem::path drawing = backupsFolder / (filePath.stem().string() + ".vtg");
        // A .vtg without its .txt is kept: it is still a leftover, listed with an empty path.
        const bool orphanOrigin =
            !isTemporary && filePath.extension() == ".txt" && !std::filesystem::exists(drawing, error);
        if (isTemporary || orphanOrigin) {
            debris.push_back(entry.path());
        }
    }
    for (const std::filesystem::path& path : debris) {
        std::filesystem::remove(path, error);
    }
}

std::optional<std::filesystem::path> ReopenedDrawingPath(const RecoveryLeftover& leftover) {
    // No recorded path, or a waiting name, means the drawing never had a name of its own.
    if (leftover.drawingPath.empty() || IsWaitingName(leftover.drawingPath)) {
        return std::nullopt;
    }
    return leftover.drawingPath;
}

bool AdoptRecovery(const RecoveryLeftover& leftover, const RecoveryFiles& target) {
    std::error_code error;
    // The drawing moves first; if that fails, nothing has moved and the leftover stays in place.
    std::filesystem::rename(leftover.files.drawing, target.drawing, error);
    if (error) {
        return false;
    }
    std::filesystem::rename(leftover.files.origin, target.origin, error);
    // The function still returns true here, since the drawing has already moved.
    if (error) {
        // No origin to carry: the window's files start without one.
        std::filesystem::remove(target.origin, error);
    }
    return true;
}

} // namespace editor
