#pragma once

#include "Engine/Node.h"

class CMonster;

/// The gold and the drops of a beaten monster, as slots side by side at height `y`.
void addLootSlots(engine::Node* sheet, const CMonster& beaten, float y);
