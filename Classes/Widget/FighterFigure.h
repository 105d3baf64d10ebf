#pragma once

#include "Data/WarriorLookTable.h"
#include "Engine/Actions.h"
#include "Engine/Sprite.h"

/// A warrior with his sword and shadow. The sprite itself is the body: place it by the body's centre, and hang
/// flourishes on it. It shows a still until it is told to move; a new move cuts the one before short, whose callback
/// is then never called.
class FighterFigure : public engine::Sprite
{
public:
    enum class Role
    {
        Player,   ///< Faces right.
        Opponent, ///< Faces left.
        Display,  ///< Faces right and casts no shadow: for panels.
    };

    /// `sword` is an item id; with ITEM_NONE the hand is empty. In a fight the figure starts at its side's place.
    FighterFigure(Role role, WARRIOR_ID look, ITEM_ID sword);

    // Both go back to the still.
    void setLook(WARRIOR_ID look);
    void setSword(ITEM_ID sword);

    /// `attack` is ACTION_ATTACK1 or ACTION_ATTACK2. The figure comes in front of its siblings of equal z.
    void swing(FighterAction attack, bool critical, engine::Callback<> onLanded);
    void fall(engine::Callback<> onFallen);
    /// Goes on until the next move or `stopAllActions`.
    void stand(engine::Callback<> onEachCycle = {});

private:
    void showStill();
    /// Sets sword and shadow going and returns the body's part, followed by the callback.
    engine::Action begin(FighterAction action, FighterAction shadowAction, engine::Callback<> onDone);
    void pose(FighterAction action, FighterAction shadowAction);

    Role m_role;
    WARRIOR_ID m_look;
    int m_swordNumber = 0;
    engine::Sprite* m_sword;
    engine::Sprite* m_shadow;
};
