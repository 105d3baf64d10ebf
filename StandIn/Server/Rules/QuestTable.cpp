/*
 * Holds the quests as a fixed table, with their texts, missions and payment, and hands it out as a
 * read-only view. The order of the rows does not follow the ids: 14 and 17 stand between 7 and 8,
 * so a quest must be looked up by its id and not by its position. Progress is matched to a mission
 * by its target and a payment by the item chosen. Within one quest, therefore, no two missions may
 * share a target and no two rewards an item, or the second could not be reached.
 */
#include "StandIn/Server/Rules/QuestTable.h"

namespace standin {
namespace {

using enum QuestType;

// In this pair, as in the other texts here, the Korean wording comes first and the English second.
// The givers are constants because the table repeats them: the guard alone gives quests 1, 7, 11,
// 16 and 18, all of them hunts.
constexpr Text GUARD{"성문 경비병", "The gate guard"};
// For three of the smith's quests the target is the level a sword must reach: 2 in quest 2, 4 in
// quest 17 and 5 in quest 13. Quest 3 has a gem's item id there instead. Quest 13 speaks of three
// swords but has a count of 1, so a single report of target 5 clears it.
constexpr Text SMITH{"대장장이", "The blacksmith"};
// In quest 14 the 2 is the target and not the count: one report of target 2 stands for both gems
// together. Quest 21 names the gem itself as its target.
constexpr Text MAGE{"공방의 마법사", "The workshop's mage"};
// Quest 6 has the step of the dungeon as its target and a count of 1, so one report of step 3 is
// enough and the steps below it add nothing.
constexpr Text INNKEEPER{"여관 주인", "The innkeeper"};
constexpr Text MERCHANT{"상점 주인", "The storekeeper"};
// The herald's quests 9 and 10 put the ten fights in the target and leave the count at 1. They are
// cleared by one report that ten was reached; a count of 10 would ask for ten such reports.
constexpr Text HERALD{"콜로세움 전령", "The colosseum's herald"};

// Each mission with this text counts its own monster. Quest 7 has three of them, with counts of 2,
// 1 and 1, so it takes four reports in all, in whatever order they come.
constexpr Text DEFEAT{"{} 처치", "Defeat: {}"};
// Here the count is the number of pieces and each report adds one: quest 4 needs three reports of
// item 33, quest 15 five of item 50.
constexpr Text COLLECT{"{} 수집", "Collect: {}"};
// Used by quest 5 alone. Quest 12 is of the type Craft too, but it asks for owning item 42 and so
// brings its own wording.
constexpr Text MAKE{"{} 제작", "Craft: {}"};

// The client judges the quests 3, 13, 14, 17 and 21 by their ids: do not renumber them.
// clang-format off
const Quest QUESTS[] = {
    {1, Hunt, 1, GUARD, {"성문 앞의 곰", "Bears at the Gate"},
     {"곰들이 성문 앞까지 내려와 수레를 뒤엎고 있네. 첫 번째 던전에서 몇 마리 쫓아 주겠나?",
      "Bears come right up to the gate and overturn the carts. Would you thin them out in the first dungeon?"},
     {{1, 2, DEFEAT}}, 30, 500, {{85, 3}, {77, 1}, {67, 1}, {68, 1}}},
    {2, Enchant, 1, SMITH, {"첫 망치질", "First Blows of the Hammer"},
     {"검은 두드릴수록 강해지지. 아무 검이나 +2까지 강화한 뒤 대장간을 나서면 확인해 주겠네.",
      "A sword grows stronger under the hammer. Enchant any sword to +2, and I will look it over as you leave."},
     {{2, 1, {"검을 +2까지 강화", "Enchant a sword to +2"}}}, 40, 600, {{77, 2}, {78, 1}}},
    {3, Jewels, 2, SMITH, {"불꽃을 품은 검", "A Spark in the Steel"},
     {"검의 홈은 장식이 아닐세. 상점에서 파는 루비 조각을 하나 박아 보게.",
      "Those sockets are not for show. The store sells ruby chips: set one into a sword."},
     {{ITEM_FIRE_GEM_1, 1, {"검에 {} 장착", "Set into a sword: {}"}}}, 50, 800, {{68, 1}, {69, 1}, {70, 1}}},
    {4, Gather, 1, MERCHANT, {"텅 빈 선반", "Empty Shelves"},
     {"짐수레가 끊겨 선반이 비었어요. 첫 번째 던전의 몬스터가 떨어뜨리는 재료를 모아다 주세요.",
      "No cart has come for weeks and my shelves are bare. Gather what the monsters of the first dungeon drop."},
     {{33, 3, COLLECT}}, 40, 700, {{85, 3}, {80, 1}}},
    {5, Craft, 1, MAGE, {"견습생의 과제", "An Apprentice's Task"},
     {"흔한 재료도 다섯 개가 모이면 귀해진답니다. 공방의 첫 번째 조합법을 직접 해 보세요.",
      "Five common things can become one fine thing. Try the first recipe of my workshop for yourself."},
     {{35, 1, MAKE}}, 40, 500, {{31, 1}, {32, 1}, {64, 1}}},
    {6, Climb, 3, INNKEEPER, {"끝없는 계단", "The Endless Stairs"},
     {"손님들이 무한 던전 이야기만 해요. 3단계까지 다녀와서 정말 어떤 곳인지 들려주세요.",
      "My guests talk of nothing but the infinite dungeon. Win its third step and tell me what it is really like."},
     {{3, 1, {"무한 던전 3단계 돌파", "Win step 3 of the infinite dungeon"}}}, 80, 1000, {{86, 2}, {88, 1}}},
    {7, Hunt, 6, GUARD, {"숲의 약탈자들", "Raiders of the Forest"},
     {"오크와 고블린이 손을 잡았다는군. 놈들이 마을로 오기 전에 먼저 치세.",
      "The orcs and the goblins have joined forces. Let us strike before they reach the village."},
     {{7, 2, DEFEAT}, {10, 1, DEFEAT}, {17, 1, DEFEAT}}, 250, 2500, {{10, 1}, {81, 1}}},
    {14, Jewels, 6, MAGE, {"두 가지 빛깔", "Two Colours"},
     {"서로 다른 보석이 한 검에서 만나면 어떻게 될까요? 두 종류를 함께 박아서 보여 주세요.",
      "What happens when unlike gems share one blade? Set two different kinds into a sword and let us see."},
     {{2, 1, {"한 검에 서로 다른 보석 두 개 장착", "Set two different gems into one sword"}}},
     150, 1500, {{71, 2}, {84, 1}}},
    {17, Collection, 8, SMITH, {"돌의 힘", "The Strength of Stone"},
     {"+3을 넘기면 검이 부러질 수도 있네. 강화석이 드는 검을 +4까지 올릴 배짱이 있나?",
      "Past +3 a blade may break. Have you the nerve to take a sword that needs stones up to +4?"},
     {{4, 1, {"강화석이 드는 검을 +4까지 강화", "Enchant a sword to +4 with stones"}}},
     250, 2000, {{151, 1}, {78, 3}}},
    {8, WinAndLoss, 10, HERALD, {"승리와 패배", "Victory and Defeat"},
     {"이겨 본 자만큼 져 본 자도 배우는 법. 콜로세움에서 둘 다 겪어 보시오.",
      "A defeat teaches as much as a victory. Come to the colosseum and taste both."},
     {{1, 1, {"콜로세움에서 1승과 1패 기록", "Win once and lose once in the colosseum"}}},
     300, 3000, {{86, 3}, {88, 1}}},
    {9, Wins, 10, HERALD, {"관중의 환호", "The Crowd's Favourite"},
     {"관중은 이기는 자의 이름만 기억하오. 열 번 이기면 그대의 이름을 외칠 것이오.",
      "The crowd remembers only winners. Win ten fights and they will chant your name."},
     {{10, 1, {"콜로세움에서 10승 달성", "Win 10 fights in the colosseum"}}}, 800, 8000, {{15, 1}, {79, 1}}},
    {11, Hunt, 12, GUARD, {"잠들지 못한 자들", "The Restless Dead"},
     {"두 번째 던전에서 죽은 자들이 걸어 나오고 있네. 신성한 보석이 있다면 도움이 될 걸세.",
      "The dead are walking out of the second dungeon. A holy gem will serve you well there."},
     {{27, 3, DEFEAT}, {30, 2, DEFEAT}}, 600, 5000, {{13, 1}, {76, 1}}},
    {12, Craft, 12, MAGE, {"무덤에서 온 재료", "Something from the Tombs"},
     {"두 번째 던전에만 있는 재료가 필요해요. 구하거든 캐릭터 정보 창에서 가방을 한번 확인해 주세요.",
      "I need a material found only in the second dungeon. Once you have it, check your bag in the character window."},
     {{42, 1, {"{} 소지", "Own: {}"}}}, 400, 3000, {{41, 1}, {65, 1}}},
    {21, Jewels, 15, MAGE, {"더 맑은 보석", "A Clearer Gem"},
     {"같은 보석 조각 다섯 개를 합치면 더 맑은 보석이 돼요. 그런 보석을 검에 박아 보세요.",
      "Five chips of a kind fuse into a clear gem. Set one into a sword."},
     {{ITEM_FIRE_GEM_2, 1, {"보석 조각을 합쳐 만든 보석을 검에 장착", "Set a gem made of five chips into a sword"}}},
     700, 5000, {{142, 1}, {143, 1}}},
    {13, Collection, 20, SMITH, {"명검 세 자루", "Three Fine Blades"},
     {"한 자루는 운이지만 세 자루는 실력이지. +5 이상인 검 세 자루를 가져와 보게.",
      "One fine blade is luck; three are skill. Bring me three swords of +5 or more."},
     {{5, 1, {"+5 이상인 검 세 자루 소지", "Own three swords of +5 or more"}}}, 1500, 12000, {{151, 3}, {79, 3}}},
    {10, Streak, 22, HERALD, {"무패의 전사", "Undefeated"},
     {"한 번도 지지 않고 열 번을 이긴 자는 손에 꼽소. 그대가 다음이 되겠소?",
      "Few have won ten fights in a row. Will you be the next?"},
     {{10, 1, {"콜로세움에서 10연승 달성", "Win 10 colosseum fights in a row"}}}, 2500, 20000, {{30, 1}, {145, 1}}},
    {15, Gather, 25, MERCHANT, {"먼 곳의 물건", "Goods from Afar"},
     {"세 번째 던전의 재료라면 값을 후하게 쳐 드릴게요. 아무나 갈 수 있는 곳이 아니니까요.",
      "I pay well for materials from the third dungeon. Not everyone comes back from there."},
     {{50, 5, COLLECT}}, 2500, 15000, {{29, 1}, {82, 1}}},
    {16, Hunt, 45, GUARD, {"눈보라 속에서", "Into the Blizzard"},
     {"북쪽 순찰대가 눈에 갇혔네. 네 번째 던전의 길을 열어 주게. 불의 검을 챙기고.",
      "Our northern patrol is snowed in. Clear a way through the fourth dungeon, and take a blade of fire."},
     {{83, 3, DEFEAT}, {86, 3, DEFEAT}}, 6000, 30000, {{101, 1}, {102, 1}, {114, 1}}},
    {18, Hunt, 80, GUARD, {"불의 군주", "The Lord of Fire"},
     {"이 모든 소란은 다섯 번째 던전 깊은 곳의 용에게서 시작됐네. 끝을 내 주게.",
      "All this trouble began with the dragon in the depths of the fifth dungeon. Put an end to it."},
     {{125, 1, DEFEAT}}, 15000, 100000, {{118, 1}, {135, 1}, {147, 1}}},
};
// clang-format on

} // namespace

// The rows hold vectors, so the table is filled when the program starts, and initialisers of
// globals in other files must not call this. Afterwards it stays unchanged in place, which is why
// questNumbered can return a reference into it.
std::span<const Quest> allQuests()
{
    return QUESTS;
}

} // namespace standin
