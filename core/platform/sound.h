#pragma once
// Sound effects by cue number and the victory tune.
//
// Each game numbers its effects 1..18 (SoundCue), carries them as Qt
// resources ":/sounds/<name>.wav" and hands the player its GameSounds: the
// name of each cue, the one cue that loops, where its tune lies and how long
// the tune may play. One effect plays at a time: starting a cue stops the one
// playing. The looping cue plays until the next cue. A cue outside 1..18
// plays nothing and stops nothing. With SoundOn false nothing plays.
// PlayMusic plays "temp.mid" from beside the program (or the installed
// game's data folder) and a timer stops it after the game's time. When there
// is no audio device, no soundfont or no file, the game goes on silent. One
// volume, 0..100 %, holds for effects and music alike.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

namespace core {

// The volume a player sets, in per cent, and what the mixer makes of it
// (0..MIX_MAX_VOLUME, 128). Outside 0..100 is taken as the nearer end.
constexpr int FullVolume = 100;
int mixerVolume(int percent);

constexpr int FirstCue = 1;
constexpr int LastCue = 18;

// What a game's sounds are.
struct GameSounds {
    // Effect names of cues 1..18 (index 0 unused).
    std::array<const char*, LastCue + 1> cueNames{};
    // The cue that loops until the next cue starts; 0: none does.
    int loopingCue = 0;
    // The program whose folders hold the tune "temp.mid" (core::dataFile).
    QString program;
    // How long the tune plays before it is stopped, in milliseconds.
    int musicMs = 0;
};

// Where sounds go. The SDL backend plays them; the recording one lists them.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void playEffect(const QString& name, bool loop) = 0;
    virtual void stopEffect() = 0;
    // True when the tune started.
    virtual bool playMusic(const QString& path) = 0;
    virtual void stopMusic() = 0;
    // Effects and music from now on, 0..100 % (a backend without a volume
    // ignores it).
    virtual void setVolume(int percent) { (void)percent; }
};

// SDL2_mixer, audio subsystem only; effects loaded from the Qt resources and
// kept. Silent (and harmless) when the audio device cannot be opened.
//
// A game at rest spends nothing on sound: the audio device is paused while
// nothing plays (a check every idleCheckMs while it is open), and closed
// once nothing has played for closeAfterMs, since a paused SDL device still
// wakes its thread to hand out silence. An effect or the tune resumes or
// reopens it.
//
// The audio stream carries the application's name (QCoreApplication), so
// that the desktop's mixer lists the game by its name; a name the player
// gives SDL in the environment (SDL_AUDIO_DEVICE_APP_NAME) wins.
class SdlSoundBackend final : public SoundBackend {
public:
    static constexpr int idleCheckMs = 250;

    SdlSoundBackend();
    ~SdlSoundBackend() override;
    // True when sound works here (the device opened at the start).
    bool isOpen() const { return open_; }
    bool isDeviceOpen() const;
    // True while the audio device plays (is open and not paused).
    bool isDeviceRunning() const;
    void setCloseAfter(int ms) { closeAfterMs_ = ms; }
    void playEffect(const QString& name, bool loop) override;
    void stopEffect() override;
    bool playMusic(const QString& path) override;
    void stopMusic() override;
    void setVolume(int percent) override;

private:
    struct Chunk;
    Chunk* chunk(const QString& name);
    bool openDevice();
    void closeDevice();
    bool wake();
    void sleepWhenSilent();
    static void giveBackMemory();
    bool open_ = false;
    unsigned device_ = 0;   // the SDL audio device the mixer opened, 0 while closed
    int closeAfterMs_ = 5000;
    int volume_ = FullVolume;
    QTimer idleCheck_;
    QElapsedTimer silentSince_;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    void* music_ = nullptr;
};

// Remembers what would have played, for tests.
class RecordingSoundBackend final : public SoundBackend {
public:
    struct Event {
        enum Kind { Effect, StopEffect, Music, StopMusic } kind;
        QString name;
        bool loop = false;
    };
    void playEffect(const QString& name, bool loop) override;
    void stopEffect() override;
    bool playMusic(const QString& path) override;
    void stopMusic() override;
    void setVolume(int percent) override { volume = percent; }

    std::vector<Event> events;
    int volume = FullVolume;
    QString playing;          // effect playing now ("" when stopped)
    bool playingLoops = false;
    bool musicPlaying = false;
    QStringList effectNames() const;
    void clear() { events.clear(); }
};

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    SoundPlayer(GameSounds sounds, std::shared_ptr<SoundBackend> backend, QObject* parent = nullptr);

    int CurrentCue = 0;
    bool SoundOn = true;

    // Plays CurrentCue (see above).
    void PlayCue();
    void play(int cue) { CurrentCue = cue; PlayCue(); }
    // Starts the tune and the stop timer. Only a regular file of at most
    // MaxMusicBytes is played; anything else (a FIFO, a device, a directory,
    // a huge file) is skipped silently.
    void PlayMusic();
    // The tune's file: "temp.mid" of the game (core::dataFile) unless set
    // here (tests); empty when there is none.
    QString musicFile() const;
    void setMusicFile(const QString& path) { musicFile_ = path; }
    // The volume of effects and music, 0..100 (kept within).
    void setVolume(int percent);
    int volume() const { return volume_; }
    static constexpr qint64 MaxMusicBytes = 16 * 1024 * 1024;
    static bool playableMusicFile(const QString& path);
    void StopMusic();
    bool musicTimerActive() const { return musicTimer_.isActive(); }

    SoundBackend& backend() { return *backend_; }

signals:
    // The music timer fired and the tune was stopped.
    void musicStopped();

private:
    GameSounds sounds_;
    std::shared_ptr<SoundBackend> backend_;
    QString musicFile_;
    int volume_ = FullVolume;
    QTimer musicTimer_;
};

}  // namespace core
