/*
 * Passes each kind of key to its own lookup in the localization database; nothing is cached here,
 * so every call asks again.
 */
#include "Manager/Texts.h"

#include "Manager/DBManager.h"

std::string mainText(const std::string& key)
{
    return localizationDB().getLocalizationMainString(key);
}

std::string fightText(const std::string& key)
{
    return localizationDB().getLocalizationFightString(key);
}

std::string npcText(const std::string& key)
{
    return localizationDB().getLocalizationNpcString(key);
}

std::string tutorialText(const std::string& key)
{
    return localizationDB().getLocalizationTutorialString(key);
}
