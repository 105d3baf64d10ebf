/*
 * Turns file names into paths and plays them through the engine's audio unless the matching mute
 * flag is set. The one manager is built on first use, preloads its sounds and then takes its flags
 * from CDaoSetting. The stored switches mean "on" and the flags mean "muted", so the values are
 * negated both when read and when saved.
 */
#include "Manager/AudioManager.h"

#include "Engine/Audio.h"
#include "Engine/Log.h"
#include "Manager/DaoSetting.h"
#include "Model/Chance.h"

using engine::audio;

namespace {

// Includes all the names that oneOfFour can build for attackSound, so a sound picked at random is
// already loaded.
constexpr const char* PRELOADED_EFFECTS[] = {
    "win.mp3",        "undead.mp3",     "stern.mp3",      "sapphire.mp3",   "rubi.mp3",       "potion.mp3",
    "move.mp3",       "mixon.mp3",      "m_attack04.mp3", "m_attack03.mp3", "m_attack02.mp3", "m_attack01.mp3",
    "lose.mp3",       "levelup.mp3",    "in.mp3",         "hammer2.mp3",    "gear.mp3",       "explore_monster.mp3",
    "enchanton.mp3",  "enchantoff.mp3", "critical.mp3",   "colosseum.mp3",  "c_attack04.mp3", "c_attack03.mp3",
    "c_attack02.mp3", "c_attack01.mp3", "buttonoff.mp3",  "button.mp3",     "attack04.mp3",   "attack03.mp3",
    "attack02.mp3",   "attack01.mp3",   "button.mp3"};

std::string pathOf(const std::string& name)
{
    return "sounds/" + name;
}

std::string oneOfFour(const char* prefix)
{
    // The roll starts at 0, so 1 is added: a roll of 2 with "m_attack" gives "m_attack03.mp3".
    return engine::concat(prefix, '0', chance::roll(4) + 1, ".mp3");
}

std::string attackSound(int effectType, bool swing)
{
    switch (effectType) {
    case EFFECT_CRITICAL: return "critical.mp3";
    case EFFECT_STUN: return "stern.mp3";
    case EFFECT_POISON_HIT: return "poison.mp3";
    case EFFECT_FIRE_HIT: return "rubi.mp3";
    case EFFECT_ICE_HIT: return "sapphire.mp3";
    case EFFECT_LIGHT_HIT: return "undead.mp3";
    case EFFECT_LEVEL_UP: return "levelup.mp3";
    case EFFECT_MONSTER_ATTACK: return oneOfFour("m_attack");
    // Any other type counts as a plain blow, and only here does `swing` matter.
    default: return oneOfFour(swing ? "attack" : "c_attack");
    }
}

} // namespace

AudioManager* AudioManager::sharedManager()
{
    static AudioManager* const instance = [] {
        auto* manager = new AudioManager;
        // Preloading ignores the switches, so sounds are ready when the player turns them on
        // later.
        manager->init();
        manager->m_bMuteBG = !CDaoSetting::getInstance()->getBGM();
        manager->m_bMuteEffect = !CDaoSetting::getInstance()->getEffect();
        return manager;
    }();
    return instance;
}

void AudioManager::init()
{
    m_musicList = {pathOf(BATTLE_MUSIC), pathOf(VILLAGE_MUSIC)};
    // Without this a second init would list each effect twice. The music list is replaced as a
    // whole.
    m_effectList.clear();
    for (const char* name : PRELOADED_EFFECTS)
        m_effectList.push_back(pathOf(name));
    preLoadSoundFiles();
}

void AudioManager::preLoadSoundFiles()
{
    for (const std::string& path : m_musicList)
        audio().preloadMusic(path);
    preLoadEffectSoundFiles();
}

void AudioManager::preLoadEffectSoundFiles()
{
    for (const std::string& path : m_effectList)
        audio().preloadEffect(path);
}

void AudioManager::unLoadEffectSoundFiles()
{
    // The list itself stays, so preLoadEffectSoundFiles can load the same files again.
    for (const std::string& path : m_effectList)
        audio().unloadEffect(path);
}

void AudioManager::playBG(const std::string& name)
{
    // A name asked for while muted is not remembered.
    if (!m_bMuteBG)
        audio().playMusic(pathOf(name), true);
}

void AudioManager::stopBG()
{
    if (!m_bMuteBG)
        audio().stopMusic();
}

bool AudioManager::isPlaying() const
{
    return audio().isMusicPlaying();
}

void AudioManager::playEffect(const std::string& name)
{
    if (!m_bMuteEffect)
        audio().playEffect(pathOf(name));
}

void AudioManager::UserAttackPlayEffect(int effectType, bool swing)
{
    playEffect(attackSound(effectType, swing));
}

void AudioManager::toggleMute()
{
    // The order serves both directions. Going mute, stopBG still works and playBG then does
    // nothing; coming back, stopBG does nothing and playBG starts the music.
    stopBG();
    m_bMuteBG = !m_bMuteBG;
    playBG();
    save();
}

void AudioManager::save() const
{
    CDaoSetting::getInstance()->setBGM(!m_bMuteBG);
    CDaoSetting::getInstance()->setEffect(!m_bMuteEffect);
}

void AudioManager::unMute()
{
    // Sets the volumes only. The two mute flags stay as they are and still decide what is played.
    audio().setEffectsVolume(1);
    audio().setMusicVolume(1);
}
