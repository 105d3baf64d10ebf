/*
 * Joins each row of MONSTER_TABLE with its two texts and four animation keys, and keeps the
 * results in a map from which lookups copy. The first getInstance call does all of this, so the
 * localization database has to be ready by then.
 */
#include "Data/MonsterFactory.h"

#include "Data/Lookup.h"
#include "Data/MonsterLookTable.h"
#include "Manager/DBManager.h"

namespace {

monster recordOf(const MonsterRow& row)
{
    const std::string name = localizationDB().getLocalizationMonsterString(std::string(row.textKey), false);
    const std::string description = localizationDB().getLocalizationMonsterString(std::string(row.textKey), true);
    // Look 3 gives the keys 12, 13, 14 and 15, in the order of the fields of action.
    const auto key = [&](FighterAction which) { return monsterActionKey(row.look, which); };
    return {.id = row.id,
            .adventure_picture = std::string(row.adventurePicture),
            .battle_picture = std::string(row.battlePicture),
            .actions = {key(ACTION_ATTACK1), key(ACTION_ATTACK2), key(ACTION_DEAD), key(ACTION_STAND)},
            .names = {name, name},
            .descriptions = {description, description},
            .position = {row.x, row.y}};
}

} // namespace

CMonsterFactory* CMonsterFactory::getInstance()
{
    if (!_instance) {
        _instance = new CMonsterFactory;
        _instance->init();
    }
    return _instance;
}

void CMonsterFactory::inintMonsterInfoMap()
{
    for (const MonsterRow& row : MONSTER_TABLE)
        m_MonsterInfoMap.emplace(row.id, recordOf(row));
}

bool CMonsterFactory::getMonster(MONSTER_ID id, monster& record) const
{
    return copyRecord(m_MonsterInfoMap, id, record);
}
