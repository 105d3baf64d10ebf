/*
 * Feeds the client replies that are well formed but odd, and checks that its screens survive them.
 * The first two suites spoil the payload inside the envelope, by emptying it or by filling in
 * unknown ids, then touch the screens at random and look at what resources were missed. The third
 * removes the payload altogether, expects the warning about the network, and presses Retry once
 * the server behaves again. The spoiling goes through protobuf reflection, so one pair of
 * functions serves all the kinds of reply.
 */
#include "Dialog/Common/DialogNetErrorWarning.h"
#include "Dialog/Fight/EncounterPopup.h"
#include "Dialog/Player/DialogMyInfo.h"
#include "Dialog/Player/DialogQuest.h"
#include "Dialog/Player/QuestTable.h"
#include "Engine/Missing.h"
#include "Manager/PlatformManager.h"
#include "Network/NetworkManager.h"
#include "Network/proto/BaseCommand.pb.h"
#include "Platform/LoadingIndicator.h"
#include "Scene/SelectCharacterScene.h"
#include "Tests/Support/ErrandJourney.h"

namespace {

using E = support::ErrandJourney;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// No catalogue has an entry under this id, so every lookup with it comes back without a result.
constexpr int UNKNOWN_ID = 9999;
constexpr int TOUCHES_ON_A_SCREEN = 15;

// ListFields reports only fields that are present, and repeated ones only if they have an element.
// The result is a separate list, so callers may clear or change the fields while they walk through
// it.
std::vector<const FieldDescriptor*> fieldsSetIn(const Message& message)
{
    std::vector<const FieldDescriptor*> fields;
    message.GetReflection()->ListFields(message, &fields);
    return fields;
}

/// Leaves a success with nothing in it.
void makeEmpty(Message& reply)
{
    for (const FieldDescriptor* field : fieldsSetIn(reply)) {
        // Enum fields stay as the server set them, which is what keeps the reply a success.
        if (!field->enum_type())
            reply.GetReflection()->ClearField(&reply, field);
    }
}

/// Every number that names an item, a monster, a quest or a kind of one, at any depth.
void makeUnknown(Message& reply)
{
    const auto* reflection = reply.GetReflection();
    for (const FieldDescriptor* field : fieldsSetIn(reply)) {
        const std::string& name = field->name();
        // Goes by the ending of the name: quest_type and reward_item_id match, but box_uid does
        // not, since it ends in "uid" without the underscore before "id". The uids of single
        // belongings therefore survive.
        const bool isId =
            name.ends_with("_id") || name.ends_with("_type") || name.starts_with("wear_") || name == "attribute";
        // Lists of messages are entered element by element. A single nested message is not
        // entered, and a list of plain numbers stays as it is.
        if (field->message_type() && field->is_repeated()) {
            for (int index = 0; index < reflection->FieldSize(reply, field); ++index)
                makeUnknown(*reflection->MutableRepeatedMessage(&reply, field, index));
        } else if (isId && !field->is_repeated() && field->type() == FieldDescriptor::TYPE_INT32) {
            // The conditions before this are needed: SetInt32 aborts the program if the field is
            // repeated or has another type.
            reflection->SetInt32(&reply, field, UNKNOWN_ID);
        }
    }
}

// A group of replies that are spoiled together, with the screens to visit afterwards.
struct Family
{
    const char* name;
    std::vector<const char*> requests;
    std::vector<E::Errand> screens; ///< That show what the replies hold.
    // How many replies to each request are spoiled before the server answers properly again.
    int times = support::TestServer::ALWAYS;
};

struct Oddity
{
    const char* name;
    void (*spoil)(Message&);
};

// The payload travels as an extension of the envelope, so only extensions are handed to spoil, and
// the envelope's own fields stay intact. The function pointer is captured by value, so the result
// can be kept by the server after this call has returned.
std::function<void(tarnwick::Command&)> spoilingThePayload(void (*spoil)(Message&))
{
    return [spoil](tarnwick::Command& envelope) {
        for (const FieldDescriptor* field : fieldsSetIn(envelope)) {
            if (field->is_extension())
                spoil(*envelope.GetReflection()->MutableMessage(&envelope, field));
        }
    };
}

class OddReplies : public E, public testing::WithParamInterface<std::tuple<Family, Oddity>>
{};

// Runs once for each pair of family and oddity.
TEST_P(OddReplies, CrashNoScreen)
{
    const auto& [family, oddity] = GetParam();
    const auto spoilPayload = spoilingThePayload(oddity.spoil);
    addRichHero();
    // A cleared quest waits for its reward, which gives the reward request something to answer.
    server.editCharacter(HERO, [](auto& hero) { hero.quests.push_back({2, standin::QuestStage::Cleared}); });
    // Set up before the game starts, so the replies that come in while it loads are spoiled as
    // well.
    for (const char* request : family.requests)
        server.alterEnvelope(request, spoilPayload, family.times);

    startPlaying();
    for (const Errand open : family.screens) {
        // The random touches may have led anywhere, so each errand first goes back to a known
        // place.
        findTheWayHome();
        (this->*open)();
        for (int touch = 0; touch < TOUCHES_ON_A_SCREEN; ++touch)
            touchAtRandom();
        // Draws once more, so that whatever the touches have opened is drawn too.
        engine::director().draw();
    }
    // Then the list of missed resources is taken. It may be empty, but an entry in it has to be a
    // frame without a name: any named picture, or another kind of resource, fails the test.
    findTheWayHome();
    // What no catalogue knows has no picture.
    EXPECT_THAT(engine::takeMissing(), testing::Each("frame "));
}

// The requests of a family are spoiled together, and its screens are opened in the order given.
// The last family has no screens, since its replies already matter on the way into the village.
const Family FAMILIES[] = {
    {"Character",
     {"ReqGetCharacterInfoNickname", "ReqExpIncrease"},
     {&E::openMyInfo, &E::openStorage, &E::enterTheDungeon, &E::enterTheColosseum}},
    {"Opponent", {"ReqQuickMatch", "ReqColosseumUserList"}, {&E::challengeAPlayer}},
    {"Items",
     {"ReqMyInventoryItemList", "ReqMyWareHouseItemList"},
     {&E::openMyInfo, &E::openEnchanting, &E::openWorkshop, &E::openStore, &E::openStorage, &E::meetAMonster}},
    {"Swords", {"ReqCharacterEquipmentsInfo"}, {&E::openMyInfo, &E::openEnchanting, &E::openSockets, &E::meetAMonster}},
    {"Monster",
     {"ReqGetMonsterFromDungeonEnter", "ReqGetMonsterFromEnterInfinite"},
     {&E::meetAMonster, &E::enterTheInfiniteDungeon}},
    {"Loot",
     {"ReqGetMonsterDropItemList", "ReqGetInfiniteReward", "ReqRandomBoxOpen"},
     {&E::meetAMonster, &E::enterTheInfiniteDungeon, &E::openABox}},
    {"Quests", {"ReqMyQuest"}, {&E::openQuests, &E::meetAMonster}},
    // Not for ever: the village offers a reward until the server takes the claim.
    {"Rewards", {"ReqNotRewardClearQuest"}, {}, 2},
};

constexpr Oddity ODDITIES[] = {{"Empty", makeEmpty}, {"Unknown", makeUnknown}};

// Eight families with two oddities make sixteen tests, named after both parts, such as
// CharacterEmpty. The names must differ from each other and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, OddReplies, testing::Combine(testing::ValuesIn(FAMILIES), testing::ValuesIn(ODDITIES)),
                         [](const auto& info) {
                             return std::string(std::get<Family>(info.param).name) + std::get<Oddity>(info.param).name;
                         });

class OddCharacterLists : public E, public testing::WithParamInterface<Oddity>
{};

// Apart from the families, since without a character in the list nobody gets back into the village.
TEST_P(OddCharacterLists, LeaveTheSelectionWhole)
{
    addRichHero();
    startPlaying();
    // Spoiled only after the game has started, because the hero has to be picked from a proper
    // list first.
    server.alterEnvelope("ReqGetCharacterList", spoilingThePayload(GetParam().spoil));
    press("vil_sta_bt_back00.png");
    waitFor<SelectCharacterScene>();
    settle();
    // An odd list must not leave the player behind a loading sign that never goes away.
    EXPECT_FALSE(platformManager().isLoading());
    for (int touch = 0; touch < TOUCHES_ON_A_SCREEN; ++touch)
        touchAtRandom();
    engine::director().draw();
    EXPECT_THAT(engine::takeMissing(), testing::Each("frame "));
}

INSTANTIATE_TEST_SUITE_P(, OddCharacterLists, testing::ValuesIn(ODDITIES),
                         [](const auto& info) { return std::string(info.param.name); });

// Declared ahead because the two need each other: the fixture takes it as its parameter, and it
// holds a pointer to a member function of the fixture.
struct CutReply;

class RepliesCutToTheEnvelope : public E, public testing::WithParamInterface<CutReply>
{
public:
    // Each waits on the screen that its errand leads to, for what the reply holds.

    void seeTheQuests()
    {
        // The position of the table for completed quests among the tables of the dialog.
        constexpr int COMPLETED = 2;
        waitFor<CDialogQuest>();
        EXPECT_EQ(findAll<QuestTableCell>(findAll<QuestTable>().at(COMPLETED)).size(), 1u);
    }

    void meetTheMonster() { waitFor<EncounterPopup>(); }

    // Compares with the server's bag as it is now, after the errand has changed it.
    void seeTheBag()
    {
        waitFor<CDialogMyInfo>();
        support::expectBagOf(*this, server.character(HERO));
    }
};

// One request to cut, the errand that sends it, and the check that the errand arrived after all.
struct CutReply
{
    const char* name;
    const char* request;
    E::Errand errand;
    void (RepliesCutToTheEnvelope::*expectArrival)();
};

TEST_P(RepliesCutToTheEnvelope, AskThePlayerToRetryAndThenArrive)
{
    addRichHero();
    startPlaying();
    // Only the reply that is cut would bring it.
    server.editCharacter(HERO, [](auto& hero) { hero.quests.push_back({2, standin::QuestStage::Cleared}); });
    // Clears the extensions only. The envelope still arrives as the answer to its request, but
    // carries no payload.
    server.alterEnvelope(
        GetParam().request,
        [](tarnwick::Command& envelope) {
            for (const FieldDescriptor* field : fieldsSetIn(envelope)) {
                if (field->is_extension())
                    envelope.GetReflection()->ClearField(&envelope, field);
            }
        },
        support::TestServer::ALWAYS);

    (this->*GetParam().errand)();
    waitFor<CDialogNetErrorWarning>(120);
    // The loading sign has to be gone by the time the player is asked to act.
    EXPECT_FALSE(LoadingIndicator::isShowing());
    // Must come before Retry. The cutting was set up for good, so the repeated request would be
    // cut as well.
    server.behave();
    press("bt_ret00.png");
    waitUntil([] { return !network().hasOpenRequests(); }, "the request to be answered");
    // The handlers of the reply may send more.
    settle();
    (this->*GetParam().expectArrival)();
    EXPECT_FALSE(platformManager().isLoading());
}

constexpr CutReply CUT_REPLIES[] = {
    {"Quests", "ReqMyQuest", &E::openQuests, &RepliesCutToTheEnvelope::seeTheQuests},
    {"Monster", "ReqGetMonsterFromDungeonEnter", &E::enterTheDungeon, &RepliesCutToTheEnvelope::meetTheMonster},
    {"Bag", "ReqMyInventoryItemList", &E::drinkAPotion, &RepliesCutToTheEnvelope::seeTheBag},
};

INSTANTIATE_TEST_SUITE_P(, RepliesCutToTheEnvelope, testing::ValuesIn(CUT_REPLIES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
