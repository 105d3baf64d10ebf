/*
 * Answers the requests about a character's letters: whether any are unread, one page of a tab, and
 * the confirmation of a single letter. A letter is stored without its text; the topic picks a row
 * of WORDINGS, which supplies tab, title and content in the account's language when the reply is
 * written. The functions share no state but the character's own letters, and only the confirmation
 * changes those. It finds the letter by the uid that the list sent out.
 */
#include "Network/Base64.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "StandIn/Server/Requests/Fields.h"
#include "StandIn/Server/Requests/Routes.h"
#include "StandIn/Server/Rules/Inventory.h"
#include "StandIn/Server/Rules/Refusal.h"

using namespace tarnwick;

namespace standin {
namespace {

// The tab is both the type that a list request filters by and the type written into each letter
// entry.
constexpr int FIGHT_TAB = 1;
constexpr int NOTICE_TAB = 2;

constexpr Text VILLAGE{"벨모란트", "Velmorant"};

struct Wording
{
    int tab;
    Text title;
    Text content; ///< "{}" is the sender.
};

/// Indexed by LetterTopic.
constexpr Wording WORDINGS[] = {
    {NOTICE_TAB,
     {"마을에 오신 것을 환영합니다", "Welcome to the village"},
     {"새로운 대장장이를 환영합니다! 첫 모험에 보탬이 되도록 작은 선물을 보냅니다. 부디 무사히 돌아오세요.",
      "The village welcomes its new blacksmith! Here is a little something for your first adventure. Come back safe."}},
    {FIGHT_TAB,
     {"도전자를 물리쳤습니다", "You beat a challenger"},
     {"{} 님의 도전을 물리쳤습니다.", "{} challenged you and lost."}},
    {FIGHT_TAB,
     {"도전자에게 패했습니다", "A challenger beat you"},
     {"{} 님의 도전에 패했습니다.", "{} challenged you and won."}},
};

// The topic's number is the row, so the rows must stand in the order of the LetterTopic values.
// The fight topics are seen from the reader's side: a challenger who won produces the row that
// says the reader lost.
const Wording& wordingOf(const Letter& letter)
{
    return WORDINGS[static_cast<int>(letter.topic)];
}

void writeChallenger(ResColosseumLetter::Letters& entry, const Letter& letter)
{
    const Item& sword = letter.senderSword;
    // The sword test comes first because a challenger without a sword leaves an empty Item in the
    // letter; the effects are then not looked up and all six marks are 0.
    const auto mark = [&](OptionKind kind) { return isSword(sword.id) && hasEffect(sword, kind) ? 1 : 0; };
    entry.set_nickname(wire::toBase64(letter.sender));
    entry.set_level(letter.senderLevel);
    entry.set_wear_armour(letter.senderArmour);
    entry.set_wear_sword_item_id(sword.id);
    entry.set_attribute_01_cri(mark(OptionKind::Critical));
    entry.set_attribute_02_ice(mark(OptionKind::Cold));
    entry.set_attribute_03_fire(mark(OptionKind::Fire));
    entry.set_attribute_04_blood(mark(OptionKind::Poison));
    entry.set_attribute_05_undead(mark(OptionKind::Holy));
    entry.set_attribute_06_sturn(mark(OptionKind::Stun));
}

void writeLetter(ResColosseumLetter::Letters& entry, const Letter& letter, const Character& reader, Language language)
{
    const Wording& wording = wordingOf(letter);
    entry.set_uid(letter.uid);
    entry.set_type(wording.tab);
    entry.set_receiver_confirm(letter.read ? 1 : 0);
    entry.set_reward_receiver_confirm(letter.taken ? 1 : 0);
    entry.set_receiver_nickname(wire::toBase64(reader.name));
    // Notices come from no character, so the village stands in as the sender.
    entry.set_send_nickname(wire::toBase64(wording.tab == NOTICE_TAB ? VILLAGE.in(language) : letter.sender));
    entry.set_send_time(formatTime(letter.sentAt));
    entry.set_title(wire::toBase64(wording.title.in(language)));
    entry.set_content(wire::toBase64(wording.content.in(language, letter.sender)));
    writeItemCounts(*entry.mutable_reward(), letter.rewards);
    writeChallenger(entry, letter);
}

void tellOfNewLetters(Call& call, const ReqColosseumLetterNew& request, ResColosseumLetterNew& reply)
{
    // all_of is true for an empty list, so a character without letters gets 0.
    reply.set_new_letter(std::ranges::all_of(call.character(request.nickname()).letters, &Letter::read) ? 0 : 1);
}

void listLetters(Call& call, const ReqColosseumLetter& request, ResColosseumLetter& reply)
{
    const Character& reader = call.character(request.nickname());
    // This is a copy, because the next line erases the letters of the other tab and the character
    // must keep them. Filtering before paging makes the pages count only letters of the wanted
    // tab.
    std::vector<Letter> letters = reader.letters;
    std::erase_if(letters, [&](const Letter& letter) { return wordingOf(letter).tab != request.type(); });
    for (const Letter& letter : pageOf(request, letters))
        writeLetter(*reply.add_letter(), letter, reader, call.account().language);
}

void confirmLetter(Call& call, const ReqColosseumLetterConfirm& request, ResColosseumLetterConfirm&)
{
    Character& reader = call.character(request.nickname());
    const auto letter = std::ranges::find(reader.letters, request.uid(), &Letter::uid);
    refuseUnless(letter != reader.letters.end(), "no such letter");
    letter->read = true;
    // Reading and taking are separate: a request without reward_confirm 1 only marks the letter as
    // read, and the reward can still be taken later. Once taken is set, a repeated request gives
    // nothing more.
    if (request.reward_confirm() == 1 && !letter->taken) {
        letter->taken = true;
        give(reader, letter->rewards, call.dice);
    }
}

} // namespace

Routes letterRoutes()
{
    return {tellOfNewLetters, listLetters, confirmLetter};
}

} // namespace standin
