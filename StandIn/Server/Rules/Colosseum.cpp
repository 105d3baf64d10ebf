/*
 * Holds the rules of the arena: the seasons, the rivals that nobody plays, the ranking, the choice
 * of an opponent and the settling of a fight. Rivals are computed from their index without any
 * dice, so they come out the same every time. Settling a fight changes the challenger's record,
 * while the defender gets a letter that carries a snapshot of the challenger and a reward to
 * collect.
 */
#include "StandIn/Server/Rules/Colosseum.h"

#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Levels.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Time FIRST_SEASON_START = 1704067200; // Monday, 1 January 2024
constexpr Time SEASON_SECONDS = 28 * 24 * 60 * 60;
constexpr std::size_t NEAREST_OPPONENTS = 3;
constexpr std::size_t KEPT_LETTERS = 40;

/// Weakest first.
constexpr const char* RIVAL_NAMES[] = {
    "Pip",    "도토리",   "Wren",     "Bram",     "새벽별",   "Odo",     "Tansy",    "무쇠팔", "Corvin",   "Hazel",
    "바람칼", "Dunstan",  "Isolde",   "달그림자", "Fenwick",  "Marrow",  "불여우",   "Ysolt",  "Garrick",  "돌주먹",
    "Sable",  "Thorne",   "은빛늑대", "Rowena",   "Kestrel",  "검은매",  "Aldous",   "Briar",  "서리꽃",   "Osric",
    "Maelis", "천둥망치", "Hadrian",  "Vesper",   "붉은노을", "Caldera", "Ironwood", "하늘검", "Morwenna", "Valdemar",
};

struct RivalGear
{
    int fromLevel;
    ITEM_ID swords[3];
    ITEM_ID armours[2];
};

// Highest level first, because makeRival takes the first row whose fromLevel is reached. The last
// row starts at 1 and the weakest rival has level 8, so a row is always found.
constexpr RivalGear RIVAL_GEAR[] = {
    {61, {115, 119, 120}, {92, 147}}, {41, {99, 101, 102}, {92, 144}}, {31, {21, 24, 26}, {91, 96}},
    {21, {20, 22, 25}, {90, 95}},     {15, {11, 14, 17}, {89, 94}},    {1, {6, 7, 8}, {89, 93}},
};

constexpr ITEM_ID RIVAL_JEWELS[] = {ITEM_FIRE_GEM_1, ITEM_COLD_GEM_1, ITEM_POISON_GEM_1, ITEM_STUN_GEM_1};

// Everything follows from the index. The first rival has level 8; the last, index 39, has 8 + 39 *
// 72 / 39 = 80, sword 115 at plus 3, armour 147, 39 wins, 5 losses, 356 honour and 10 chaos.
Character makeRival(int index)
{
    // Closer together at the low levels, where most players are.
    const int level = 8 + index * (index + 33) / 39;
    const RivalGear& gear =
        *std::ranges::find_if(RIVAL_GEAR, [&](const RivalGear& row) { return level >= row.fromLevel; });

    Character rival{.name = RIVAL_NAMES[index], .slot = index + 1, .tutorial = Tutorial::Completed};
    rival.bag = {{.id = gear.swords[index % 3], .plus = index % 4, .jewels = {RIVAL_JEWELS[index % 4]}},
                 {.id = gear.armours[index % 2]}};
    rival.wins = index + index % 3;
    rival.losses = 1 + index % 7;
    rival.honour = 5 + 9 * rival.wins;
    rival.chaos = level >= 22 ? 1 + index * 7 % 12 : 0;
    setLevel(rival, level);
    return rival;
}

// The defender is rewarded either way: a potion when he lost, or 50 gold for each level of the
// challenger when he won. The sword is copied, so the letter keeps showing the one worn at the
// time of the fight.
Letter fightLetter(const Character& challenger, bool challengerWon, Time now)
{
    const Item* sword = wornSwordOf(challenger);
    return {
        .topic = challengerWon ? LetterTopic::FightLost : LetterTopic::FightWon,
        .sentAt = now,
        .rewards = {challengerWon ? ItemCount{ITEM_POTION_SMALL} : ItemCount{ITEM_GOLD, 50 * levelOf(challenger)}},
        .sender = challenger.name,
        .senderLevel = levelOf(challenger),
        .senderArmour = wornArmourOf(challenger),
        .senderSword = sword ? *sword : Item{},
    };
}

/// The oldest fight letter makes room; notices are never dropped.
void deliver(Character& reader, const Letter& letter)
{
    auto& letters = reader.letters;
    letters.insert(letters.begin(), letter);
    if (letters.size() > KEPT_LETTERS) {
        // New letters go in at the front, so the search from the back meets the oldest first. It
        // cannot fail, because the letter just inserted is itself a fight letter.
        const auto oldest = std::find_if(letters.rbegin(), letters.rend(),
                                         [](const Letter& old) { return old.topic != LetterTopic::Welcome; });
        // A reverse iterator's base lies one element further on, hence the step before the
        // conversion.
        letters.erase(std::next(oldest).base());
    }
}

} // namespace

Season seasonAt(Time now)
{
    // Times before the first season count as its beginning. Thirty days after the start one season
    // is finished, which gives inning 3 and an end 56 days after the start.
    const Time finished = std::max<Time>(0, now - FIRST_SEASON_START) / SEASON_SECONDS;
    return {static_cast<int>(finished) + 2, FIRST_SEASON_START + (finished + 1) * SEASON_SECONDS};
}

std::vector<Character> makeRivals()
{
    std::vector<Character> rivals;
    rivals.reserve(std::size(RIVAL_NAMES));
    for (int index = 0; index < std::ssize(RIVAL_NAMES); ++index)
        rivals.push_back(makeRival(index));
    return rivals;
}

void rank(std::vector<Character>& characters, FightKind kind)
{
    std::ranges::stable_sort(characters, std::greater(),
                             kind == FightKind::Chaos ? &Character::chaos : &Character::honour);
}

Character pickOpponent(std::vector<Character> candidates, int level, Dice& dice)
{
    // Only the distance counts, above or below, and equal distances keep the order of the list.
    // The list is the function's own copy, so the caller's order is untouched.
    std::ranges::stable_sort(candidates, {}, [&](const Character& other) { return std::abs(levelOf(other) - level); });
    candidates.resize(std::min(candidates.size(), NEAREST_OPPONENTS));
    return dice.pick(Roll::Opponent, candidates);
}

int settleFight(Character& challenger, Character& defender, FightKind kind, bool challengerWon, Time now)
{
    deliver(defender, fightLetter(challenger, challengerWon, now));
    if (!challengerWon) {
        ++challenger.losses;
        return 0;
    }
    ++challenger.wins;
    if (kind == FightKind::Chaos) {
        ++challenger.chaos;
        return 1;
    }
    // A stronger defender is worth more, within 5 to 20 points. Level 10 beating level 14 earns 14
    // points; beating level 3 the difference of -7 is held at -5 and earns 5.
    const int points = 10 + std::clamp(levelOf(defender) - levelOf(challenger), -5, 10);
    challenger.honour += points;
    return points;
}

} // namespace standin
