/*
 * Plays a tutorial talk in a talk box, with one label for the text and one or two standing figures
 * whose z order shows who speaks. The place in a talk is kept by tutorial(), not here, so a new
 * pager goes on where the last one stopped. A touch enters at turnPage, which shows a line and
 * moves the index on, or ends the talk after the last line.
 */
#include "Dialog/Village/TutorialPager.h"

#include "Data/Animations.h"
#include "Data/WarriorFactory.h"
#include "Engine/Notifications.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr int HIDDEN_Z = -1;

/// A line that goes on with the player's name and a second text.
struct NamingLine
{
    TutorialScene talk;
    int index;
    const char* endingKey;
};

constexpr NamingLine NAMING_LINES[] = {
    {SCENE02, 4, "TUTORIAL02_5_1"}, {SCENE03, 8, "TUTORIAL03_9_1"}, {SCENE05, 8, "TUTORIAL05_9_1"},
    {SCENE07, 4, "TUTORIAL07_5_1"}, {SCENE09, 2, "TUTORIAL09_3_1"},
};

// The number in the key is one above the line's index: SCENE02 at index 4 goes on with
// TUTORIAL02_5_1. Other lines get no ending.
std::string endingOf(TutorialScene talk, int index)
{
    for (const NamingLine& line : NAMING_LINES) {
        if (line.talk == talk && line.index == index)
            return ' ' + warrior().getNickName() + ' ' + tutorialText(line.endingKey);
    }
    return {};
}

std::string warriorPortrait()
{
    const WARRIOR_ID look = warriorFactory().getWarriorCostumeId(warrior().getWear_armor(), false);
    return warriorFactory().getWarriorLoginLargeSpriteName(look);
}

} // namespace

Sprite* addTalkBox(Node* screen, int z)
{
    Sprite* box = addSprite(screen, "vil_dia.png", {}, z);
    box->setPosition(box->center());
    return box;
}

Sprite* addStandingFigure(Node* screen, const std::string& picture, float x, int z)
{
    Sprite* figure = addSprite(screen, picture, {}, z);
    figure->setPosition({x, figure->height() / 2});
    return figure;
}

// Both figures start hidden, so nobody is seen until the first showNextLine puts the speaker in
// front.
TutorialPager::TutorialPager(Node* screen, Node* talkBox, const Cast& cast)
    : m_label(addLabel(talkBox, "", gameText(24, talkBox->size()), talkBox->center())),
      m_warrior(addStandingFigure(screen, warriorPortrait(), cast.warriorX, HIDDEN_Z)), m_frontZ(cast.frontZ)
{
    if (!cast.keeperPicture.empty())
        m_keeper = addStandingFigure(screen, cast.keeperPicture, 590, HIDDEN_Z);
}

void TutorialPager::showNextLine(TutorialScene talk)
{
    const _npc_message_ext line = tutorial().getMsgScene(talk);
    m_label->setText(line.message + endingOf(talk, tutorial().getMsgIndexScene(talk)));
    m_warrior->setZ(line.show_warrior ? m_frontZ : HIDDEN_Z);
    if (m_keeper)
        m_keeper->setZ(line.show_npc ? m_frontZ : HIDDEN_Z);
    // Last, because endingOf above needs the index of the line now on show.
    tutorial().increaseMsgIndex(talk);
}

void TutorialPager::fadeIn()
{
    // The label is reused for each line and may still be opaque from the one before.
    m_label->setOpacity(0);
    m_label->runAction(actions::fadeIn(1));
}

void TutorialPager::turnPage(TutorialScene talk, const Callback<>& beforeEnd)
{
    // With a maximum of 5, index 4 shows a line, index 5 ends the talk and moves on to 6, and from
    // there the difference is negative, so further touches do nothing.
    const int linesLeft = tutorial().getMaxMsgIndexScene(talk) - tutorial().getMsgIndexScene(talk);
    if (linesLeft > 0) {
        showNextLine(talk);
    } else if (linesLeft == 0) {
        // The announcement comes last: its observer moves the tutorial on, and may close the screen.
        tutorial().increaseMsgIndex(talk);
        beforeEnd();
        notifications().postText(CTutorial::STEP_DONE, numberedFrame("SCENE", talk, "_DONE"));
    }
}
