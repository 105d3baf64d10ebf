/*
 * Exercises services that work without the server: sounds, the quest lookup, the tutorial script
 * and the finger that points at a button. The sound tests compare the list of played files under
 * scripted rolls, then play the whole pack through a real mixer. The tutorial keeps its position
 * in a scene between calls, so those steps build on one another.
 */
#include "Engine/Audio.h"
#include "Engine/Missing.h"
#include "Manager/AudioManager.h"
#include "Manager/QuestManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Tests/Support/Journey.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LocalServices = support::Journey;
using TutorialScript = support::BilingualJourney;

TEST_F(LocalServices, EachBlowHasItsSoundUnlessEffectsAreOff)
{
    // Rolls count from 0, so a 2 picks the third variant, as in attack03.
    scriptRolls([](int) { return 2; });
    sounds().UserAttackPlayEffect(EFFECT_NORMAL, true);
    sounds().UserAttackPlayEffect(EFFECT_NORMAL, false);
    sounds().UserAttackPlayEffect(EFFECT_MONSTER_ATTACK, true);
    sounds().UserAttackPlayEffect(EFFECT_POISON_HIT, false);
    // The muted button sound must add nothing to the list below.
    sounds().m_bMuteEffect = true;
    sounds().playButtonEffect();
    EXPECT_THAT(playedSounds(), ElementsAre("sounds/attack03.mp3", "sounds/c_attack03.mp3", "sounds/m_attack03.mp3",
                                            "sounds/poison.mp3"));
}

TEST_F(LocalServices, EverySoundOfThePackPlaysOnARealMixer)
{
    // SDL's dummy driver mixes for real and sends the result nowhere.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().openDevice());
    sounds().playBG();
    EXPECT_TRUE(audio().isMusicPlaying());
    for (const auto& entry : std::filesystem::directory_iterator(support::packFolder() / "sounds")) {
        const std::string file = "sounds/" + entry.path().filename().string();
        audio().preloadMusic(file);
        audio().playEffect(file);
    }
    sounds().playBG(AudioManager::BATTLE_MUSIC);
    EXPECT_EQ(audio().currentMusic(), "sounds/battle.mp3");
    audio().closeDevice();
    // A sound that cannot be loaded is recorded as missing rather than thrown, so the list is
    // checked after the whole pack has played.
    EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(LocalServices, TheLastQuestWithAMissionOnTheTargetIsReported)
{
    EXPECT_FALSE(questManager().getQuestSendInfoByTargetId(1, 7));

    user().setWarrior_list({});
    // Quests 1 and 2 both have type 1 and a mission on target 7, and the later one wins. Quest 3
    // also aims at 7, but its type is 5. Target 3 belongs to a quest of type 1, so asking for it
    // with type 5 finds nothing.
    warrior().getUser_inprogress_quest() = {{.quest_id = 1, .quest_type = 1, .missions = {{.target_id = 7}}},
                                            {.quest_id = 2, .quest_type = 1, .missions = {{3}, {7}}},
                                            {.quest_id = 3, .quest_type = 5, .missions = {{7}}}};
    EXPECT_EQ(questManager().getQuestSendInfoByTargetId(1, 7), (quest_send_mission_info{2, 7}));
    EXPECT_FALSE(questManager().getQuestSendInfoByTargetId(5, 3));
}

TEST_P(TutorialScript, IsWholeAndOnlyLeavingTheTutorialRewindsIt)
{
    launchOntoEmptyScene();
    std::vector<int> lengths;
    for (int talk = SCENE01; talk <= SCENE12; ++talk)
        lengths.push_back(tutorial().getMaxMsgIndexScene(talk));
    EXPECT_THAT(lengths, ElementsAre(3, 22, 21, 9, 25, 4, 14, 6, 15, 5, 6, 9));

    // Five steps run past the 3 messages of SCENE01, which leaves it empty. SCENE02 has 22 and
    // stands at index 5, whose text joins the lines numbered 6 and 7.
    for (int line = 0; line < 5; ++line) {
        tutorial().increaseMsgIndex(SCENE01);
        tutorial().increaseMsgIndex(SCENE02);
    }
    tutorial().setTutorialScene(SCENE05);
    EXPECT_EQ(tutorial().getMsgScene(SCENE01).message, "");
    EXPECT_EQ(tutorial().getMsgScene(SCENE02).message,
              tutorialText("TUTORIAL02_6") + '\n' + tutorialText("TUTORIAL02_7"));
    EXPECT_TRUE(tutorial().getMsgScene(SCENE02).show_npc);

    // Moving to another scene kept the positions; only TUTORIAL_NONE sets them back to 0.
    tutorial().setTutorialScene(TUTORIAL_NONE);
    EXPECT_EQ(tutorial().getMsgIndexScene(SCENE02), 0);
}

IN_EACH_LANGUAGE(TutorialScript);

TEST_F(LocalServices, AButtonGetsOneFingerAtMost)
{
    launchOntoEmptyScene();
    Node* button = director().runningScene()->addChild(make<Node>());
    tutorial().addTouchGuideButton(button);
    tutorial().addTouchGuideButton(button, 5);
    wait(0.3);
    // A second finger would add another entry here.
    EXPECT_THAT(pictures(), ElementsAre("fing01.png"));

    tutorial().removeTouchGuideButton(button);
    tutorial().removeTouchGuideButton(nullptr);
    EXPECT_TRUE(button->children().empty());
}

} // namespace
