// The run log: its lines, the runs that start it afresh, the file written
// whole or left as it was.
#include "dealora/runlog/runlog.h"
#include "dealora/runlog/runlogwindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QFile>
#include <gtest/gtest.h>

namespace dealora::runlog_test {
namespace {

TEST(RunLog, LogStartsAfreshAtTheFixedRuns)
{
    struct Case {
        int run;
        bool afresh;
    } cases[] = {{1, false},    {49, false},   {50, true},     {100, true},   {2450, true},  {2500, true},
                 {2550, false}, {2600, false}, {2999, false},  {3000, true},  {3250, false}, {3500, true},
                 {10000, true}, {10500, false}, {11000, false}, {0, false},   {-50, false}};
    for (const Case& c : cases)
        EXPECT_EQ(logStartsAfresh(c.run), c.afresh) << c.run;
}

TEST(RunLog, LinesOfAStartAndAnEnd)
{
    const Stamp at{2026, 3, 7, 9, 5, 1};
    EXPECT_EQ(startLines(at, 12),
              (std::vector<std::string>{std::string(38, '*'), "dealora ON - 07/03/2026, 09:05:01", "game's number  12"}));
    struct Case {
        int staked, taken, credit;
        const char* win;
        const char* lost;
    } cases[] = {{100, 0, 150, "You win 50", "You lost 0"},
                 {100, 0, 80, "You win 0", "You lost 20"},
                 {100, 0, 100, "You win 0", "You lost 0"},
                 // At the end the credit has been taken off.
                 {100, 150, 0, "You win 50", "You lost 0"},
                 {300, 290, 0, "You win 0", "You lost 10"}};
    for (const Case& c : cases) {
        const auto lines = endLines(at, c.staked, c.taken, c.credit);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "Set on stake " + std::to_string(c.staked));
        EXPECT_EQ(lines[1], "Taken off " + std::to_string(c.taken));
        EXPECT_EQ(lines[2], c.win);
        EXPECT_EQ(lines[3], c.lost);
        EXPECT_EQ(lines[4], "dealora OFF - 07/03/2026, 09:05:01");
    }
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray readLog() { return readFile(TForm6::logPath()); }

void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void writeLog(const QByteArray& bytes) { writeFile(TForm6::logPath(), bytes); }

// The state folder, where the log lies.
QString stateFile(const QString& name) { return QFileInfo(TForm6::logPath()).absoluteDir().filePath(name); }

// Each test runs with a state folder of its own ($XDG_STATE_HOME in a
// temporary folder), where "stat.log" lies.
TEST(RunLogWindow, KeepsEarlierRunsAndEndsEveryLineWithCrLf)
{
    writeLog("old line 1\r\nold \xe9 line 2\n");
    {
        TForm6 log(7);
        EXPECT_EQ(log.lines().value(0), QStringLiteral("old line 1"));
        EXPECT_TRUE(log.lines().value(3).startsWith(QStringLiteral("dealora ON - ")));
        EXPECT_EQ(log.lines().value(4), QStringLiteral("game's number  7"));
        EXPECT_TRUE(log.Memo1->toPlainText().contains(QStringLiteral("game's number  7")));
        ASSERT_TRUE(log.finish(10, 4, 0));
    }
    const QByteArray bytes = readLog();
    EXPECT_TRUE(bytes.startsWith("old line 1\r\nold \xe9 line 2\r\n" + QByteArray(38, '*') + "\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nYou lost 6\r\ndealora OFF - "));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
}

TEST(RunLogWindow, FreshLogBeginsWithAnEmptyLine)
{
    for (int run : {1, 50}) {
        writeLog(run == 50 ? "earlier runs\r\n" : "");
        if (run == 1)
            QFile::remove(TForm6::logPath());
        TForm6 log(run);
        ASSERT_TRUE(log.finish(0, 0, 0));
        const QByteArray bytes = readLog();
        EXPECT_TRUE(bytes.startsWith("\r\n" + QByteArray(38, '*'))) << run;
        EXPECT_FALSE(bytes.contains("earlier runs"));
    }
}

// A folder in the log's place cannot be written: the game ends normally
// and the folder with its contents stays as it was.
TEST(RunLogWindow, UnwritableLogIsLeftAsItWas)
{
    writeFile(TForm6::logPath() + QStringLiteral("/inside"), "kept");
    TForm6 log(3);
    EXPECT_FALSE(log.finish(1, 2, 3));
    EXPECT_EQ(readFile(TForm6::logPath() + QStringLiteral("/inside")), "kept");
}

// A log too large to read is not loaded; this run's lines go to its end.
TEST(RunLogWindow, HugeLogGetsThisRunAppended)
{
    QByteArray big(TForm6::LargestLog + 10, 'x');
    big += "\r\n";
    writeLog(big);
    TForm6 log(4);
    EXPECT_LT(log.lines().join(QString()).size(), 1000);
    ASSERT_TRUE(log.finish(5, 5, 5));
    const QByteArray bytes = readLog();
    EXPECT_TRUE(bytes.startsWith(big));
    EXPECT_TRUE(bytes.contains("game's number  4\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

// A kill in the middle of the log's save leaves its temporary file
// ("stat.log." and six letters or digits) beside the log. The next save
// removes such a file once it has lain untouched for a while; a fresh one
// (another run saving now) and files of other names stay.
TEST(RunLogWindow, AStaleTemporaryOfAKilledSaveIsRemoved)
{
    struct Case {
        const char* name;
        int ageSeconds;
        bool removed;
    } cases[] = {{"stat.log.Ab12Cd", 3600, true},
                 {"stat.log.xYz789", 3600, true},
                 {"stat.log.Ab12Cd", 0, false},
                 {"stat.log.bak", 3600, false},
                 {"stat.log.backup1", 3600, false},
                 {"stat.log.a-b_cd", 3600, false}};
    writeLog("");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.ageSeconds);
        const QString path = stateFile(QString::fromLatin1(c.name));
        QFile temp(path);
        ASSERT_TRUE(temp.open(QIODevice::WriteOnly));
        temp.write("half a log");
        temp.flush();
        temp.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime);
        temp.close();
        TForm6 log(2);
        ASSERT_TRUE(log.finish(0, 0, 0));
        EXPECT_EQ(!QFile::exists(path), c.removed);
        QFile::remove(path);
    }
    EXPECT_TRUE(readLog().contains("game's number  2\r\n"));
}

// The log goes to $XDG_STATE_HOME/dealora, a folder made at the first save.
// A "stat.log" an earlier version wrote in the working folder is neither
// read nor changed nor removed: the player finds it where it was.
TEST(RunLogWindow, TheLogLiesInTheStateFolderAndAnOldOneInTheWorkingFolderStays)
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    ASSERT_FALSE(state.isEmpty());
    EXPECT_EQ(TForm6::logPath(), state + QStringLiteral("/dealora/stat.log"));
    ASSERT_FALSE(QFileInfo::exists(state)) << "made only when needed";
    writeFile(QDir::current().filePath(QStringLiteral("stat.log")), "an old run\r\n");

    TForm6 log(5);
    EXPECT_FALSE(log.lines().contains(QStringLiteral("an old run")));
    ASSERT_TRUE(log.finish(1, 1, 1));
    EXPECT_TRUE(readLog().contains("game's number  5\r\n"));
    EXPECT_FALSE(readLog().contains("an old run"));
    EXPECT_EQ(readFile(QDir::current().filePath(QStringLiteral("stat.log"))), "an old run\r\n");

    TForm6 next(6);   // the next run reads it from there
    EXPECT_TRUE(next.lines().contains(QStringLiteral("game's number  5")));
}

// A state folder that cannot be made (a file in the place of
// $XDG_STATE_HOME, or of its "dealora" folder): the log is not written,
// the game ends normally and the file in the way stays as it was.
TEST(RunLogWindow, AStateFolderThatCannotBeMadeLosesNothing)
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    for (const QString& inTheWay : {state, state + QStringLiteral("/dealora")}) {
        SCOPED_TRACE(inTheWay.toStdString());
        QDir(state).removeRecursively();
        QFile::remove(state);
        writeFile(inTheWay, "not a folder");
        TForm6 log(8);
        EXPECT_FALSE(log.finish(1, 2, 3));
        EXPECT_EQ(readFile(inTheWay), "not a folder");
    }
}

}  // namespace
}  // namespace dealora::runlog_test
