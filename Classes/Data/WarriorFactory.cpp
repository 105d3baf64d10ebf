/*
 * Creates the one factory on first use, loads its two sheets and fills its maps, then answers
 * questions about the looks of warriors. Names, sprites and animations all pass through framesOf,
 * which picks the prefix and frame count of one action from the look's record. Costumes and large
 * portraits are read straight from WARRIOR_LOOK_TABLE instead.
 */
#include "Data/WarriorFactory.h"

#include "Data/Animations.h"
#include "Data/Lookup.h"
#include "Model/User.h"
#include "Widget/Sprite.h"

namespace {

struct FrameRun
{
    std::string prefix;
    int count;
};

FrameRun framesOf(const CWarriorFactory& factory, WARRIOR_ID look, int action)
{
    // An unknown look leaves this record at its defaults, an empty prefix and 0 frames for each
    // action.
    warrior_info info;
    factory.getWarriorInfo(look, info);
    const warrior_action& actions = info.actions;
    switch (action) {
    case ACTION_ATTACK2: return {actions.att2_prefix, actions.att2_frames};
    case ACTION_DEAD: return {actions.dead_prefix, actions.dead_frames};
    case ACTION_STAND: return {actions.stn_prefix, actions.stn_frames};
    default: return {actions.att1_prefix, actions.att1_frames};
    }
}

// The values fill warrior_action by position, so their order must match the order of its members.
warrior_action actionsOf(const WarriorLookRow& row)
{
    return {actionPrefix(row.stem, ACTION_ATTACK1), row.frames[ACTION_ATTACK1],
            actionPrefix(row.stem, ACTION_ATTACK2), row.frames[ACTION_ATTACK2],
            actionPrefix(row.stem, ACTION_DEAD),    row.frames[ACTION_DEAD],
            actionPrefix(row.stem, ACTION_STAND),   row.frames[ACTION_STAND]};
}

// ITEM_NONE, returned without a current character or for an unknown uid, leads warriorLookOf to
// the plain look.
ITEM_ID ownedItemId(int uid)
{
    const CWarrior* current = user().getCurrentWarrior();
    user_items owned;
    return current && current->searchUser_items_info(uid, owned) ? owned.item_id : ITEM_NONE;
}

} // namespace

CWarriorFactory* CWarriorFactory::getInstance()
{
    if (!_instance) {
        // The pointer is set before init runs, so a call to getInstance during loading would get
        // this object, partly filled, and not start a second one.
        _instance = new CWarriorFactory;
        _instance->init();
    }
    return _instance;
}

void CWarriorFactory::init()
{
    engine::frames().addSheet(CHARACTER_SHEET);
    engine::frames().addSheet(WEAPON_SHEET);
    initWarriorInfoMap();
    initSwordInfoMap();
    initItemidSwordInfoMap();
}

void CWarriorFactory::initWarriorInfoMap()
{
    // The row's index is the look's id, so moving a row changes the meaning of ids held elsewhere.
    for (WARRIOR_ID look = 0; look < std::ssize(WARRIOR_LOOK_TABLE); ++look) {
        const WarriorLookRow& row = WARRIOR_LOOK_TABLE[look];
        m_WarriorInfoMap[look] = {look, std::string(row.loginPicture), std::string(row.battlePicture), actionsOf(row)};
    }
}

bool CWarriorFactory::getWarriorInfo(WARRIOR_ID look, warrior_info& out) const
{
    return copyRecord(m_WarriorInfoMap, look, out);
}

std::string CWarriorFactory::getWarriorActionSpriteNamebyID(WARRIOR_ID look, int action) const
{
    return numberedFrame(framesOf(*this, look, action).prefix, 1);
}

engine::Ptr<engine::Sprite> CWarriorFactory::getWarriorActionSpritebyID(WARRIOR_ID look, int action) const
{
    return tw::Sprite::createWithSpriteFrameName(getWarriorActionSpriteNamebyID(look, action));
}

engine::Action CWarriorFactory::getWarriorActionAnimatebyID(WARRIOR_ID look, int action) const
{
    const auto [prefix, count] = framesOf(*this, look, action);
    return animateFrames(prefix, count, ACTION_FRAME_DELAY);
}

WARRIOR_ID CWarriorFactory::getWarriorCostumeId(int armour, bool isItemId) const
{
    // A uid is first turned into an item id. Item 95 is then found in row 7, which gives look 7.
    return warriorLookOf(isItemId ? armour : ownedItemId(armour));
}

std::string CWarriorFactory::getWarriorLoginLargeSpriteName(WARRIOR_ID look) const
{
    // Not the record's login_sprite_name: look 7 has login_charcos03.png there but
    // login_charcos04.png here.
    return std::string(warriorLookOrPlain(look).largePortrait);
}
