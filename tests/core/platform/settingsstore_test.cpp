/*
 * Tests SettingsStore, which keeps settings in Locallesem2.ini inside the folder given to
 * setLocation. Values are read with a default, changed through writeInteger, writeString and
 * deleteKey, and saved by sync() or when the store is destroyed. The cases cover round trips and
 * malformed or foreign values that read as the default. They also cover unparsed lines kept byte
 * for byte, failed saves that are reported and kept for a retry, the .lock and .tmp files of a
 * save, and saves from several stores and processes that are merged.
 */
#include "core/platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace core;

namespace {
// Each test gets its own settings folder; the previous location comes back.
class SettingsStoreTest : public ::testing::Test {
protected:
    // setLocation is static and so shared by every store; TearDown puts the previous folder back
    // for later tests.
    void SetUp() override
    {
        previous_ = SettingsStore::location();
        SettingsStore::setLocation(dir_.path());
    }
    void TearDown() override { SettingsStore::setLocation(previous_); }
    // Puts exact bytes into the store's file without going through the store, so tests can feed it
    // text it would never write itself.
    void writeRaw(const QByteArray& ini)
    {
        QFile f(dir_.filePath("Locallesem2.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    QTemporaryDir dir_;
    QString previous_;
};
}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveANewStore)
{
    {
        // This store is scoped so that it is gone before the second store reads the file.
        SettingsStore s;
        s.writeInteger("vol", "screen", 1);
        s.writeInteger("bonus", "jackpot", -25);
        s.writeString("pack", "name", "Classic deck");
        EXPECT_TRUE(s.sync());
    }
    SettingsStore s;
    EXPECT_EQ(s.readInteger("vol", "screen", 0), 1);
    EXPECT_EQ(s.readInteger("bonus", "jackpot", 0), -25);
    EXPECT_EQ(s.readString("pack", "name", ""), "Classic deck");
    EXPECT_EQ(s.readInteger("vol", "missing", 42), 42);
    EXPECT_TRUE(s.valueExists("vol", "screen"));
    // After deleteKey the ident reads as the given default again.
    s.deleteKey("vol", "screen");
    EXPECT_EQ(s.readInteger("vol", "screen", 7), 7);
}

TEST_F(SettingsStoreTest, IntegersAreStoredAsDecimalText)
{
    {
        // No sync() here: the file below is written only because s is destroyed at the end of this
        // scope.
        SettingsStore s;
        s.writeInteger("vol", "screen", 12345);
    }
    QFile f(dir_.filePath("Locallesem2.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("[vol]")) << text.constData();
    EXPECT_TRUE(text.contains("screen=12345")) << text.constData();
}

TEST_F(SettingsStoreTest, MalformedValuesReadAsTheDefault)
{
    // Each ident holds one malformed form: letters, nothing, a number too large, a fraction and
    // hex. Spaces around a number and a minus sign are accepted.
    writeRaw("[m]\ntext=abc\nempty=\nhuge=99999999999\nfrac=1.5\nspaced= 17 \nhexa=0x10\nok=-3\n");
    SettingsStore s;
    EXPECT_EQ(s.readInteger("m", "text", 5), 5);
    EXPECT_EQ(s.readInteger("m", "empty", 5), 5);
    EXPECT_EQ(s.readInteger("m", "huge", 5), 5);
    EXPECT_EQ(s.readInteger("m", "frac", 5), 5);
    EXPECT_EQ(s.readInteger("m", "hexa", 5), 5);
    EXPECT_EQ(s.readInteger("m", "spaced", 5), 17);
    EXPECT_EQ(s.readInteger("m", "ok", 5), -3);
}

TEST_F(SettingsStoreTest, AGarbledFileLosesNothingElse)
{
    // A control-character line without '=' and a header missing its ']' must not cost the valid
    // line before them, either when reading or when saving.
    writeRaw("[vol]\nscreen=1\n\x01\x02 garbage line without equals\n[x\ny=2\n");
    {
        SettingsStore s;
        EXPECT_EQ(s.readInteger("vol", "screen", 0), 1);
        // Saved at the end of this scope; the next store must see both the old value and this one.
        s.writeInteger("vol", "other", 3);
    }
    SettingsStore s;
    EXPECT_EQ(s.readInteger("vol", "screen", 0), 1);
    EXPECT_EQ(s.readInteger("vol", "other", 0), 3);
}

namespace {
// Collects the warnings logged while it lives.
class WarningLog {
public:
    // Keeps the replaced handler so the destructor can restore it. lines() is one static list
    // shared by every instance, so callers clear it after installing.
    WarningLog() { previous_ = qInstallMessageHandler(&WarningLog::handle); }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        static QStringList all;
        return all;
    }

private:
    // Only warnings are collected; other messages are dropped, not passed to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            lines() << text;
    }
    QtMessageHandler previous_ = nullptr;
};

// Runs `body` on its own thread; false when it has not finished in time (a
// body stuck on a FIFO stays stuck, but the test goes on and fails).
bool finishesWithin(std::chrono::seconds limit, std::function<void()> body)
{
    // The promise is shared and the thread detached. A body that never returns leaves its thread
    // blocked, but wait_for still times out, so the caller can fail instead of hanging.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([done, body = std::move(body)] {
        body();
        done->set_value();
    }).detach();
    return finished.wait_for(limit) == std::future_status::ready;
}

// The bytes of a regular file (opening a FIFO would wait for a writer).
QByteArray fileBytes(const QString& path)
{
    // A FIFO, a folder or a missing path gives empty bytes without being opened.
    if (!QFileInfo(path).isFile())
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST_F(SettingsStoreTest, StringsComeBackExactly)
{
    // These values look like typed-value markers or carry edge spaces, quotes, backslashes, a
    // newline, a tab, non-ASCII letters or nothing at all; each must come back unchanged.
    const QStringList values{"@String(12)", "@Variant(x)", " padded ", "quote \" and \\ back", "two\nlines",
                             "\"quoted\"", "", "tab\there", "Größe"};
    {
        SettingsStore s;
        for (int i = 0; i < values.size(); ++i)
            s.writeString("text", QString::number(i), values[i]);
        // The section and ident names contain '/', '=', spaces and brackets, which must survive
        // writing and reading.
        s.writeString("odd name/with=signs", "ident [1]", "x");
        EXPECT_TRUE(s.sync());
    }
    SettingsStore s;
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(s.readString("text", QString::number(i), "default"), values[i]) << i;
    EXPECT_EQ(s.readString("odd name/with=signs", "ident [1]", ""), "x");
}

TEST_F(SettingsStoreTest, TypedValuesOfOtherWritersReadAsTheDefault)
{
    // Each of a to e must read as the default for both integer and string, yet still count as
    // existing; f shows that a doubled leading '@' reads back as one.
    writeRaw("[vol]\n"
             "a=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12)\n"
             "b=@String(12)\n"
             "c=@Invalid()\n"
             "d=@ByteArray(7)\n"
             "e=\"7\n"
             "f=@@7\n");
    SettingsStore s;
    for (const char* ident : {"a", "b", "c", "d", "e"}) {
        EXPECT_EQ(s.readInteger("vol", ident, 5), 5) << ident;
        EXPECT_EQ(s.readString("vol", ident, "none"), "none") << ident;
        EXPECT_TRUE(s.valueExists("vol", ident)) << ident;
    }
    EXPECT_EQ(s.readString("vol", "f", "none"), "@7");
}

// Lines the store does not understand, in the section it writes and in
// others, come back byte for byte; only the written values change.
TEST_F(SettingsStoreTest, SavingKeepsEveryLineItDoesNotChange)
{
    // The input mixes CRLF and LF ends, a line without '=', a header without ']', a line with an
    // empty ident, a typed value, invalid UTF-8 and a second [vol] block.
    const QByteArray before = "; kept by hand\n"
                              "[vol]\r\n"
                              "screen=0\r\n"
                              "\x01\x02 garbage without equals\n"
                              "\n"
                              "[other\n"
                              "y=2\n"
                              "=no ident\n"
                              "[stat]\n"
                              "stp=@Variant(\\0)\n"
                              "\xff\xfe bad utf-8\n"
                              "[vol]\n"
                              "bon=4\n";
    writeRaw(before);
    SettingsStore s;
    EXPECT_EQ(s.readInteger("other", "y", 9), 9) << "lines after a broken header belong to no section";
    s.writeInteger("vol", "screen", 1);
    // bon lives in the second [vol] block, so it changes there and is not added to the first.
    s.writeInteger("vol", "bon", 5);
    s.writeInteger("linep", "jbon", 10000);
    s.deleteKey("stat", "stp");
    EXPECT_TRUE(s.sync()) << "a file with lines it cannot parse is no failure to save";
    EXPECT_EQ(s.status(), SettingsStore::Status::Ok);
    // The [vol] header keeps its CRLF while the rewritten screen line ends in LF. The stp line is
    // gone, and the new section comes last after one blank line.
    EXPECT_EQ(fileBytes(s.fileName()), QByteArray("; kept by hand\n"
                                                  "[vol]\r\n"
                                                  "screen=1\n"
                                                  "\x01\x02 garbage without equals\n"
                                                  "\n"
                                                  "[other\n"
                                                  "y=2\n"
                                                  "=no ident\n"
                                                  "[stat]\n"
                                                  "\xff\xfe bad utf-8\n"
                                                  "[vol]\n"
                                                  "bon=5\n"
                                                  "\n"
                                                  "[linep]\n"
                                                  "jbon=10000\n"));
}

namespace {
// A settings folder where saving cannot work, and how to mend it; both get
// the store's folder.
struct BadPlace {
    const char* name;
    QString folder;  // below a fresh temporary folder
    std::function<void(const QString& dir)> spoil;
    std::function<void(const QString& dir)> mend;
};

QString storeFile(const QString& dir) { return dir + "/Locallesem2.ini"; }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    f.write(bytes);
}
}  // namespace

// Saving where it cannot work is reported, waits for nothing, loses nothing,
// and the changes go out with the first save that can.
TEST_F(SettingsStoreTest, AFailedSaveIsReportedAndKeptForTheNextOne)
{
    // Gives the folder above dir, so the "blocked/sub" case puts a file where "blocked" should be
    // a folder.
    const auto parent = [](const QString& dir) { return QFileInfo(dir).absolutePath(); };
    std::vector<BadPlace> places{
        {"a FIFO in the file's place", "",
         [](const QString& dir) { ASSERT_EQ(mkfifo(QFile::encodeName(storeFile(dir)).constData(), 0644), 0); },
         [](const QString& dir) { QFile::remove(storeFile(dir)); }},
        {"a folder in the file's place", "", [](const QString& dir) { ASSERT_TRUE(QDir(dir).mkdir("Locallesem2.ini")); },
         [](const QString& dir) { QDir(dir).rmdir("Locallesem2.ini"); }},
        {"a read-only file", "",
         [](const QString& dir) {
             writeFile(storeFile(dir), "[vol]\nscreen=1\n");
             QFile::setPermissions(storeFile(dir), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         [](const QString& dir) { QFile::setPermissions(storeFile(dir), QFile::ReadOwner | QFile::WriteOwner); }},
        {"a file where the folder should be", "blocked/sub",
         [&](const QString& dir) { writeFile(parent(dir), "x"); },
         [&](const QString& dir) { QFile::remove(parent(dir)); }},
    };
    if (geteuid() != 0)  // the superuser writes into read-only folders
        places.push_back({"a read-only folder", "ro",
                          [](const QString& dir) {
                              QDir().mkpath(dir);
                              // With read and search rights only, no file can be created in the
                              // folder.
                              QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
                          },
                          [](const QString& dir) {
                              QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                          }});

    for (const BadPlace& place : places) {
        SCOPED_TRACE(place.name);
        QTemporaryDir root;
        const QString dir = place.folder.isEmpty() ? root.path() : root.filePath(place.folder);
        SettingsStore::setLocation(dir);
        place.spoil(dir);
        // Holds the original bytes only in the read-only file case; fileBytes gives nothing for a
        // FIFO, a folder or a missing file.
        const QByteArray before = fileBytes(storeFile(dir));
        WarningLog log;
        WarningLog::lines().clear();
        // Runs on its own thread, so a store stuck opening the FIFO fails the test after 20
        // seconds instead of blocking it.
        const bool finished = finishesWithin(std::chrono::seconds(20), [&] {
            SettingsStore s;
            EXPECT_EQ(s.readInteger("vol", "bon", 3), 3);
            s.writeInteger("vol", "bon", 7);
            // The first save must fail without touching the disk, and the change to bon must stay
            // pending until the sync after mend.
            EXPECT_FALSE(s.sync());
            EXPECT_EQ(s.status(), SettingsStore::Status::WriteFailed);
            EXPECT_FALSE(s.errorString().isEmpty());
            EXPECT_EQ(fileBytes(storeFile(dir)), before) << "nothing stored is lost";
            place.mend(dir);
            EXPECT_TRUE(s.sync()) << qPrintable(s.errorString());
            EXPECT_EQ(s.status(), SettingsStore::Status::Ok);
        });
        ASSERT_TRUE(finished) << "the store hangs";
        EXPECT_FALSE(WarningLog::lines().isEmpty()) << "a failed save is logged";
        SettingsStore again;
        // A fresh store sees the value from the retried save; in the read-only file case the
        // original screen=1 survives too.
        EXPECT_EQ(again.readInteger("vol", "bon", 3), 7);
        if (!before.isEmpty()) {
            EXPECT_EQ(again.readInteger("vol", "screen", 0), 1);
        }
    }
}

TEST_F(SettingsStoreTest, TheEndOfAStoreReportsAFailedSave)
{
    // A folder with the file's name makes every save fail.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Locallesem2.ini"));
    WarningLog log;
    WarningLog::lines().clear();
    {
        SettingsStore s;
        // No sync(): the failed save comes from the destruction of s, and its warning must name
        // the file.
        s.writeInteger("vol", "bon", 7);
    }
    ASSERT_FALSE(WarningLog::lines().isEmpty());
    EXPECT_TRUE(WarningLog::lines().first().contains("Locallesem2.ini")) << qPrintable(WarningLog::lines().first());
}

// What a save killed half way leaves: the lock file and the temporary file.
TEST_F(SettingsStoreTest, LeftoversOfAKilledSaveGoAtTheNextStart)
{
    writeRaw("[vol]\nbon=4\n");
    // An unheld lock and a truncated .tmp stand for a killed save; creating the store must remove
    // both and still read the real file.
    writeFile(dir_.filePath("Locallesem2.ini.lock"), "");
    writeFile(dir_.filePath("Locallesem2.ini.tmp"), "[vol]\nbo");
    SettingsStore s;
    EXPECT_FALSE(QFile::exists(dir_.filePath("Locallesem2.ini.lock")));
    EXPECT_FALSE(QFile::exists(dir_.filePath("Locallesem2.ini.tmp")));
    EXPECT_EQ(s.readInteger("vol", "bon", 0), 4);
    s.writeInteger("vol", "bon", 5);
    EXPECT_TRUE(s.sync());
}

// Another program's save in progress: its files stay, and a save of ours
// waits for it and then keeps what it wrote.
TEST_F(SettingsStoreTest, ASaveWaitsForAnotherProgramsSave)
{
    const QByteArray lockName = QFile::encodeName(dir_.filePath("Locallesem2.ini.lock"));
    // Holds an exclusive flock on the lock file as a program in the middle of a save would; while
    // it is held, the store must leave the .tmp alone.
    const int held = ::open(lockName.constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    writeFile(dir_.filePath("Locallesem2.ini.tmp"), "[linep]\njbon=12000\n");

    SettingsStore s;
    EXPECT_TRUE(QFile::exists(dir_.filePath("Locallesem2.ini.tmp"))) << "a running save keeps its files";
    s.writeInteger("vol", "bon", 5);
    // After 200 ms the other program finishes: it renames .tmp over the file, then unlinks and
    // releases the lock, which lets our sync proceed.
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QFile::rename(dir_.filePath("Locallesem2.ini.tmp"), dir_.filePath("Locallesem2.ini"));
        ::unlink(lockName.constData());
        ::close(held);
    });
    // Blocks until the lock is released, then saves bon into the file that the other save left.
    EXPECT_TRUE(s.sync());
    other.join();
    SettingsStore again;
    EXPECT_EQ(again.readInteger("vol", "bon", 0), 5);
    EXPECT_EQ(again.readInteger("linep", "jbon", 0), 12000);
    // s itself now shows jbon, so a sync also takes in what it finds on disk.
    EXPECT_EQ(s.readInteger("linep", "jbon", 0), 12000) << "a save shows what others saved";
}

TEST_F(SettingsStoreTest, TwoStoresKeepEachOthersValues)
{
    SettingsStore dealora;
    SettingsStore gridora;
    // Written after both stores have read the file, so each sync has to keep lines that its store
    // never read.
    writeRaw("[vol]\nscreen=0\n[linep]\nhint=0\n");  // a third program, after both read
    dealora.writeInteger("vol", "bon", 1);
    dealora.deleteKey("vol", "screen");
    gridora.writeInteger("linep", "jbon", 2);
    EXPECT_TRUE(dealora.sync());
    EXPECT_TRUE(gridora.sync());
    SettingsStore s;
    EXPECT_EQ(s.readInteger("vol", "bon", 0), 1);
    EXPECT_EQ(s.readInteger("linep", "jbon", 0), 2);
    // hint came only from the third program and must survive both saves.
    EXPECT_EQ(s.readInteger("linep", "hint", 9), 0);
    EXPECT_FALSE(s.valueExists("vol", "screen")) << "a removal is saved too";
}

// A store that saves twice writes its second save from what it holds, unless
// the file changed meanwhile: an edit in place, same size, same inode, is
// kept.
TEST_F(SettingsStoreTest, AnEditInPlaceBetweenTwoSavesIsKept)
{
    writeRaw("[vol]\nscreen=0\nhint=0\n");
    SettingsStore s;
    s.writeInteger("vol", "bon", 1);
    ASSERT_TRUE(s.sync());
    const QString file = s.fileName();
    auto inodeOf = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t inode = inodeOf(file);
    QByteArray edited = fileBytes(file);
    // hint=0 becomes hint=7, which keeps the file the same size.
    edited.replace("hint=0", "hint=7");
    {
        // Leaves a gap after the first save so the edit's modification time can differ from it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));  // no truncation, same inode
        f.write(edited);
    }
    // Size and inode are unchanged, yet the second sync must keep hint=7 rather than write back
    // what s held.
    ASSERT_EQ(inodeOf(file), inode);
    s.writeInteger("vol", "bon", 2);
    ASSERT_TRUE(s.sync());
    SettingsStore after;
    EXPECT_EQ(after.readInteger("vol", "hint", 0), 7);
    EXPECT_EQ(after.readInteger("vol", "bon", 0), 2);
    EXPECT_EQ(after.readInteger("vol", "screen", 9), 0);
}

TEST_F(SettingsStoreTest, TwoProgramsSavingAtOnceLoseNothing)
{
    // Each writer process gets the folder, a section name and a count. The checks below expect k0
    // to k39 in each section, holding their own number.
    constexpr int Saves = 40;
    QProcess first;
    QProcess second;
    first.start(SETTINGS_WRITER_PATH, {dir_.path(), "dealora", QString::number(Saves)});
    second.start(SETTINGS_WRITER_PATH, {dir_.path(), "gridora", QString::number(Saves)});
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    SettingsStore s;
    for (const char* section : {"dealora", "gridora"})
        for (int i = 0; i < Saves; ++i)
            EXPECT_EQ(s.readInteger(section, QString("k%1").arg(i), -1), i) << section << i;
    const QByteArray text = fileBytes(s.fileName());
    // Both processes write the same section and ident, and concurrent saves must leave just one of
    // each.
    EXPECT_EQ(text.count("[shared]"), 1) << text.constData();
    EXPECT_EQ(text.count("last="), 1) << text.constData();
    // Neither the lock file nor the temporary file may remain once both processes have exited.
    EXPECT_FALSE(QFile::exists(dir_.filePath("Locallesem2.ini.lock")));
    EXPECT_FALSE(QFile::exists(dir_.filePath("Locallesem2.ini.tmp")));
}
