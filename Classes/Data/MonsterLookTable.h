/*
 * Describes the animations of each monster look and numbers them. A look is a place in the table,
 * and monsterActionKey packs it with an action into one key, while prefix gives the start of the
 * matching frame names. Moving a row therefore changes both its keys and the monsters that point
 * at it.
 */
#pragma once

#include "Data/FighterAction.h"

#include <string>
#include <string_view>

struct MonsterLookRow
{
    // The part of the frame names before the action word, without the underscore that follows.
    std::string_view stem;
    // Indexed by FighterAction. At 0.1 seconds a frame, an attack of 5 frames lasts 0.5 seconds
    // and one of 6 lasts 0.6.
    int frames[ACTION_COUNT]; ///< Game timing: a blow lands when its animation ends.
    bool hasOneAttack = false;

    std::string prefix(int action) const
    {
        // Look 2 answers "mon_stage01_gol_att1_" for both attacks, though their keys, 8 and 9,
        // stay distinct.
        return actionPrefix(stem, hasOneAttack && action == ACTION_ATTACK2 ? ACTION_ATTACK1 : action);
    }
};

/// The animations of monsters, indexed by look. The frames lie in the sheet effect.
inline constexpr MonsterLookRow MONSTER_LOOK_TABLE[] = {
    {"mon_goli", {5, 5, 5, 4}},
    {"mon_stage01_goblin", {5, 5, 4, 4}},
    {"mon_stage01_gol", {5, 5, 4, 5}, true},
    {"mon_stage01_graybear", {6, 6, 4, 5}},
    {"mon_stage01_hobgo", {5, 5, 4, 5}},
    {"mon_stage01_liz", {5, 5, 4, 5}},
    {"mon_stage01_lizardw", {5, 5, 4, 5}},
    {"mon_stage01_ork", {5, 5, 4, 5}},
    {"mon_stage01_orkwo", {5, 5, 4, 5}},
    {"mon_stage01_redbear", {6, 6, 4, 5}},
    {"mon_stage02_goul", {5, 5, 4, 5}},
    {"mon_stage02_horn", {5, 5, 4, 5}},
    {"mon_stage02_horn2", {5, 5, 4, 5}},
    {"mon_stage02_li", {5, 5, 4, 5}},
    {"mon_stage2_mino", {5, 5, 4, 5}},
    {"mon_stage02_skele", {5, 5, 4, 5}},
    {"mon_stage02_spato", {5, 5, 4, 5}, true},
    {"mon_stage02_sucf", {5, 5, 4, 5}},
    {"mon_stage02_sucw", {5, 5, 4, 5}},
    {"mon_stage02_zom", {5, 5, 4, 5}},
    {"mon_stage03_bas", {5, 5, 4, 5}},
    {"mon_stage03_degob", {5, 5, 4, 5}},
    {"mon_stage03_deliz", {5, 5, 4, 5}},
    {"mon_stage03_dra", {5, 5, 4, 5}},
    {"mon_stage03_firegol", {5, 5, 4, 5}, true},
    {"mon_stage03_fminow", {5, 5, 4, 5}},
    {"mon_stage03_icegol", {5, 5, 4, 5}, true},
    {"mon_stage03_minow", {5, 5, 4, 5}},
    {"mon_stage03_ragod", {5, 5, 4, 5}},
    {"mon_stage03_rahor", {5, 5, 4, 5}},
    {"mon_stage03_rawar", {5, 5, 4, 5}, true},
    {"mon_stage04_snowbear", {5, 5, 4, 5}},
    {"mon_stage04_snowdrake", {5, 5, 4, 5}},
    {"mon_stage04_snowgene", {5, 5, 4, 5}},
    {"mon_stage04_snowman", {5, 5, 4, 5}},
    {"mon_stage04_snowmanup", {5, 5, 4, 5}},
    {"mon_stage04_snoworc", {5, 5, 4, 5}},
    {"mon_stage04_snowwar", {5, 5, 4, 4}},
    {"mon_stage04_yeon", {5, 5, 4, 5}},
    {"mon_stage05_firedragon", {5, 5, 4, 5}},
    {"mon_stage05_firedrake", {5, 5, 4, 5}},
    {"mon_stage05_firedrasol", {5, 5, 4, 5}},
    {"mon_stage05_firegol", {5, 5, 4, 5}, true},
    {"mon_stage05_firehe", {5, 5, 4, 5}},
    {"mon_stage05_fireskel", {5, 5, 4, 5}},
    {"mon_stage05_firetree1", {5, 5, 4, 5}},
    {"mon_stage05_firetree2", {5, 5, 4, 5}},
    {"mon_stage05_firezom", {5, 5, 4, 5}},
};

/// The number by which a monster record names one animation of a look.
constexpr int monsterActionKey(int look, int action)
{
    // Unique only while the action is 0 to 3: look 3 with action 4 would give 16, the first key of
    // look 4.
    return ACTION_COUNT * look + action;
}
