#pragma once

#include "Model/Items.h"

/// The `attribute` of a sword's option.
enum SwordOption : int
{
    OPTION_ATTACK_POWER = 1,
    OPTION_CRITICAL_DAMAGE,
    OPTION_COLD_DAMAGE,
    OPTION_FIRE_DAMAGE,
    OPTION_BLEED_DAMAGE,
    OPTION_UNDEAD_DAMAGE,
    OPTION_STUN,
    OPTION_LUCKY,
    OPTION_ITEM_DROP_INCREASE,
    OPTION_EXP_INCREASE,
    OPTION_CHAOS_INCREASE,
    OPTION_GOLD_INCREASE,
    OPTION_PVP_INCREASE,
    OPTION_MONSTER_ATTACK_DECREASE,
    OPTION_HP_INCREASE,
};

/// Whether the sword has an option of that kind, or a gem that gives the same element.
bool hasElement(const user_sword_info& sword, SwordOption element);

/// What an armour adds to every blow. The beast king's costume needs his sword for that.
int armorAttackBonus(ITEM_ID armor, ITEM_ID sword);

struct AttackRange
{
    int low = 0;
    int high = 0;

    /// As the panels show it: "18 ~ 31".
    std::string text() const;
};

/// `bonus` is the wielder's own power plus his armour's. An empty record stands for bare hands.
AttackRange attackRange(const user_sword_info& sword, int bonus);
