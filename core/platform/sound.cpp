#include "sound.h"

#include "installpaths.h"

#include <QCoreApplication>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

namespace core {

int mixerVolume(int percent)
{
    return (std::clamp(percent, 0, FullVolume) * MIX_MAX_VOLUME + FullVolume / 2) / FullVolume;
}

// ---- SDL2_mixer ---------------------------------------------------------

struct SdlSoundBackend::Chunk {
    QString name;
    QByteArray bytes;          // SDL reads the WAV from here
    Mix_Chunk* chunk = nullptr;
    ~Chunk()
    {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
};

SdlSoundBackend::SdlSoundBackend()
{
    // SDL would catch Ctrl+C and kill for itself and only post a quit event
    // that nobody reads: the games handle those signals themselves.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The name a desktop mixer shows for the stream (PulseAudio, PipeWire),
    // taken when the device opens.
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (!name.isEmpty()) {
        SDL_SetHint(SDL_HINT_APP_NAME, name.constData());
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.constData());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (!openDevice()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MID);
    open_ = true;
    idleCheck_.setInterval(idleCheckMs);
    QObject::connect(&idleCheck_, &QTimer::timeout, [this] { sleepWhenSilent(); });
    // Nothing plays yet: paused now, closed once the grace time has passed.
    SDL_PauseAudioDevice(device_, 1);
    silentSince_.start();
    idleCheck_.start();
}

SdlSoundBackend::~SdlSoundBackend()
{
    if (!open_)
        return;
    closeDevice();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundBackend::openDevice()
{
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0)
        return false;
    Mix_AllocateChannels(1);
    // A device opened anew starts at full volume.
    Mix_Volume(-1, mixerVolume(volume_));
    Mix_VolumeMusic(mixerVolume(volume_));
    // SDL_mixer keeps the id of the device it opened to itself; it is the one
    // open playback device of the program (ids of SDL_OpenAudioDevice start
    // at 2, an id not in use reports SDL_AUDIO_STOPPED).
    device_ = 0;
    for (SDL_AudioDeviceID id = 2; id < 64 && device_ == 0; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            device_ = id;
    if (device_ == 0) {
        Mix_CloseAudio();
        return false;
    }
    return true;
}

void SdlSoundBackend::closeDevice()
{
    if (device_ == 0)
        return;
    idleCheck_.stop();
    Mix_HaltChannel(-1);
    const bool hadMusic = music_ != nullptr;
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(static_cast<Mix_Music*>(music_));
        music_ = nullptr;
    }
    // The effects are converted to the device's format: loaded again for
    // the next device.
    chunks_.clear();
    Mix_CloseAudio();
    device_ = 0;
    if (hadMusic)
        giveBackMemory();
}

bool SdlSoundBackend::isDeviceOpen() const { return device_ != 0; }

bool SdlSoundBackend::isDeviceRunning() const
{
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

bool SdlSoundBackend::wake()
{
    if (device_ == 0 && !openDevice())
        return false;
    if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED)
        SDL_PauseAudioDevice(device_, 0);
    silentSince_.start();
    idleCheck_.start();
    return true;
}

void SdlSoundBackend::sleepWhenSilent()
{
    if (device_ == 0) {
        idleCheck_.stop();
        return;
    }
    if (Mix_Playing(-1) > 0 || Mix_PlayingMusic()) {
        silentSince_.start();
        return;
    }
    if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING)
        SDL_PauseAudioDevice(device_, 1);
    // A paused SDL device still wakes its thread to hand out silence: after
    // a while without sound the device is closed altogether.
    if (silentSince_.elapsed() >= closeAfterMs_)
        closeDevice();
}

SdlSoundBackend::Chunk* SdlSoundBackend::chunk(const QString& name)
{
    for (auto& c : chunks_)
        if (c->name == name)
            return c.get();
    auto c = std::make_unique<Chunk>();
    c->name = name;
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (file.open(QIODevice::ReadOnly)) {
        c->bytes = file.readAll();
        SDL_RWops* rw = SDL_RWFromConstMem(c->bytes.constData(), static_cast<int>(c->bytes.size()));
        if (rw)
            c->chunk = Mix_LoadWAV_RW(rw, 1);
    }
    chunks_.push_back(std::move(c));
    return chunks_.back().get();
}

void SdlSoundBackend::playEffect(const QString& name, bool loop)
{
    if (!open_)
        return;
    if (device_ != 0)
        Mix_HaltChannel(0);
    if (!wake())
        return;
    if (Chunk* c = chunk(name); c && c->chunk)
        Mix_PlayChannel(0, c->chunk, loop ? -1 : 0);
}

void SdlSoundBackend::stopEffect()
{
    if (device_ != 0)
        Mix_HaltChannel(0);
}

bool SdlSoundBackend::playMusic(const QString& path)
{
    if (!open_)
        return false;
    stopMusic();
    if (!wake())
        return false;
    Mix_Music* m = Mix_LoadMUS(QFile::encodeName(path).constData());
    if (!m)
        return false;
    music_ = m;
    return Mix_PlayMusic(m, 1) == 0;
}

void SdlSoundBackend::stopMusic()
{
    if (device_ == 0 || !music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = nullptr;
    giveBackMemory();
}

// The tune's synthesizer (its sound font, its voices) took some ten
// megabytes that the C library keeps for itself once freed: handed back to
// the system, so that a game that played its tune once stays as small as
// before.
void SdlSoundBackend::giveBackMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void SdlSoundBackend::setVolume(int percent)
{
    volume_ = std::clamp(percent, 0, FullVolume);
    if (device_ == 0)
        return;   // applied when the device opens
    Mix_Volume(-1, mixerVolume(volume_));
    Mix_VolumeMusic(mixerVolume(volume_));
}

// ---- recording ----------------------------------------------------------

void RecordingSoundBackend::playEffect(const QString& name, bool loop)
{
    events.push_back({Event::Effect, name, loop});
    playing = name;
    playingLoops = loop;
}

void RecordingSoundBackend::stopEffect()
{
    events.push_back({Event::StopEffect, {}, false});
    playing.clear();
    playingLoops = false;
}

bool RecordingSoundBackend::playMusic(const QString& path)
{
    events.push_back({Event::Music, path, false});
    musicPlaying = true;
    return true;
}

void RecordingSoundBackend::stopMusic()
{
    events.push_back({Event::StopMusic, {}, false});
    musicPlaying = false;
}

QStringList RecordingSoundBackend::effectNames() const
{
    QStringList names;
    for (const auto& e : events)
        if (e.kind == Event::Effect)
            names << e.name;
    return names;
}

// ---- the player ---------------------------------------------------------

SoundPlayer::SoundPlayer(GameSounds sounds, std::shared_ptr<SoundBackend> backend, QObject* parent)
    : QObject(parent), sounds_(std::move(sounds)), backend_(std::move(backend))
{
    musicTimer_.setSingleShot(true);
    musicTimer_.setInterval(sounds_.musicMs);
    connect(&musicTimer_, &QTimer::timeout, this, [this] {
        backend_->stopMusic();
        emit musicStopped();
    });
}

void SoundPlayer::PlayCue()
{
    if (!SoundOn || CurrentCue < FirstCue || CurrentCue > LastCue)
        return;
    const char* name = sounds_.cueNames[static_cast<std::size_t>(CurrentCue)];
    if (!name || !*name)
        return;   // a cue the game has no sound for
    backend_->playEffect(QString::fromLatin1(name), CurrentCue == sounds_.loopingCue);
}

bool SoundPlayer::playableMusicFile(const QString& path)
{
    // Only a regular file: opening a FIFO or a device would wait for a
    // writer or read forever, and a directory is no tune.
    const QFileInfo file(path);
    return file.isFile() && file.size() <= MaxMusicBytes;
}

void SoundPlayer::PlayMusic()
{
    if (!SoundOn)
        return;
    const QString path = musicFile();
    if (!playableMusicFile(path))
        return;
    if (backend_->playMusic(path))
        musicTimer_.start();
}

QString SoundPlayer::musicFile() const
{
    if (!musicFile_.isEmpty())
        return musicFile_;
    return dataFile(sounds_.program, QStringLiteral("temp.mid"));
}

void SoundPlayer::setVolume(int percent)
{
    volume_ = std::clamp(percent, 0, FullVolume);
    backend_->setVolume(volume_);
}

void SoundPlayer::StopMusic()
{
    musicTimer_.stop();
    backend_->stopMusic();
}

}  // namespace core
