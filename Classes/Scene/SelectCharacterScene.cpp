/*
 * Draws the character screen and carries out choosing, creating and deleting. The slots are items
 * of a radio menu, and a slot's index is also its character's index in m_warrior, so the selected
 * index is enough to find the character. uiCreate builds the slots once and starts the loading;
 * after that uiUpdate shows, hides and repaints them. Creating and deleting both begin with a
 * yes/no question and end in reqGetCharacterList, so the list is asked for again instead of being
 * patched here.
 */
#include "Scene/SelectCharacterScene.h"

#include "Data/Sheets.h"
#include "Data/WarriorLookTable.h"
#include "Dialog/Account/DialogInputWarriorName.h"
#include "Engine/Notifications.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/CharacterCommand.pb.h"
#include "Scene/Tutorial.h"
#include "Widget/MenuRadio.h"
#include "Widget/Placing.h"
#include "Widget/WarriorPanel.h"

using namespace engine;

namespace {

constexpr float SLOT_SCALE = 0.5f;

/// Measures as the scaled picture does, so that the slots line up.
Ptr<Sprite> makeSlotPicture(bool framed)
{
    Ptr<Sprite> picture = makeSprite("btst_lv1.jpg");
    // The frame is a child and shrinks with the picture: its own scale of 1 / 0.5 = 2 times the
    // picture's 0.5 gives 1, its natural size.
    if (framed)
        addSprite(picture.get(), "login_charin_slot05.png", picture->center())->setScale(1 / SLOT_SCALE);
    picture->setScale(SLOT_SCALE);
    picture->setSize({picture->width() * SLOT_SCALE, picture->height() * SLOT_SCALE});
    return picture;
}

} // namespace

bool SelectCharacterScene::init()
{
    for (const char* sheet :
         {LOGIN_SHEET, AVATAR_SHEET, "images/village/village.plist", "images/village2/village2.plist"})
        frames().addSheet(sheet);

    addSprite(this, "selback.jpg", SCREEN_CENTER);
    addButtons();
    addSprite(this, "login_charin_slot01.jpg", {710, 230});
    m_pInfoPanel = addChild(make<WarriorPanel>());
    m_pInfoPanel->setPosition({400, 68});

    tutorial().setTutorialModeOff();
    // Comes after the panel is made, because uiCreate runs uiUpdate(0), which already calls
    // showNobody on m_pInfoPanel.
    uiCreate();
    return true;
}

void SelectCharacterScene::addButtons()
{
    using Self = SelectCharacterScene;
    addButton(this, {"login_bt_07.jpg", "login_bt_08.jpg"}, {93, 437}, {this, &Self::onLogout});
    addButton(this, {"login_bt_exit00.jpg", "login_bt_exit01.jpg"}, {707, 437}, {this, &Self::onEnd});
    addButton(this, {"login_bt_01.jpg", "login_bt_02.jpg"}, {93, 113}, {this, &Self::onDeleteCharacter});
    addButton(this, {"login_bt_03.jpg", "login_bt_04.jpg"}, {93, 53}, {this, &Self::onCreateCharacter});
    addButton(this, {"login_bt_09.jpg", "login_bt_10.jpg"}, {710, 54}, {this, &Self::onStartGame}, 1000);
}

void SelectCharacterScene::uiCreate()
{
    m_pMenuRadio = addChild(UxMenuRadio::create({this, &SelectCharacterScene::onWarriorSlotSelect}), 10);
    for (Slot& slot : m_slots) {
        const Ptr<Sprite> normal = makeSlotPicture(false);
        const Ptr<Sprite> selected = makeSlotPicture(true);
        // Slot holds plain pointers and keeps nothing alive: they count on the menu keeping the
        // item and the item keeping both pictures.
        slot = {m_pMenuRadio->addChild(make<PictureItem>(normal, selected)), normal.get(), selected.get()};
    }
    // Aligned once with all three slots. uiUpdate changes visibility and not positions, so a slot
    // stays put however many characters there are.
    m_pMenuRadio->alignInColumn(10);
    m_pMenuRadio->setPosition({710, 230});

    // Hides all slots until a list has arrived.
    uiUpdate(0);
    reqMyWareHouseItemList();
}

// Expects the first count entries of m_warrior to be filled. With a count of 2, slots 0 and 1 are
// painted and shown, and slot 2 is hidden without its entry being read.
void SelectCharacterScene::uiUpdate(int count)
{
    // Index 0 is selected unless a nickname equals the one last created: if that character stands
    // at index 2, slot 2 is selected.
    int newcomer = 0;
    for (int index = 0; index < SLOTS; ++index) {
        const Slot& slot = m_slots[index];
        slot.item->setVisible(index < count);
        if (index >= count)
            continue;

        const WARRIOR_ID look = warriorLookOf(m_warrior[index].getWear_armor_item_id());
        const std::string picture(warriorLookOrPlain(look).battlePicture);
        slot.normal->setFrame(picture);
        slot.selected->setFrame(picture);
        if (m_warrior[index].getNickName() == m_strCreatedNickName)
            newcomer = index;
    }

    if (count > 0)
        m_pMenuRadio->setSelectedIndex(newcomer);
    else
        m_pInfoPanel->showNobody();
}

void SelectCharacterScene::uiUpdateCharacter(int index)
{
    m_pInfoPanel->show(m_warrior.at(index));
}

void SelectCharacterScene::onWarriorSlotSelect(UxMenuRadio* sender)
{
    uiUpdateCharacter(sender->getSelectedIndex());
}

// at() checks against the array's three places, not against m_nWarriorCount, so a caller has to
// make sure that there is a character, as onDeleteCharacter does.
const CWarrior& SelectCharacterScene::selectedWarrior() const
{
    return m_warrior.at(m_pMenuRadio->getSelectedIndex());
}

void SelectCharacterScene::onCreateCharacter()
{
    if (m_nWarriorCount >= SLOTS) {
        showMessage(mainText("STR_NOT_MAKE_CHARACTER"));
        return;
    }
    dialogs().ShowYesNoDialog(mainText("STR_MAKE_CHARACTER"), {this, &SelectCharacterScene::onCreateYesNoDone});
    notifications().observe(this, CDialogInputWarriorName::CHARACTER_CREATED,
                            &SelectCharacterScene::onCharacterCreateNoti);
}

void SelectCharacterScene::onCreateYesNoDone(enumPopupResult answer)
{
    if (answer == POPUP_CONFIRM)
        dialogs().ShowInputCharacterNameDialog();
}

void SelectCharacterScene::onCharacterCreateNoti(Object* nickname)
{
    // Kept before the list is asked for, so that uiUpdate can find the new character and select
    // it.
    m_strCreatedNickName = TextObject::of(nickname);
    notifications().remove(this, CDialogInputWarriorName::CHARACTER_CREATED);
    reqGetCharacterList();
}

void SelectCharacterScene::onDeleteCharacter()
{
    if (isListChanging())
        return;
    // Has to come before selectedWarrior, which would otherwise return an entry with no character
    // in it.
    if (m_nWarriorCount == 0) {
        showMessage(mainText("STR_NOT_DEL_CHARACTER"));
        return;
    }
    const std::string question = selectedWarrior().getNickName() + " " + mainText("STR_CHARACTER_DEL1") + "\n\n" +
                                 mainText("STR_CHARACTER_DEL2");
    dialogs().ShowYesNoDialog(question, {this, &SelectCharacterScene::onDeleteYesNoDone});
}

void SelectCharacterScene::onDeleteYesNoDone(enumPopupResult answer)
{
    if (answer == POPUP_CONFIRM)
        reqCharacterDelete();
}

void SelectCharacterScene::reqCharacterDelete()
{
    // Set before sending, so that isListChanging turns away another press of the delete button
    // until the reply is in.
    m_bDeleting = true;
    // The handler is in place before the command goes out, so the reply cannot come too early for
    // it.
    awaitReply(&SelectCharacterScene::onHandleCharacterDeleteResponse);
    commands().sendCommand_ReqCharacterDelete(user().getUser_email(), selectedWarrior().getNickName());
}

void SelectCharacterScene::onHandleCharacterDeleteResponse(const tarnwick::ResCharacterDelete& reply)
{
    // Cleared for either result; after a refusal the button must work again, and the list stays as
    // it was.
    m_bDeleting = false;
    if (reply.result_id() != tarnwick::SUCCESS)
        return;
    showMessage(mainText("STR_DEL_CHARACTER"));
    reqGetCharacterList();
}
