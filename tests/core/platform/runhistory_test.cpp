// The run history's files: one a run, the newest twenty kept, every line
// on disk as soon as it is appended, and a folder that cannot be written
// turning the history off without a fuss.
#include "core/platform/runhistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace runhistory_test {
namespace {

using core::RunHistoryFile;

TEST(RunHistoryFile, LinesAreOnDiskAtOnceAndReadBackWhole)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/dealora/history";
    RunHistoryFile file;
    ASSERT_TRUE(file.start(folder, {"dealora history,1", "round,win"}, QDateTime({2026, 12, 14}, {2, 30, 5})));
    EXPECT_EQ(QFileInfo(file.path()).fileName(), "run-20261214-023005.csv");
    ASSERT_TRUE(file.append("1,5"));
    // Refused lines leave the file as it was and the history going.
    EXPECT_FALSE(file.append("2,5\n3,7"));
    EXPECT_FALSE(file.append(std::string(RunHistoryFile::MaxLineBytes + 1, 'x')));
    EXPECT_FALSE(file.failed());
    EXPECT_EQ(RunHistoryFile::read(file.path()), QByteArray("dealora history,1\nround,win\n1,5\n"));
    // A second run in the same second gets a file of its own.
    RunHistoryFile second;
    ASSERT_TRUE(second.start(folder, {"x"}, QDateTime({2026, 12, 14}, {2, 30, 5})));
    EXPECT_EQ(QFileInfo(second.path()).fileName(), "run-20261214-023005-2.csv");
}

TEST(RunHistoryFile, TheNewestRunsAreKept)
{
    QTemporaryDir dir;
    for (int day = 1; day <= RunHistoryFile::KeptRuns + 3; ++day) {
        RunHistoryFile file;
        ASSERT_TRUE(file.start(dir.path(), {"x"}, QDateTime({2026, 11, day}, {20, 0})));
    }
    QFile other(dir.path() + "/notes.txt");   // not ours: left alone
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    const QStringList runs = RunHistoryFile::runs(dir.path());
    ASSERT_EQ(runs.size(), RunHistoryFile::KeptRuns);
    EXPECT_EQ(runs.first(), "run-20261123-200000.csv");
    EXPECT_EQ(runs.last(), "run-20261104-200000.csv");
    EXPECT_TRUE(QFile::exists(other.fileName()));
}

TEST(RunHistoryFile, AnUnwritableFolderTurnsTheHistoryOffOnce)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/history");   // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RunHistoryFile file;
    EXPECT_FALSE(file.start(dir.path() + "/history/dealora", {"x"}, QDateTime::currentDateTime()));
    EXPECT_TRUE(file.failed());
    EXPECT_FALSE(file.problem().isEmpty());
    EXPECT_FALSE(file.append("1,5"));
}

// A run's file is begun at its first round: none before it, one file for
// all of them after; where it cannot be written the rounds go nowhere.
TEST(RunHistoryFile, KeepBeginsTheFileAtTheFirstRound)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/gridora/history";
    RunHistoryFile file;
    EXPECT_TRUE(RunHistoryFile::runs(folder).isEmpty());
    file.keep("gridora", folder, {"gridora history,1", "round"}, "1,a");
    file.keep("gridora", folder, {"gridora history,1", "round"}, "2,b");
    ASSERT_EQ(RunHistoryFile::runs(folder).size(), 1);
    EXPECT_EQ(RunHistoryFile::read(file.path()).value_or(QByteArray()), QByteArray("gridora history,1\nround\n1,a\n2,b\n"));

    QFile blocker(dir.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RunHistoryFile refused;
    refused.keep("gridora", dir.path() + "/blocked/history", {"x"}, "1,a");
    refused.keep("gridora", dir.path() + "/blocked/history", {"x"}, "2,b");
    EXPECT_TRUE(refused.failed());
    EXPECT_FALSE(refused.problem().isEmpty());
}

TEST(RunHistoryFile, HugeOrMissingFilesAreNotRead)
{
    QTemporaryDir dir;
    QFile huge(dir.path() + "/run-20261214-000000.csv");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(RunHistoryFile::MaxFileBytes + 1));
    huge.close();
    EXPECT_FALSE(RunHistoryFile::read(huge.fileName()));
    EXPECT_FALSE(RunHistoryFile::read(dir.path() + "/run-none.csv"));
}

TEST(RunHistoryFile, FolderFollowsTheDesktopsDataFolder)
{
    const QByteArray kept = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/home/player/data");
    EXPECT_EQ(RunHistoryFile::folder("gridora"), "/home/player/data/gridora/history");
    qputenv("XDG_DATA_HOME", "relative");
    EXPECT_EQ(RunHistoryFile::folder("gridora"), QDir::homePath() + "/.local/share/gridora/history");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(RunHistoryFile::folder("gridora"), QDir::homePath() + "/.local/share/gridora/history");
    qputenv("XDG_DATA_HOME", kept);
}

}  // namespace
}  // namespace runhistory_test
