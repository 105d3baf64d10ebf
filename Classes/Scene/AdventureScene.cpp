/*
 * Runs the walk as a loop of callbacks. ExploreStage() animates the road, ExploreDone() draws what
 * the stretch ends at, and the dialog at the end of a branch leads back to ExploreStage() through
 * its callback. Experience and treasure play their alert first and then ask the server; a monster
 * is requested first, and its alert follows the reply. m_monster and m_monsterInfo carry the
 * encounter from the reply through the meeting dialog to the fight.
 */
#include "Scene/AdventureScene.h"

#include "Data/Animations.h"
#include "Data/Places.h"
#include "Data/Sheets.h"
#include "Data/WarriorFactory.h"
#include "Dialog/Common/Transparent.h"
#include "Dialog/Fight/DialogMeetMonster.h"
#include "Dialog/Fight/FightScreen.h"
#include "Engine/KeyValueStore.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/QuestManager.h"
#include "Manager/SceneManager.h"
#include "Model/Chance.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/DataCommand.pb.h"
#include "Network/proto/MonsterCommand.pb.h"
#include "Scene/Tutorial.h"

using namespace engine;

namespace {

// What a stretch of the walk ends at. The rest are treasure boxes.
constexpr int MONSTER_PERCENT = 70;
// Added to MONSTER_PERCENT when the roll is compared: a roll of 69 is a monster, 70 to 94 is
// experience, and 95 or more is a box.
constexpr int EXPERIENCE_PERCENT = 25;

constexpr MONSTER_ID TUTORIAL_MONSTER = 13;
constexpr int MISSING_MONSTER_LIMIT = 3;

constexpr int SHOWN_Z = 10;
constexpr int HIDDEN_Z = -10;

/// An alert's frames count from 0.
Animation alertAnimation(std::string_view prefix)
{
    // The numbered run is made without frame 0, so that frame is put in front. If no loaded sheet
    // has it, the animation simply plays without it.
    Animation animation = numberedAnimation(prefix, 7, 0.125);
    if (const auto first = frames().find(numberedFrame(prefix, 0)))
        animation.frames.insert(animation.frames.begin(), *first);
    return animation;
}

} // namespace

bool AdventureScene::init()
{
    // The pictures follow this stored field, while the requests follow m_stage. BattleFieldScene
    // stores the same index that it passes to the scene, which keeps the two in step.
    const int dungeon = keyValues().getInt(LAST_FIELD_KEY, FIELD_DUNGEON_1);
    textures().removeUnused();
    for (const char* sheet : {ADVENTURE_SHEET, CHARACTER_SHEET, GREMLIN_SHEET})
        frames().addSheet(sheet);
    loadMonsterSheets(dungeon);
    prepareFightSheets();
    CMonsterFactory::getInstance();
    CWarriorFactory::getInstance();
    // The alerts look their frames up by name, so the sheets have to be added before this.
    initAnimate();

    // One prefix names both the frames of the walk and, with 01.jpg, the still picture that the
    // background starts with.
    const std::string road = numberedFrame("images/bg/bg_animation/adv_ani_chap", dungeon, "_");
    m_backgroundAnimate = animateFiles(road, 10, 0.1);
    m_background = addSprite(this, road + "01.jpg", SCREEN_CENTER);
    sounds().playBG(AudioManager::BATTLE_MUSIC);
    return true;
}

void AdventureScene::initAnimate()
{
    m_appearAlert = {alertAnimation("adv_ale_appear_")};
    m_treasureAlert = {alertAnimation("adv_ale_trea")};
    m_expAlert = {alertAnimation("adv_ale_exp")};
    // The one alert that dims the screen, so playAlert() puts its sprite inside a dimming layer.
    m_box = {.animation = numberedAnimation("vil_ani_box", 10, 0.1, ".jpg"), .dimsScreen = true};
}

// The first stretch starts here and not in init(), so the walk does not run during the transition.
void AdventureScene::onEnterTransitionDidFinish()
{
    CSceneBase::onEnterTransitionDidFinish();
    ExploreStage(m_stage);
}

void AdventureScene::onExit()
{
    CSceneBase::onExit();
    // The others stay until the village drops them.
    for (const int dungeon : {FIELD_DUNGEON_1, FIELD_DUNGEON_2, FIELD_DUNGEON_3})
        unloadMonsterSheets(dungeon);
}

// Shows an alert once, then calls onDone. The alert is captured by reference and used after this
// method has returned, so it must be a member of the scene and not a local.
void AdventureScene::playAlert(Alert& alert, void (AdventureScene::*onDone)())
{
    if (alert.sprite) {
        alert.layer->setZ(SHOWN_Z);
        // A reused sprite still sits at the centre. It is parked above the screen, and the short
        // move below brings it back.
        alert.sprite->setPosition({SCREEN_CENTER.x, SCREEN_SIZE.height + alert.sprite->height()});
    } else {
        // The sprite becomes a child of the dimming, so changing the layer's Z raises or hides
        // both at once.
        Node* dimming = alert.dimsScreen ? addChild(CTransparent::create({0, 0, 0, 120})) : nullptr;
        alert.sprite = (dimming ? dimming : this)->addChild(make<Sprite>());
        alert.sprite->setPosition(SCREEN_CENTER);
        alert.layer = dimming ? dimming : alert.sprite;
    }

    using namespace actions;
    // The layer is hidden before onDone runs, because onDone may show the next alert at once, as
    // the treasure alert does with the box.
    alert.sprite->runAction(sequence({moveTo(0.01, SCREEN_CENTER), animate(alert.animation),
                                      call([&alert] { alert.layer->setZ(HIDDEN_Z); }), call({this, onDone})}));
}

void AdventureScene::ExploreStage(int stage)
{
    using namespace actions;
    // Nothing is started for a stage outside this range, so no callback follows and the walk
    // stands still.
    if (stage < FIELD_DUNGEON_1 || stage > FIELD_DUNGEON_5)
        return;
    // ExploreDone() runs after two full rounds of the animation.
    m_background->runAction(sequence({repeat(m_backgroundAnimate, 2), call({this, &AdventureScene::ExploreDone})}));
    sounds().playEffect("move.mp3");
}

void AdventureScene::ExploreDone()
{
    const int roll = chance::roll(100);
    sounds().playEffect("explore_monster.mp3");
    // The tutorial ignores the roll and asks for one fixed monster by its id, so its encounter
    // does not depend on chance.
    if (tutorial().isTutoring())
        reqGetMonsterFromId(TUTORIAL_MONSTER);
    else if (roll < MONSTER_PERCENT)
        reqGetMonsterFromDungeonEnter();
    else if (roll < MONSTER_PERCENT + EXPERIENCE_PERCENT)
        GetExperience();
    else
        FindTreasureBox();
}

// A monster. In place of the loading indicator, the walk goes on until the reply is there.

void AdventureScene::reqGetMonsterFromDungeonEnter()
{
    // Has no end of its own. onMonsterReply() stops it, whether the request succeeded or not.
    m_background->runAction(actions::repeatForever(m_backgroundAnimate));
    // Listening starts before the command is sent, so that a quick reply cannot be missed.
    awaitReply(&AdventureScene::onHandleGetMonsterFromDungeonEnterResponse);
    commands().sendCommand_ReqGetMonsterFromDungeonEnter(m_stage, warrior().getLevel(), warrior().getNickName());
}

void AdventureScene::onHandleGetMonsterFromDungeonEnterResponse(const tarnwick::ResGetMonsterFromDungeonEnter& reply)
{
    // Overwrites m_monster before the result is checked. That does no harm after a failure,
    // because that path goes to onMonsterMissing(), which does not read it. The accessor's odd
    // spelling is the message's own, one of the three that ReplyKind.cpp tests for.
    readMonster(reply, m_monster);
    onMonsterReply(reply.reuslt_id() == tarnwick::SUCCESS);
}

void AdventureScene::reqGetMonsterFromId(int id)
{
    m_background->runAction(actions::repeatForever(m_backgroundAnimate));
    awaitReply(&AdventureScene::onHandleGetMonsterFromIdResponse);
    commands().sendCommand_ReqGetMonsterFromId(id);
}

void AdventureScene::onHandleGetMonsterFromIdResponse(const tarnwick::ResGetMonsterFromId& reply)
{
    readMonster(reply, m_monster);
    onMonsterReply(reply.result_id() == tarnwick::SUCCESS);
}

// Both monster requests end here. The endless walk must stop first, or it would go on beneath the
// alert and overlap the next stretch on the same sprite.
void AdventureScene::onMonsterReply(bool succeeded)
{
    m_background->stopAllActions();
    if (succeeded)
        MonsterAppearWarning();
    else
        onMonsterMissing();
}

void AdventureScene::MonsterAppearWarning()
{
    playAlert(m_appearAlert, &AdventureScene::MonsterAppearWarningDone);
}

void AdventureScene::MonsterAppearWarningDone()
{
    // A successful reply is not enough: the lookup must also find the monster's data. If it does
    // not, the stretch counts as a miss although the alert has already played.
    if (!lookUpMonster(m_monster, m_monsterInfo)) {
        onMonsterMissing();
        return;
    }
    // Reset only here, when an encounter really opens, and not when the reply arrives.
    m_missingMonsters = 0;
    dialogs().ShowMeetMonsterDialog(m_monster, m_monsterInfo, {this, &AdventureScene::onMeetMonsterChoice});
}

// Stretches that end at experience or a box leave the count alone, so misses add up across them.
// The first and second continue the walk, the third leaves the dungeon. In the tutorial the count
// still rises, but the walk goes on.
void AdventureScene::onMonsterMissing()
{
    // Without an encounter the player would have no way out. The tutorial cannot go on without its fight.
    if (++m_missingMonsters >= MISSING_MONSTER_LIMIT && !tutorial().isTutoring())
        leaveDungeon();
    else
        KeepExploring();
}

// Being caught leads to the same fight as choosing it. A choice without a case of its own
// continues the walk.
void AdventureScene::onMeetMonsterChoice(EncounterChoice choice)
{
    switch (choice) {
    case EncounterChoice::Fight:
    case EncounterChoice::Caught:
        dialogs().ShowFightWithMonsterDialog(m_monster, m_monsterInfo, FightKind{m_stage},
                                             {this, &AdventureScene::onFightWithMonsterDone});
        break;
    case EncounterChoice::Village: returnToVillage(); break;
    default: KeepExploring();
    }
}

// Experience

void AdventureScene::GetExperience()
{
    playAlert(m_expAlert, &AdventureScene::GetExperienceDone);
}

void AdventureScene::reqDungeonExploreExp()
{
    // Matched by stopLoading() in the reply's handler.
    startLoading(2);
    awaitReply(&AdventureScene::onHandleDungeonExploreExpResponse);
    commands().sendCommand_ReqDungeonExploreExp(m_stage, warrior().getNickName(), warrior().getLevel());
}

void AdventureScene::onHandleDungeonExploreExpResponse(const tarnwick::ResDungeonExploreExp& reply)
{
    // The character's record catches up after the next fight. A failure reads "EXP NULL", on purpose.
    stopLoading();
    dialogs().ShowGetExpDialog(reply.result_id() == tarnwick::SUCCESS ? std::to_string(reply.exp_get()) : "NULL",
                               {this, &AdventureScene::KeepExploring});
}

// A treasure box

void AdventureScene::FindTreasureBox()
{
    playAlert(m_treasureAlert, &AdventureScene::FindTreasureBoxDone);
}

// Second of two animations in a row: the treasure alert ends by calling this, and the box's own
// end sends the request.
void AdventureScene::OpenTreasureBox()
{
    playAlert(m_box, &AdventureScene::OpenTreasureBoxDone);
    sounds().playEffect("mixon.mp3");
}

void AdventureScene::reqDungeonExploreFindBox()
{
    startLoading(2);
    awaitReply(&AdventureScene::onHandleDungeonExploreFindBoxResponse);
    commands().sendCommand_ReqDungeonExploreFindBox(m_stage, user().getUser_email(), warrior().getNickName());
}

void AdventureScene::onHandleDungeonExploreFindBoxResponse(const tarnwick::ResDungeonExploreFindBox& reply)
{
    // These stay empty and zero after a failure. The dialog is still shown, since closing it is
    // what continues the walk.
    std::vector<int> items;
    int money = 0;
    if (reply.result_id() == tarnwick::SUCCESS) {
        for (const auto& entry : reply.item())
            items.push_back(entry.item_id());
        money = reply.money();
    }
    // The gathered items are reported to the quests first, and the dialog opens from the queue's
    // callback. The lambda holds copies of the items and the money because both are locals of this
    // handler.
    m_questReports.send(questManager().reportsFor(QUEST_GATHER, items), [this, items, money] {
        dialogs().ShowGetTreasureBoxItemsDialog(items, money, {this, &AdventureScene::KeepExploring});
    });
    stopLoading();
}
