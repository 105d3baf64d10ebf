/*
 * Tells the server how a dungeon run or an infinite dungeon run ended, adding the account, the
 * current character and the entry date to the caller's figures.
 */
#include "Dialog/Fight/RunReports.h"

#include "Dialog/Fight/FightKind.h"
#include "Engine/KeyValueStore.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"

using engine::keyValues;

void sendDungeonRun(const std::vector<ITEM_ID>& items, int defeated, int gold)
{
    // The dungeon number and the entry date come from the key-value store, so they must be there
    // before the run ends.
    commands().sendCommand_ReqDungeonExploreDone(
        user().getUser_email(), warrior().getNickName(), items, 1, keyValues().getInt(CURRENT_DUNGEON_KEY),
        keyValues().getString(ENTER_DUNGEON_DATE_KEY), defeated, gold, warrior().getLevel());
}

void sendInfiniteRun(int step, ITEM_ID item, int count, int gold)
{
    commands().sendCommand_ReqInfiDungeonExploreDone(user().getUser_email(), warrior().getNickName(), item, count, step,
                                                     keyValues().getString(ENTER_DUNGEON_DATE_KEY), gold,
                                                     warrior().getLevel());
}
