/*
 * Supplies the keepers' talk, the descriptions of the fields and the measures of labels. Creating
 * the manager reads the keepers' lines into m_keepers, from which getNPCTalkText() draws while
 * noting the last pick per keeper. Field descriptions are instead looked up at each call.
 */
#include "Manager/TextManager.h"

#include "Manager/DBManager.h"
#include "Manager/Texts.h"
#include "Model/Chance.h"
#include "Model/Clock.h"

namespace {

/// In the order of velmPlace.
constexpr const char* TALK_KEY_STEMS[] = {"STR_MAGIC_MSG", "STR_BLACK_MSG", "STR_GATE_MSG", "STR_STORE_MSG",
                                          "STR_INN_MSG"};

constexpr std::pair<BTN_BATTLE_FIELD_INDEX, const char*> FIELD_KEYS[] = {
    {FIELD_DUNGEON_1, "DUN_01"},         {FIELD_DUNGEON_2, "DUN_02"}, {FIELD_DUNGEON_3, "DUN_03"},
    {FIELD_DUNGEON_4, "DUN_04"},         {FIELD_DUNGEON_5, "DUN_05"}, {FIELD_COLOSSEUM, "DUN_COLO"},
    {FIELD_INFINITE_DUNGEON, "DUN_INFI"}};

struct LabelStyle
{
    float fontSize;
    engine::Size box;
};

LabelStyle myInfoStyle(_eMyInfoLabel label)
{
    switch (label) {
    case MYINFO_HIT_POINTS:
    case MYINFO_EXPERIENCE:
    case MYINFO_CHAOS: return {15, {88, 24}};
    case MYINFO_SWORD: return {12, {130, 28}};
    case MYINFO_ATTACK_RANGE: return {15, {94, 24}};
    case MYINFO_COLOSSEUM_POINTS: return {12, {74, 16}};
    case MYINFO_TICKET_TIME: return {12, {124, 16}};
    case MYINFO_RANK: return {17, {74, 24}};
    case MYINFO_WINS: return {14, {50, 22}};
    case MYINFO_LOSSES: return {14, {38, 22}};
    }
    // Reached only for a value outside the enumeration, since every label has its case above.
    return {20, {88, 24}};
}

} // namespace

CTextManager* CTextManager::getInstance()
{
    // Not deleted, so it stays usable while other static objects are destroyed at exit.
    static auto* const instance = new CTextManager;
    return instance;
}

CTextManager::CTextManager()
{
    setNPCTalkMessages();
}

void CTextManager::setNPCTalkMessages()
{
    for (std::size_t place = 0; place < m_keepers.size(); ++place) {
        int number = 0;
        // Keys count from 1: the first keeper reads STR_MAGIC_MSG1 to STR_MAGIC_MSG6. The order of
        // the stems must therefore match the places.
        for (std::string& line : m_keepers[place].lines)
            line = npcText(TALK_KEY_STEMS[place] + std::to_string(++number));
    }
}

std::string CTextManager::getNPCTalkText(velmPlace place)
{
    if (place < PLACE_MAGIC_WORKSHOP || place > PLACE_INN)
        place = PLACE_MAGIC_WORKSHOP;
    Keeper& keeper = m_keepers[place - PLACE_MAGIC_WORKSHOP];

    // The last line is left out of the draw on purpose: it comes only in place of a repeated fifth.
    const int draw = chance::roll(static_cast<int>(keeper.lines.size()) - 1);
    keeper.lastPick = draw == keeper.lastPick ? draw + 1 : draw;
    return keeper.lines[keeper.lastPick];
}

std::string CTextManager::getMapDescriptionText(BTN_BATTLE_FIELD_INDEX field) const
{
    for (const auto& [button, key] : FIELD_KEYS) {
        if (button == field)
            return localizationDB().getLocalizationMonsterString(key, true);
    }
    return "준비중입니다."; // "In preparation", in Korean whatever the language.
}

std::string CTextManager::getCurrentDate() const
{
    return localTimeText();
}

float CTextManager::getMyInfoFontSize(_eMyInfoLabel label) const
{
    return myInfoStyle(label).fontSize;
}

engine::Size CTextManager::getMyInfoDimensions(_eMyInfoLabel label) const
{
    return myInfoStyle(label).box;
}
