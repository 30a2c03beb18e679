#include "core/platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <sys/stat.h>

using namespace core;
using Event = RecordingSoundBackend::Event;

namespace {
// A game of four sounds: cue 3 loops, cue 4 has no sound.
GameSounds fourSounds()
{
    GameSounds s;
    s.cueNames[1] = "first";
    s.cueNames[2] = "second";
    s.cueNames[3] = "beat";
    s.cueNames[18] = "last";
    s.loopingCue = 3;
    s.program = "nogame";
    s.musicMs = 60000;
    return s;
}

struct Player {
    explicit Player(GameSounds sounds = fourSounds())
        : backend(std::make_shared<RecordingSoundBackend>()), sound(std::move(sounds), backend)
    {
    }
    std::shared_ptr<RecordingSoundBackend> backend;
    SoundPlayer sound;
};
}  // namespace

TEST(SoundCues, PlaysTheGamesNamesAndOnlyItsLoopingCueLoopsUntilTheNext)
{
    Player p;
    p.sound.play(1);
    p.sound.play(18);
    EXPECT_EQ(p.backend->effectNames(), (QStringList{"first", "last"}));
    EXPECT_FALSE(p.backend->playingLoops);

    p.sound.play(3);
    EXPECT_EQ(p.backend->playing, "beat");
    EXPECT_TRUE(p.backend->playingLoops);
    p.sound.play(2);
    EXPECT_EQ(p.backend->playing, "second");
    EXPECT_FALSE(p.backend->playingLoops);

    GameSounds none = fourSounds();
    none.loopingCue = 0;
    Player q(none);
    q.sound.play(3);
    EXPECT_FALSE(q.backend->playingLoops);
}

// Cues out of range, cues the game has no sound for and everything with the
// sound off: nothing plays and what plays goes on.
TEST(SoundCues, OutOfRangeNamelessCuesAndSoundOffPlayNothingAndStopNothing)
{
    Player p;
    p.sound.play(3);
    for (int cue : {0, 19, -1, 100, 4, 17})
        p.sound.play(cue);
    EXPECT_EQ(p.backend->playing, "beat");
    EXPECT_TRUE(p.backend->playingLoops);
    EXPECT_EQ(p.backend->events.size(), 1u);

    p.sound.SoundOn = false;
    p.sound.play(1);
    p.sound.PlayMusic();
    EXPECT_EQ(p.backend->events.size(), 1u);
}

TEST(Music, PlaysItsTuneAndIgnoresAMissingOne)
{
    QTemporaryDir dir;

    Player p;
    p.sound.setMusicFile(dir.filePath("temp.mid"));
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
        Player p;
        p.sound.setMusicFile(tune);
        p.sound.PlayMusic();
        EXPECT_EQ(!p.backend->events.empty(), c.played);
        EXPECT_EQ(p.sound.musicTimerActive(), c.played);
    }
}

// The player's volume, 0..100 %, reaches the mixer as 0..128 for the effects
// and the tune alike; beyond the ends it stays at the nearer one.
TEST(Volume, ThePlayersPercentReachesTheMixer)
{
    struct Case {
        int set, kept, mixer;
    } cases[] = {{100, 100, 128}, {50, 50, 64}, {1, 1, 1}, {0, 0, 0}, {-20, 0, 0}, {250, 100, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        Player p;
        p.sound.setVolume(c.set);
        EXPECT_EQ(p.sound.volume(), c.kept);
        EXPECT_EQ(p.backend->volume, c.kept);
        EXPECT_EQ(mixerVolume(c.set), c.mixer);
    }
}

// On SDL's own mixer (the dummy device of the tests): the volume holds for
// the effect channel and the music, also on a device opened again after a
// silence closed it; the stream carries the game's name.
TEST(Volume, SdlMixerTakesTheVolumeAndTheStreamTheGamesName)
{
    const QString keptName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Gridora"));
    SdlSoundBackend sdl;
    QCoreApplication::setApplicationName(keptName);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME), "Gridora");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_APP_NAME), "Gridora");
    if (!sdl.isOpen())
        GTEST_SKIP() << "no audio device, not even SDL's dummy one";

    sdl.setVolume(50);
    sdl.playEffect(QStringLiteral("click"), false);   // opens the device if a silence closed it
    ASSERT_TRUE(sdl.isDeviceOpen());
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);

    // Closed after a silence, set meanwhile, opened again by an effect.
    sdl.stopEffect();
    sdl.setCloseAfter(0);
    QElapsedTimer waited;
    waited.start();
    while (sdl.isDeviceOpen() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(sdl.isDeviceOpen());
    sdl.setVolume(25);
    sdl.playEffect(QStringLiteral("click"), false);
    ASSERT_TRUE(sdl.isDeviceOpen());
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
}
