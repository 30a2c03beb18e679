#include "core/platform/sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace core;
using Event = RecordingSoundBackend::Event;

namespace {
struct Player {
    explicit Player(Game g) : backend(std::make_shared<RecordingSoundBackend>()), sound(g, backend) {}
    std::shared_ptr<RecordingSoundBackend> backend;
    SoundPlayer sound;
};
}  // namespace

TEST(SoundCues, EachGamePlaysItsOwnNames)
{
    struct Case { Game game; int cue; const char* name; };
    const Case cases[] = {{Game::Dealora, 1, "click"},  {Game::Dealora, 15, "serdze"},
                          {Game::Dealora, 18, "gunyes"}, {Game::Gridora, 1, "credit"},
                          {Game::Gridora, 9, "nocomb"},  {Game::Gridora, 18, "kassa"}};
    for (const auto& c : cases) {
        Player p(c.game);
        p.sound.play(c.cue);
        EXPECT_EQ(p.backend->effectNames(), QStringList{c.name});
    }
}

TEST(SoundCues, OnlyDealorasHeartbeatLoopsAndTheNextCueEndsIt)
{
    Player d(Game::Dealora);
    d.sound.play(15);
    EXPECT_TRUE(d.backend->playingLoops);
    d.sound.play(2);
    EXPECT_EQ(d.backend->playing, "card");
    EXPECT_FALSE(d.backend->playingLoops);

    Player g(Game::Gridora);
    g.sound.play(15);
    EXPECT_EQ(g.backend->playing, "eshand");
    EXPECT_FALSE(g.backend->playingLoops);
}

TEST(SoundCues, OutOfRangeCuesAndSoundOffPlayNothingAndStopNothing)
{
    Player p(Game::Dealora);
    p.sound.play(15);
    for (int cue : {0, 19, -1, 100})
        p.sound.play(cue);
    EXPECT_EQ(p.backend->playing, "serdze");
    EXPECT_TRUE(p.backend->playingLoops);
    EXPECT_EQ(p.backend->events.size(), 1u);

    p.sound.SoundOn = false;
    p.sound.play(3);
    p.sound.PlayMusic();
    EXPECT_EQ(p.backend->events.size(), 1u);
}

TEST(Music, PlaysTempMidFromTheWorkingFolderAndIgnoresAMissingOne)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());

    Player p(Game::Gridora);
    p.sound.PlayMusic();   // no file: nothing, no timer
    EXPECT_TRUE(p.backend->events.empty());
    EXPECT_FALSE(p.sound.musicTimerActive());

    QFile f(dir.filePath("temp.mid"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MThd");
    f.close();
    bool stopped = false;
    QObject::connect(&p.sound, &SoundPlayer::musicStopped, [&] { stopped = true; });
    p.sound.PlayMusic();
    ASSERT_EQ(p.backend->events.size(), 1u);
    EXPECT_EQ(p.backend->events[0].kind, Event::Music);
    EXPECT_EQ(p.backend->events[0].name, QDir(dir.path()).absoluteFilePath("temp.mid"));
    EXPECT_TRUE(p.sound.musicTimerActive());
    EXPECT_FALSE(stopped);

    QDir::setCurrent(previous);
}

TEST(Music, SdlBackendStaysSilentWithoutAFile)
{
    // With the dummy driver or no device at all, nothing here may crash.
    SdlSoundBackend sdl;
    sdl.playEffect("no-such-effect", false);
    EXPECT_FALSE(sdl.playMusic("/nonexistent/temp.mid"));
    sdl.stopMusic();
    sdl.stopEffect();
}

// A temp.mid that is no regular file is skipped silently: a FIFO would block
// the game on its open until somebody writes, a device would be read without
// end. An oversized file is no tune either.
TEST(Music, OnlyARegularFileIsPlayed)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString tune = dir.filePath("temp.mid");
    struct Case {
        const char* what;
        std::function<bool()> make;
        bool played;
    };
    const Case cases[] = {
        {"FIFO", [&] { return ::mkfifo(QFile::encodeName(tune).constData(), 0600) == 0; }, false},
        {"character device", [&] { return QFile::link("/dev/zero", tune); }, false},
        {"directory", [&] { return QDir().mkdir(tune); }, false},
        {"oversized file",
         [&] {
             QFile f(tune);
             return f.open(QIODevice::WriteOnly) && f.resize(SoundPlayer::MaxMusicBytes + 1);
         },
         false},
        {"link to a tune",
         [&] {
             QFile f(dir.filePath("tune.mid"));
             return f.open(QIODevice::WriteOnly) && f.write("MThd") == 4 && QFile::link(dir.filePath("tune.mid"), tune);
         },
         true},
        {"regular file",
         [&] {
             QFile f(tune);
             return f.open(QIODevice::WriteOnly) && f.write("MThd") == 4;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(tune);
        QDir().rmdir(tune);
        QFile::remove(dir.filePath("tune.mid"));
        ASSERT_TRUE(c.make());
        Player p(Game::Dealora);
        p.sound.PlayMusic();
        EXPECT_EQ(!p.backend->events.empty(), c.played);
        EXPECT_EQ(p.sound.musicTimerActive(), c.played);
    }
    QDir::setCurrent(previous);
}
