#pragma once

#include "Data/ItemId.h"

class CWarrior;

/// Which entry of the bag the workshop takes for one material of a product: the last of its kind, or 0 if there is
/// none. For the hero's sword it takes the least enchanted of the sleeping swords.
int uidToUseUp(const CWarrior& character, ITEM_ID product, ITEM_ID material);
