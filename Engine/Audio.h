#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music; // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// One music channel, and effects that play once. Without a device everything works alike, in silence.
/// Files are named as for `Files::resolve`. UI thread only.
class Audio
{
public:
    /// False when there is no sound device.
    bool openDevice();
    void closeDevice();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loops);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return !m_currentMusic.empty() && !m_musicPaused; }

    /// As given to `playMusic`; empty after `stopMusic`.
    const std::string& currentMusic() const { return m_currentMusic; }

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file) { m_effects.erase(file); }
    void playEffect(const std::string& file);
    void stopAllEffects();

    /// From 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Told the file of every effect that is played.
    void setEffectListener(std::function<void(const std::string&)> listener) { m_effectListener = std::move(listener); }

private:
    bool m_hasDevice = false;
    std::string m_currentMusic;
    bool m_musicPaused = false;
    std::map<std::string, std::shared_ptr<_Mix_Music>> m_tracks;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_effects;
    std::function<void(const std::string&)> m_effectListener;
};

Audio& audio();

} // namespace engine
