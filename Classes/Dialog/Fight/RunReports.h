#pragma once

#include "Data/ItemId.h"

#include <vector>

// The requests that end a run of the current character. The caller awaits the reply.

/// Each entry of `items` counts once.
void sendDungeonRun(const std::vector<ITEM_ID>& items, int defeated, int gold);

/// ITEM_NONE for no item.
void sendInfiniteRun(int step, ITEM_ID item, int count, int gold);
