/*
 * Plays music and effects through SDL_mixer and caches what it has loaded under the file name.
 * Preloading and playing share one loader, so a sound that was not preloaded is loaded when first
 * played. The music's name and pause state are noted with or without a device, and mixer calls are
 * skipped when there is none.
 */
#include "Engine/Audio.h"

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Missing.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

namespace engine {
namespace {

constexpr int ALL_CHANNELS = -1;
constexpr int EFFECT_CHANNELS = 16;

/// The sound from the cache, or loaded into it. Null when it is missing or when there is no device to load it for.
template <class Sound>
Sound* load(std::map<std::string, std::shared_ptr<Sound>>& cache, const std::string& file, bool hasDevice,
            Sound* (*open)(const char*), void (*close)(Sound*))
{
    // Only successes are cached, so a file that failed is looked up again at the next request.
    if (const auto found = cache.find(file); found != cache.end())
        return found->second.get();

    const std::string path = files().resolve(file);
    // The path is resolved even without a device, so a missing file is still reported; one that
    // exists then gives null without a report.
    Sound* sound = hasDevice && !path.empty() ? open(path.c_str()) : nullptr;
    if (sound)
        cache[file].reset(sound, close);
    else if (hasDevice || path.empty())
        reportMissing("sound", file);
    return sound;
}

} // namespace

bool Audio::openDevice()
{
    // The mixer is opened only if SDL's audio started. A buffer of 1024 frames at 44100 Hz holds
    // about 23 ms of sound.
    m_hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (m_hasDevice)
        Mix_AllocateChannels(EFFECT_CHANNELS);
    else
        logInfo("No sound device; playing in silence.");
    return m_hasDevice;
}

void Audio::closeDevice()
{
    // The order matters: music is halted and the sounds are freed while the mixer is still open.
    // Clearing the flag keeps a second call from closing it again.
    stopMusic();
    m_tracks.clear();
    m_effects.clear();
    if (std::exchange(m_hasDevice, false))
        Mix_CloseAudio();
}

void Audio::preloadMusic(const std::string& file)
{
    load(m_tracks, file, m_hasDevice, Mix_LoadMUS, Mix_FreeMusic);
}

void Audio::playMusic(const std::string& file, bool loops)
{
    m_currentMusic = file;
    m_musicPaused = false;
    // For music, -1 repeats without end and 1 plays once; for the effects' channels, playing once
    // is 0.
    if (Mix_Music* track = load(m_tracks, file, m_hasDevice, Mix_LoadMUS, Mix_FreeMusic))
        Mix_PlayMusic(track, loops ? -1 : 1);
}

void Audio::stopMusic()
{
    m_currentMusic.clear();
    if (m_hasDevice)
        Mix_HaltMusic();
}

void Audio::pauseMusic()
{
    m_musicPaused = true;
    if (m_hasDevice)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    m_musicPaused = false;
    if (m_hasDevice)
        Mix_ResumeMusic();
}

void Audio::preloadEffect(const std::string& file)
{
    load(m_effects, file, m_hasDevice, Mix_LoadWAV, Mix_FreeChunk);
}

void Audio::playEffect(const std::string& file)
{
    // The mixer picks a free channel. With all 16 busy the effect is not heard, but the listener
    // is told all the same.
    if (Mix_Chunk* effect = load(m_effects, file, m_hasDevice, Mix_LoadWAV, Mix_FreeChunk))
        Mix_PlayChannel(ALL_CHANNELS, effect, 0);
    if (m_effectListener)
        m_effectListener(file);
}

void Audio::stopAllEffects()
{
    if (m_hasDevice)
        Mix_HaltChannel(ALL_CHANNELS);
}

void Audio::setMusicVolume(float volume)
{
    // The mixer counts to 128, so 0.5 becomes 64; fractions are cut off.
    if (m_hasDevice)
        Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void Audio::setEffectsVolume(float volume)
{
    if (m_hasDevice)
        Mix_Volume(ALL_CHANNELS, static_cast<int>(volume * MIX_MAX_VOLUME));
}

Audio& audio()
{
    static auto& instance = *new Audio;
    return instance;
}

} // namespace engine
