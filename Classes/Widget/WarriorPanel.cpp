/*
 * Shows one character on a plate: portrait, nickname, worn sword and element marks. The
 * constructor makes all the sprites and labels once, and from then on show() and showNobody() only
 * change frames, texts and visibility. Both pass through showSword() or showNoSword(), which also
 * record the enchant level that addEnchantBadge() reads, so the badge must come after show().
 */
#include "Widget/WarriorPanel.h"

#include "Data/ItemFactory.h"
#include "Data/WarriorLookTable.h"
#include "Engine/Log.h"
#include "Manager/TextManager.h"
#include "Model/Warrior.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"

using namespace engine;

namespace {

constexpr const char* NO_SWORD = "login_charin_slot03.jpg";
constexpr const char* NO_ELEMENT = "login_charin_slot02.jpg";
constexpr int LABEL_Z = 11;

} // namespace

WarriorPanel::WarriorPanel(Size nicknameBox, float nicknameSize)
{
    setFrame("login_charinfo01.png");
    const std::string font = textManager().getPopupTitleFontName();

    m_pPortrait = addSprite(this, "login_char01.png", {width() / 2 + 35, height() * 2 + 35}, -1);
    m_pNicknameLabel =
        addLabel(this, "", {.size = nicknameSize, .box = nicknameBox, .font = font}, {width() / 2, 88}, LABEL_Z);

    m_pSwordImage = addSprite(this, NO_SWORD, {83, 38});
    Node* nameBox = addSprite(this, "login_charin_slot04.jpg", {207, 55});
    m_pSwordNameLabel = addLabel(nameBox, "", {.size = 15, .box = {173, 20}, .font = font}, nameBox->center(), LABEL_Z);
    for (std::size_t i = 0; i < m_pElementIcon.size(); ++i)
        m_pElementIcon[i] = addSprite(this, NO_ELEMENT, {132 + 30 * i, 23});
    // Has to come last, as it writes to the labels and sprites made above.
    showNobody();
}

void WarriorPanel::show(const CWarrior& character)
{
    const WARRIOR_ID look = warriorLookOf(character.getWear_armor_item_id());
    m_pPortrait->setFrame(std::string(warriorLookOrPlain(look).largePortrait));
    m_pPortrait->setVisible(true);
    m_pNicknameLabel->setText(character.getNickName());

    user_sword_info sword;
    // Wearing a sword is not enough: its id must be above zero and the character must hold its
    // details, which the search writes into `sword`.
    if (character.getWear_sword() > 0 && character.searchUser_detail_sword(character.getWear_sword(), sword))
        showSword(sword);
    else
        showNoSword();
}

void WarriorPanel::showNobody()
{
    m_pPortrait->setVisible(false);
    m_pNicknameLabel->setText("");
    showNoSword();
}

void WarriorPanel::addEnchantBadge()
{
    // The badge goes onto the thumbnail with the level known now; a later change of sword does not
    // renew it.
    addEnchantLevel(m_pSwordImage, m_swordPlus);
}

void WarriorPanel::showSword(const user_sword_info& sword)
{
    m_swordPlus = sword.plus;
    m_pSwordImage->setFrame(sword.catalogue_item.image);
    showMarks(sword);
    if (item_info item; itemFactory().getItem(sword.item_id, item))
        m_pSwordNameLabel->setText(concat('+', sword.plus, ' ', item.name.name1));
}

void WarriorPanel::showNoSword()
{
    m_swordPlus = 0;
    m_pSwordImage->setFrame(NO_SWORD);
    m_pSwordNameLabel->setText("");
    showMarks({});
}

void WarriorPanel::showMarks(const user_sword_info& sword)
{
    const ElementMarks marks = elementMarks(sword, NO_ELEMENT);
    for (std::size_t i = 0; i < marks.size(); ++i)
        m_pElementIcon[i]->setFrame(marks[i]);
}
