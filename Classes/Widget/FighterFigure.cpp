/*
 * Moves a body, a sword and a shadow together as one figure. Each move goes through begin, which
 * poses all three parts, starts the sword and the shadow, and returns the body's action for the
 * caller to run under the name MOVE. That name lets the next pose stop the body's move, while the
 * other two parts are simply cleared of actions. The sword's visibility doubles as the record of
 * whether there is a sword to animate.
 */
#include "Widget/FighterFigure.h"

#include "Data/Animations.h"
#include "Data/SwordTable.h"
#include "Data/WarriorFactory.h"

namespace {

constexpr std::string_view SHADOW_STEM = "char_sha";
// Indexed by FighterAction, so the counts must stay in the order of that enum.
constexpr int SHADOW_FRAMES[ACTION_COUNT] = {5, 5, 4, 5};
constexpr engine::Vec2 SHADOW_OFFSET{0, -15};
constexpr const char* MOVE = "move";

engine::Vec2 placeInFight(FighterFigure::Role role)
{
    return {role == FighterFigure::Role::Opponent ? OPPONENT_X : WARRIOR_X, WARRIOR_Y};
}

} // namespace

FighterFigure::FighterFigure(Role role, WARRIOR_ID look, ITEM_ID sword)
    : m_role(role), m_look(look), m_sword(addChild(engine::make<Sprite>())),
      m_shadow(addChild(engine::make<Sprite>(), -1))
{
    // Both sheets must be loaded before setSword below, which sets frames by name.
    engine::frames().addSheet(CHARACTER_SHEET);
    engine::frames().addSheet(WEAPON_SHEET);
    for (Sprite* part : {static_cast<Sprite*>(this), m_sword, m_shadow})
        part->setFlippedX(role == Role::Opponent);
    m_shadow->setVisible(role != Role::Display);
    setPosition(placeInFight(role));
    setSword(sword);
}

void FighterFigure::setLook(WARRIOR_ID look)
{
    // Stored first, since showStill reads it through pose.
    m_look = look;
    showStill();
}

void FighterFigure::setSword(ITEM_ID sword)
{
    item_id_sword_info drawing;
    // An id without a drawing hides the sword, and pose and begin then leave it alone.
    m_sword->setVisible(warriorFactory().getItemidSwordInfo(sword, drawing));
    m_swordNumber = drawing.sword_number;
    showStill();

    const engine::Vec2 onScreen = m_role == Role::Opponent ? drawing.fight_sword_position : drawing.sword_position;
    // The table gives places on the fight screen. Taking away the figure's own place there leaves
    // an offset from the body's centre, so the sword stays in the hand wherever the figure is put.
    m_sword->setPosition(center() + onScreen - placeInFight(m_role));
    m_shadow->setPosition(center() + SHADOW_OFFSET);
}

void FighterFigure::swing(FighterAction attack, bool critical, engine::Callback<> onLanded)
{
    // A change of z puts a node last among its equals.
    setZ(z() + 1);
    setZ(z() - 1);
    // The shadow follows the critical flag rather than the attack on purpose.
    runAction(begin(attack, critical ? ACTION_ATTACK2 : ACTION_ATTACK1, std::move(onLanded)), MOVE);
}

void FighterFigure::fall(engine::Callback<> onFallen)
{
    runAction(begin(ACTION_DEAD, ACTION_DEAD, std::move(onFallen)), MOVE);
}

void FighterFigure::stand(engine::Callback<> onEachCycle)
{
    runAction(engine::actions::repeatForever(begin(ACTION_STAND, ACTION_STAND, std::move(onEachCycle))), MOVE);
}

void FighterFigure::showStill()
{
    // The still is the opening frame of the first attack, over the shadow of a standing figure.
    pose(ACTION_ATTACK1, ACTION_STAND);
}

engine::Action FighterFigure::begin(FighterAction action, FighterAction shadowAction, engine::Callback<> onDone)
{
    // Has to come before the new actions start, as it stops those of the sword and the shadow.
    pose(action, shadowAction);
    if (m_sword->isVisible())
        m_sword->runAction(warriorFactory().getWarriorSwordAnimatebyID(m_swordNumber, action));
    m_shadow->runAction(
        animateFrames(actionPrefix(SHADOW_STEM, shadowAction), SHADOW_FRAMES[shadowAction], ACTION_FRAME_DELAY));
    return engine::actions::sequence({warriorFactory().getWarriorActionAnimatebyID(m_look, action),
                                      engine::actions::call([onDone = std::move(onDone)] { onDone(); })});
}

void FighterFigure::pose(FighterAction action, FighterAction shadowAction)
{
    // Only the named move is stopped on the body, so other actions running on it carry on.
    stopAction(MOVE);
    m_sword->stopAllActions();
    m_shadow->stopAllActions();

    setFrame(warriorFactory().getWarriorActionSpriteNamebyID(m_look, action));
    if (m_sword->isVisible())
        m_sword->setFrame(warriorFactory().getWarriorSwordSpriteNamebyID(m_swordNumber, action));
    m_shadow->setFrame(numberedFrame(actionPrefix(SHADOW_STEM, shadowAction), 1));
}
