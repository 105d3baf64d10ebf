#pragma once

#include "Data/EffectType.h"
#include "Engine/Object.h"

#include <string>
#include <vector>

/// Music and sound effects, by their file names in "sounds/", subject to the player's two switches.
class AudioManager : public engine::Object
{
public:
    static constexpr const char* VILLAGE_MUSIC = "square2.mp3";
    static constexpr const char* BATTLE_MUSIC = "battle.mp3";

    static AudioManager* sharedManager();

    void init();
    void preLoadSoundFiles();
    void preLoadEffectSoundFiles();
    void unLoadEffectSoundFiles();

    void playBG(const std::string& name = VILLAGE_MUSIC);

    /// Does nothing while the music is muted: stop first, then mute.
    void stopBG();
    bool isPlaying() const;

    void playEffect(const std::string& name);
    void playButtonEffect() { playEffect("button.mp3"); }

    /// The sound of a blow or of its effect. `swing` tells the start of a plain blow from its landing.
    void UserAttackPlayEffect(int effectType, bool swing);

    /// Switches the music; coming back on, it is the village's.
    void toggleMute();
    void save() const;
    void unMute();

    // The settings dialog sets these itself.
    bool m_bMuteBG = false;
    bool m_bMuteEffect = false;

private:
    std::vector<std::string> m_effectList;
    std::vector<std::string> m_musicList;
};

inline AudioManager& sounds()
{
    return *AudioManager::sharedManager();
}
