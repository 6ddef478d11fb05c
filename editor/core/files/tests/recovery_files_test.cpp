/*
 * Tests the recovery files written while a drawing is edited. Each pair is a .vtg drawing and a
 * .txt recording its path, named after the process id, the process start ticks and the window
 * number. ListRecoveryLeftovers offers only pairs whose process is no longer running.
 * AdoptRecovery moves a pair to this process's names, RemoveRecovery deletes it, and
 * CleanRecoveryDebris removes half-written pieces left by ended processes.
 */
#include "editor/core/files/recovery_files.h"

#include "common/testing/temp_folder.h"
#include "drawing/vtg_reader.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace editor {
namespace {

// A process that has ended: a child reaped at once.
ProcessIdentity endedProcess() {
    // The child exits at once and is reaped by waitpid, so its pid no longer names a live process
    // when IsProcessRunning checks it.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {static_cast<long>(child), 12345};
}

std::vector<std::filesystem::path> leftoverDrawings(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (const RecoveryLeftover& leftover : ListRecoveryLeftovers(folder)) {
        paths.push_back(leftover.files.drawing);
    }
    return paths;
}

// Names follow "recup-<pid>-<ticks>-<window>" with .vtg and .txt extensions, so a different window
// or start-tick value gives a different file.
TEST(RecoveryFiles, NamesTellProcessesAndWindowsApart) {
    const RecoveryFiles a = RecoveryFilesFor("/b/lessav", {42, 777}, 1);
    EXPECT_EQ(a.drawing, std::filesystem::path("/b/lessav/recup-42-777-1.vtg"));
    EXPECT_EQ(a.origin, std::filesystem::path("/b/lessav/recup-42-777-1.txt"));
    EXPECT_NE(RecoveryFilesFor("/b/lessav", {42, 777}, 2).drawing, a.drawing);
    EXPECT_NE(RecoveryFilesFor("/b/lessav", {42, 778}, 1).drawing, a.drawing);
}

TEST(RecoveryFiles, ThisProcessIsRunningAndAnEndedOneIsNot) {
    const ProcessIdentity self = CurrentProcess();
    EXPECT_EQ(self.pid, static_cast<long>(::getpid()));
    EXPECT_TRUE(IsProcessRunning(self));
    EXPECT_FALSE(IsProcessRunning(endedProcess()));
    // startTicks is 0 where no start time can be read, so the reused-pid check only runs when a
    // real value exists.
    if (self.startTicks != 0) {
        // The same pid started at another time is another process.
        EXPECT_FALSE(IsProcessRunning({self.pid, self.startTicks + 1}));
    }
}

TEST(RecoveryFiles, WriteListAdoptAndRemove) {
    common::TempFolder temp;
    const std::string text = "8<dessin en cours>#";

    // Left by an ended process: offered, with the path recorded beside it.
    const ProcessIdentity ended = endedProcess();
    const RecoveryFiles crashed = RecoveryFilesFor(temp.path(), ended, 3);
    ASSERT_TRUE(WriteRecovery(crashed, text, "/d/lesvtg/Blason.vtg"));
    // Left by a running process (the test's parent) and by this process: not offered.
    const long parent = static_cast<long>(::getppid());
    // If the parent's start ticks cannot be read, 0 is used.
    const ProcessIdentity running{parent, ProcessStartTicks(parent).value_or(0)};
    ASSERT_TRUE(WriteRecovery(RecoveryFilesFor(temp.path(), running, 1), text, ""));
    ASSERT_TRUE(WriteRecovery(RecoveryFilesFor(temp.path(), CurrentProcess(), 1), text, ""));
    // Neighbours that are not recovery files.
    ASSERT_TRUE(WriteRecovery({temp / "BlasonSAV.vtg", temp / "BlasonSAV.txt"}, text, ""));
    // A non-numeric pid field keeps "recup-x-1-1" from being read as a recovery pair.
    ASSERT_TRUE(WriteRecovery({temp / "recup-x-1-1.vtg", temp / "recup-x-1-1.txt"}, text, ""));

    const std::vector<RecoveryLeftover> leftovers = ListRecoveryLeftovers(temp.path());
    ASSERT_EQ(leftovers.size(), 1u);
    const RecoveryLeftover& leftover = leftovers[0];
    EXPECT_EQ(leftover.files.drawing, crashed.drawing);
    EXPECT_EQ(leftover.process, ended);
    EXPECT_EQ(leftover.window, 3);
    EXPECT_EQ(leftover.drawingPath, std::filesystem::path("/d/lesvtg/Blason.vtg"));
    EXPECT_EQ(ReopenedDrawingPath(leftover), std::filesystem::path("/d/lesvtg/Blason.vtg"));
    EXPECT_EQ(drawing::ReadVtgText(leftover.files.drawing), text);

    // Reopened in window 5 of this process: the files move to its names.
    const RecoveryFiles mine = RecoveryFilesFor(temp.path(), CurrentProcess(), 5);
    // After adoption the old names are gone. The pair now belongs to this running process, so it
    // is no longer offered as a leftover.
    ASSERT_TRUE(AdoptRecovery(leftover, mine));
    EXPECT_FALSE(std::filesystem::exists(crashed.drawing));
    EXPECT_FALSE(std::filesystem::exists(crashed.origin));
    EXPECT_EQ(drawing::ReadVtgText(mine.drawing), text);
    EXPECT_TRUE(leftoverDrawings(temp.path()).empty());

    RemoveRecovery(mine);
    EXPECT_FALSE(std::filesystem::exists(mine.drawing));
    EXPECT_FALSE(std::filesystem::exists(mine.origin));
    RemoveRecovery(mine); // already gone: no failure
}

// Debris of an ended process goes: an origin file with no drawing beside it, and a drawing
// temporary suffixed ".tmp<pid>". Complete pairs stay, and so does this process's own temporary.
TEST(RecoveryFiles, DebrisOfInterruptedWritesGoes) {
    common::TempFolder temp;
    const ProcessIdentity ended = endedProcess();
    const RecoveryFiles whole = RecoveryFilesFor(temp.path(), ended, 1);
    const RecoveryFiles cut = RecoveryFilesFor(temp.path(), ended, 2);
    const RecoveryFiles mine = RecoveryFilesFor(temp.path(), CurrentProcess(), 1);
    ASSERT_TRUE(WriteRecovery(whole, "8#", "/d/a.vtg"));
    ASSERT_TRUE(WriteRecovery(mine, "8#", "/d/b.vtg"));
    std::ofstream(cut.origin) << "/d/c.vtg\r\n"; // stopped before its drawing was written
    std::filesystem::path temporary = cut.drawing;
    temporary += ".tmp" + std::to_string(ended.pid);
    std::ofstream(temporary) << "8<moiti";
    std::filesystem::path myTemporary = mine.drawing;
    myTemporary += ".tmp" + std::to_string(::getpid()); // a write under way
    std::ofstream(myTemporary) << "8<";

    CleanRecoveryDebris(temp.path());
    EXPECT_FALSE(std::filesystem::exists(cut.origin));
    EXPECT_FALSE(std::filesystem::exists(temporary));
    for (const auto& kept : {whole.drawing, whole.origin, mine.drawing, mine.origin, myTemporary}) {
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    }
}

TEST(RecoveryFiles, DrawingsWithoutANameOfTheirOwnAreNamedAnew) {
    RecoveryLeftover leftover;
    // Neither an empty recorded path nor a waiting-drawing name like "En attente 2.vtg" is reused,
    // so the drawing gets a new name.
    EXPECT_FALSE(ReopenedDrawingPath(leftover).has_value());
    leftover.drawingPath = "/d/lesvtg/En attente 2.vtg";
    EXPECT_FALSE(ReopenedDrawingPath(leftover).has_value());
}

TEST(RecoveryFiles, AReusedPidDoesNotHideALeftover) {
    common::TempFolder temp;
    const long parent = static_cast<long>(::getppid());
    const std::optional<unsigned long long> start = ProcessStartTicks(parent);
    if (!start || *start == 0) {
        GTEST_SKIP() << "no process start times here";
    }
    // Same pid with a different start time: the files belong to an earlier process that reused the
    // pid, so they are listed.
    const RecoveryFiles old = RecoveryFilesFor(temp.path(), {parent, *start + 1}, 1);
    ASSERT_TRUE(WriteRecovery(old, "8#", ""));
    EXPECT_EQ(leftoverDrawings(temp.path()), std::vector<std::filesystem::path>{old.drawing});
}

TEST(RecoveryFiles, AKilledProcessLeavesItsDrawingToTheNextStart) {
    common::TempFolder temp;
    int ready[2];
    // The pipe makes the parent wait until the child has finished WriteRecovery before listing.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool written = WriteRecovery(RecoveryFilesFor(temp.path(), CurrentProcess(), 1), "8<travail>#",
                                           "/d/lesvtg/Lion.vtg");
        // '1' or '0' passes the write result across the process boundary.
        const char byte = written ? '1' : '0';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(byte, '1');

    // The child is paused but alive, so its files are not offered. Only after SIGKILL and reaping
    // do they appear.
    EXPECT_TRUE(leftoverDrawings(temp.path()).empty()); // still running: its files are its own
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    const std::vector<RecoveryLeftover> leftovers = ListRecoveryLeftovers(temp.path());
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0].process.pid, static_cast<long>(child));
    EXPECT_EQ(leftovers[0].drawingPath, std::filesystem::path("/d/lesvtg/Lion.vtg"));
    EXPECT_EQ(drawing::ReadVtgText(leftovers[0].files.drawing), "8<travail>#");
}

} // namespace
} // namespace editor
