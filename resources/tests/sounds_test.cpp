// The sound effects a game links in: every cue name is there as a playable
// WAV, and the victory tune loads in the music player.
#include "core/platform/sound.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

uint32_t le(const char* p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(p[i]);
    return v;
}

// Reads the chunks a player needs; nullopt when the file is not a RIFF WAVE.
std::optional<Wav> readWav(const QByteArray& bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        return std::nullopt;
    Wav w;
    bool haveFormat = false, haveData = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const char* chunk = bytes.data() + at;
        const qsizetype size = le(chunk + 4, 4);
        if (at + 8 + size > bytes.size())
            return std::nullopt;
        if (!std::memcmp(chunk, "fmt ", 4) && size >= 16) {
            w.format = static_cast<int>(le(chunk + 8, 2));
            w.channels = static_cast<int>(le(chunk + 10, 2));
            w.rate = static_cast<int>(le(chunk + 12, 4));
            w.bits = static_cast<int>(le(chunk + 22, 2));
            haveFormat = true;
        } else if (!std::memcmp(chunk, "data", 4)) {
            for (qsizetype i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<int16_t>(le(chunk + 8 + i, 2)));
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return w;
}

QStringList soundNames() { return QString(SOUND_NAMES).split(','); }

std::vector<std::string> soundNameList()
{
    std::vector<std::string> out;
    for (const QString& n : soundNames())
        out.push_back(n.toStdString());
    return out;
}

class EveryEffect : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryEffect, IsAShortAudibleWavInTheGamesOwnFormat)
{
    QFile file(":/sounds/" + QString::fromStdString(GetParam()) + ".wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "not linked into the program";
    const std::optional<Wav> wav = readWav(file.readAll());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format, 1);   // PCM
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->rate, 22050);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_GE(wav->seconds(), 0.08);
    EXPECT_LE(wav->seconds(), 2.0);
    int peak = 0;
    for (int16_t s : wav->samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << "practically silent";
    EXPECT_LT(peak, 32767) << "clipped";
    // Starts and ends at rest, so no effect begins or stops with a click.
    EXPECT_LT(std::abs(wav->samples.front()), 200);
    EXPECT_LT(std::abs(wav->samples.back()), 200);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EveryEffect, ::testing::ValuesIn(soundNameList()),
                         [](const auto& info) { return info.param; });

#ifdef LOOPING_SOUND
// The heartbeat repeats for as long as it plays: the last samples must lead
// smoothly into the first ones, so the end must be as quiet as the start.
TEST(LoopingEffect, JoinsItsEndToItsStartWithoutASeam)
{
    QFile file(":/sounds/" LOOPING_SOUND ".wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<Wav> wav = readWav(file.readAll());
    ASSERT_TRUE(wav);
    const size_t edge = static_cast<size_t>(wav->rate / 50);   // 20 ms either side of the join
    ASSERT_GT(wav->samples.size(), 4 * edge);
    int loudestAtJoin = 0;
    for (size_t i = 0; i < edge; ++i)
        loudestAtJoin = std::max(loudestAtJoin, std::abs(static_cast<int>(wav->samples[wav->samples.size() - 1 - i])));
    EXPECT_LT(loudestAtJoin, 300);
    // The beat itself is loud near the start.
    int loudestBeat = 0;
    for (size_t i = 0; i < static_cast<size_t>(wav->rate / 5); ++i)
        loudestBeat = std::max(loudestBeat, std::abs(static_cast<int>(wav->samples[i])));
    EXPECT_GT(loudestBeat, 10000);
}
#endif

TEST(VictoryTune, LoadsAsMidiMusic)
{
    ASSERT_TRUE(QFile::exists(TEMP_MID_PATH));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0)
        GTEST_SKIP() << "no audio output here: " << SDL_GetError();
    Mix_Music* music = Mix_LoadMUS(TEMP_MID_PATH);
    EXPECT_NE(music, nullptr) << Mix_GetError();
    if (music) {
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MID);
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The audio device costs nothing while nothing plays: it is paused at rest,
// runs while an effect or the tune plays, pauses again once they end, is
// closed after a while of silence and opens again for the next sound.
TEST(AudioDevice, RunsOnlyWhileSomethingPlays)
{
    core::SdlSoundBackend backend;
    if (!backend.isOpen())
        GTEST_SKIP() << "no audio output here: " << SDL_GetError();
    backend.setCloseAfter(60000);
    const auto pausesAgain = [&backend] { return QTest::qWaitFor([&] { return !backend.isDeviceRunning(); }, 5000); };
    EXPECT_FALSE(backend.isDeviceRunning()) << "running before anything played";

    const QString effect = soundNames().front();
    backend.playEffect(effect, false);
    EXPECT_TRUE(backend.isDeviceRunning());
    EXPECT_TRUE(pausesAgain()) << "still running after the effect ended";
    EXPECT_TRUE(backend.isDeviceOpen()) << "closed before its time";

    // A looping effect keeps it running for longer than any effect lasts.
    backend.playEffect(effect, true);
    QTest::qWait(4 * core::SdlSoundBackend::idleCheckMs);
    EXPECT_TRUE(backend.isDeviceRunning()) << "paused under a looping effect";
    backend.stopEffect();
    EXPECT_TRUE(pausesAgain());

    // A missing effect plays nothing: the device does not keep running for it.
    backend.playEffect(QStringLiteral("no such effect"), false);
    EXPECT_TRUE(pausesAgain());

    if (backend.playMusic(QStringLiteral(TEMP_MID_PATH))) {
        EXPECT_TRUE(backend.isDeviceRunning());
        QTest::qWait(2 * core::SdlSoundBackend::idleCheckMs);
        EXPECT_TRUE(backend.isDeviceRunning()) << "paused under the tune";
        backend.stopMusic();
        EXPECT_TRUE(pausesAgain());
    }

    // After a silence the device closes; the next effect opens it and plays.
    backend.setCloseAfter(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !backend.isDeviceOpen(); }, 2000)) << "never closed";
    backend.setCloseAfter(60000);
    backend.playEffect(effect, false);
    EXPECT_TRUE(backend.isDeviceRunning()) << "did not open again for an effect";
    EXPECT_TRUE(pausesAgain());
}

}  // namespace
