#pragma once

#include "Data/Places.h"
#include "Engine/Geometry.h"

#include <array>
#include <string>

inline constexpr const char* GAME_FONT = "font/08SeoulNamsanB.ttf";

/// The labels of the character information.
enum _eMyInfoLabel : int // NOLINT(bugprone-reserved-identifier)
{
    MYINFO_HIT_POINTS,
    MYINFO_EXPERIENCE,
    MYINFO_CHAOS,
    MYINFO_SWORD,
    MYINFO_ATTACK_RANGE,
    MYINFO_COLOSSEUM_POINTS,
    MYINFO_TICKET_TIME,
    MYINFO_RANK,
    MYINFO_WINS,
    MYINFO_LOSSES,
};

/// The font, size and box of each kind of label, and what the keepers say. For the text of a key, see Texts.h.
class CTextManager
{
public:
    static CTextManager* getInstance();

    /// Reads the keepers' lines. Only creation calls it, so they stay in the language of that moment.
    void setNPCTalkMessages();
    /// A random line, never the same twice in a row. An unknown place counts as the magic workshop.
    std::string getNPCTalkText(velmPlace place);

    std::string getMapDescriptionText(BTN_BATTLE_FIELD_INDEX field) const;
    std::string convertIntToString(int value) const { return std::to_string(value); }
    /// Local time, as "2014-03-09 17:05:00".
    std::string getCurrentDate() const;

    std::string getMapDescriptionFontName() const { return GAME_FONT; }
    float getMapDescriptionFontSize() const { return 18; }
    engine::Size getMapDescriptionDimensions() const { return {500, 60}; }

    std::string getNPCTalkFontName() const { return GAME_FONT; }
    float getNPCTalkFontSize() const { return 18; }
    engine::Size getNPCTalkDimensions() const { return {400, 50}; }

    std::string getLevelFontName() const { return GAME_FONT; }
    float getLevelFontSize() const { return 18; }
    engine::Size getLevelDimensions() const { return {30, 20}; }

    std::string getPopupTitleFontName() const { return GAME_FONT; }
    float getPopupTitleFontSize() const { return 24; }
    engine::Size getPopupTitleDimensions() const { return {360, 40}; }

    std::string getPopupMessageFontName() const { return GAME_FONT; }
    float getPopupMessageFontSize() const { return 16; }
    engine::Size getPopupMessageDimensions() const { return {340, 80}; }

    std::string getMeetMonsterNameFontName() const { return GAME_FONT; }
    float getMeetMonsterNameFontSize() const { return 24; }
    engine::Size getMeetMonsterNameDimensions() const { return {400, 40}; }

    std::string getMeetMonsterDescFontName() const { return GAME_FONT; }
    float getMeetMonsterDescFontSize() const { return 16; }
    engine::Size getMeetMonsterDescDimensions() const { return {340, 100}; }

    std::string getItemNameFontName() const { return GAME_FONT; }
    float getItemNameFontSize() const { return 13; }

    std::string getMyInfoFontName() const { return GAME_FONT; }
    float getMyInfoFontSize(_eMyInfoLabel label) const;
    engine::Size getMyInfoDimensions(_eMyInfoLabel label) const;

private:
    struct Keeper
    {
        std::array<std::string, 6> lines;
        int lastPick = 0;
    };

    CTextManager();

    std::array<Keeper, PLACE_INN> m_keepers;
};

inline CTextManager& textManager()
{
    return *CTextManager::getInstance();
}
