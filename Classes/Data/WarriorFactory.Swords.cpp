/*
 * Turns swords into positions and frames. The init methods fill two maps once, and the position
 * getters read the one keyed by item id. The frame getters take a sword number instead and go past
 * the maps to SWORD_TABLE through swordPrefix, so an item id must not be handed to them: the two
 * numberings part after 30.
 */
#include "Data/WarriorFactory.h"

#include "Data/Animations.h"
#include "Data/ItemFactory.h"
#include "Data/Lookup.h"
#include "Data/SwordTable.h"
#include "Widget/Sprite.h"

namespace {

constexpr int FIRST_SWORD = 1;

std::string swordPrefix(int swordNumber, int action)
{
    // Sword number 5 gives sheet number 25. A number without a row, such as 47, is used as it
    // stands.
    const auto* row = std::ranges::find(SWORD_TABLE, swordNumber, &SwordRow::number);
    const int sheetNumber = row != std::end(SWORD_TABLE) ? row->sheetNumber : swordNumber;
    return actionPrefix(numberedFrame("wea_num", sheetNumber, ""), action);
}

} // namespace

void CWarriorFactory::initSwordInfoMap()
{
    const std::string spriteName(SWORD_TABLE[0].spriteName);
    sword_info sword{.id = FIRST_SWORD,
                     .sprite_name = spriteName,
                     .sprite_name_2 = spriteName,
                     .number1 = 3,
                     .number2 = 2,
                     .number3 = 0.64f,
                     .number4 = 7,
                     .number5 = 5,
                     .item = itemFactory().getItem(ITEM_FIRST_SWORD),
                     .position = {378, 242}};
    // Both ends are included, and the loop relies on the gem ids between them being consecutive.
    for (ITEM_ID gem = ITEM_FIRE_GEM_1; gem <= ITEM_HOLY_GEM_1; ++gem)
        sword.jewels.push_back({gem, 5, 5});
    m_SwordInfoMap.emplace(sword.id, sword);
}

void CWarriorFactory::initItemidSwordInfoMap()
{
    for (const SwordRow& row : SWORD_TABLE) {
        const std::string name(row.spriteName);
        // Item 99 becomes sword number 31, at (378, 243) beside the warrior and (416, 243) beside
        // the opponent; both share one y.
        m_ItemidSwordInfoMap[row.item] = {row.item, row.number, name, name, {row.x, row.y}, {row.opponentX, row.y}};
    }
}

bool CWarriorFactory::getSwordInfo(SWORD_ID id, sword_info& out) const
{
    return copyRecord(m_SwordInfoMap, id, out);
}

bool CWarriorFactory::getItemidSwordInfo(ITEM_ID item, item_id_sword_info& out) const
{
    return copyRecord(m_ItemidSwordInfoMap, item, out);
}

engine::Vec2 CWarriorFactory::getWarriorSwordPositionbyID(ITEM_ID item, int) const
{
    item_id_sword_info sword;
    // The answer can be ignored: a miss leaves the fresh record alone, so its default position is
    // returned.
    getItemidSwordInfo(item, sword);
    return sword.sword_position;
}

engine::Vec2 CWarriorFactory::getFightWarriorSwordPositionbyID(ITEM_ID item, int) const
{
    item_id_sword_info sword;
    getItemidSwordInfo(item, sword);
    return sword.fight_sword_position;
}

std::string CWarriorFactory::getWarriorSwordSpriteNamebyID(int swordNumber, int action) const
{
    return isFighterAction(action) ? numberedFrame(swordPrefix(swordNumber, action), 1) : "";
}

engine::Ptr<engine::Sprite> CWarriorFactory::getWarriorSwordSpritebyID(int swordNumber, int action) const
{
    if (!isFighterAction(action))
        return nullptr;
    // Only the first frame of the action is looked for. If it is missing, the same action of the
    // first sword is shown.
    const bool isCached = engine::frames().has(getWarriorSwordSpriteNamebyID(swordNumber, action));
    return tw::Sprite::createWithSpriteFrameName(
        getWarriorSwordSpriteNamebyID(isCached ? swordNumber : FIRST_SWORD, action));
}

engine::Action CWarriorFactory::getWarriorSwordAnimatebyID(int swordNumber, int action) const
{
    // This has to come first, because the action is an index into SWORD_FRAMES below. Unlike the
    // sprite, the animation has no fallback to the first sword.
    if (!isFighterAction(action))
        return engine::actions::animate({});
    return animateFrames(swordPrefix(swordNumber, action), SWORD_FRAMES[action], ACTION_FRAME_DELAY);
}
