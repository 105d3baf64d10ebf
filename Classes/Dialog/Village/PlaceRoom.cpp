/*
 * Builds the inside of a village place from a table row and runs it in one of two modes. In normal
 * play there is a keeper with a talk label, and buttons are added on entering. In the tutorial a
 * pager takes their place and touches turn its pages. The derived rooms contribute their buttons
 * and, if they need it, a reaction to the end of a talk.
 */
#include "Dialog/Village/PlaceRoom.h"

#include "Data/Animations.h"
#include "Manager/TextManager.h"
#include "Scene/Tutorial.h"

#include <algorithm>

using namespace engine;

namespace {

struct RoomRow
{
    const char* pictures;
    int pictureCount;
    const char* keeper;
    float warriorX;
    /// The tutorial's talks that are held here.
    std::array<TutorialScene, 3> talks;
    /// Whether the tutorial comes here more than once; if not, the room opens with its first talk.
    bool isRevisited;
};

/// In the order of velmPlace.
constexpr RoomRow ROOMS[] = {
    {"images/bg/bg_animation/vil_ani_mag", 25, "vil_mag_npc.png", 200, {SCENE05, SCENE06}, false},
    {"images/bg/bg_animation/vil_ani_for_", 25, "vil_force_npc.png", 200, {SCENE03, SCENE04}, false},
    {"images/bg/bg_animation/vil_ani_gate", 24, "vil_gate_npc.png", 180, {SCENE07, SCENE08}, true},
    {"images/bg/bg_animation/vil_ani_shop", 25, "vil_store_npc.png", 200, {SCENE09, SCENE10}, false},
    {"images/bg/bg_animation/vil_ani_home", 25, "vil_home_npc.png", 200, {SCENE02, SCENE11, SCENE12}, true},
};

constexpr int BUTTON_Z = 1000;

// Places count from 1, so place 2 reads ROOMS[1]. The value must lie between 1 and 5, as nothing
// checks it here.
const RoomRow& roomOf(velmPlace place)
{
    return ROOMS[place - 1];
}

} // namespace

bool PlaceRoom::init()
{
    if (!CDialog::init())
        return false;
    addRoomPicture();
    Node* talkBox = addTalkBox(this, 10);
    if (tutorial().isTutoring())
        createTutorialScene(talkBox);
    else
        addKeeper(talkBox);
    return true;
}

void PlaceRoom::addRoomPicture()
{
    using namespace actions;
    const RoomRow& room = roomOf(m_place);
    const std::string firstPicture = numberedFrame(room.pictures, 1, ".jpg");
    Sprite* still = addWindow(firstPicture);
    // The moving picture lies enlarged on the still one and plays forwards, then backwards, so
    // that the loop has no jump.
    Sprite* moving = addSprite(still, firstPicture, still->center(), 2);
    moving->setScale(1.67f);
    const Action forwards = animateFiles(room.pictures, room.pictureCount, 1.0 / 24);
    moving->runAction(repeatForever(sequence({forwards, forwards.reversed()})));
}

void PlaceRoom::addKeeper(Node* talkBox)
{
    CTextManager& texts = textManager();
    const TextStyle style{.size = texts.getNPCTalkFontSize(),
                          .box = texts.getNPCTalkDimensions(),
                          .align = Align::Right,
                          .font = texts.getNPCTalkFontName()};
    m_talkLabel = addLabel(talkBox, texts.getNPCTalkText(m_place), style, {528, 110});
    m_keeper = addStandingFigure(this, roomOf(m_place).keeper, 200, 100);
}

void PlaceRoom::createTutorialScene(Node* talkBox)
{
    const RoomRow& room = roomOf(m_place);
    m_pager.emplace(this, talkBox, TutorialPager::Cast{.warriorX = room.warriorX, .keeperPicture = room.keeper});
    // The workshop, for one, opens with SCENE05 whatever step the tutorial is at, while the gate
    // takes the current step to tell SCENE07 from SCENE08.
    m_pager->showNextLine(room.isRevisited ? tutorial().getTutorialScene() : room.talks.front());
    m_pager->fadeIn();
}

void PlaceRoom::onEnter()
{
    if (!tutorial().isTutoring())
        CreateCommonMenuButtons();
}

void PlaceRoom::CreateCommonMenuButtons()
{
    m_commonMenu.addMyInfoButton(this, BUTTON_Z);
    m_commonMenu.addSettingButton(this, BUTTON_Z);
    // Starting afresh at 700 puts the exit there on each call. The blacksmith's gem button then
    // lands at 600 and the enchant button at 500.
    m_nextButtonX = 700;
    addPlaceButton(LEAVE_BUTTON, {this, &PlaceRoom::onExitButton});
    addPlaceButtons();
}

void PlaceRoom::addPlaceButton(const ButtonPictures& pictures, const MenuItem::Handler& handler)
{
    addButton(this, pictures, {m_nextButtonX, 50}, handler, BUTTON_Z);
    m_nextButtonX -= 100;
}

// The pager has to be tested first, because m_keeper and m_talkLabel stay null in a room that was
// built for the tutorial. A page turns only if the current step is a talk of this room; in normal
// play a touch on the keeper fetches his text anew.
bool PlaceRoom::onTouchBegan(const Touch& touch)
{
    if (m_pager) {
        const TutorialScene step = tutorial().getTutorialScene();
        if (step != TUTORIAL_NONE && std::ranges::count(roomOf(m_place).talks, step) > 0)
            m_pager->turnPage(step, {this, &PlaceRoom::onTalkEnded});
    } else if (m_keeper->containsWorldPoint(touch.location)) {
        m_talkLabel->setText(textManager().getNPCTalkText(m_place));
    }
    return true;
}

// Leaving this way runs the exit handler; during the tutorial the call does nothing.
void PlaceRoom::onExitButton()
{
    if (!tutorial().isTutoring())
        onDialogExit();
}
