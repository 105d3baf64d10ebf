/*
 * Adds the picture of a fight to the shared letter reader: a figure with the costume and sword
 * that the letter names, then the sword's image with its element marks. Everything is taken from
 * m_letter, so the player's own character plays no part in it.
 */
#include "Dialog/Player/DialogLetterFight.h"

#include "Data/ItemFactory.h"
#include "Data/WarriorFactory.h"
#include "Manager/DialogManager.h"
#include "Widget/ElementMarks.h"
#include "Widget/FighterFigure.h"
#include "Widget/Placing.h"

using namespace engine;

CDialog* CDialogManager::ShowLetterFightDialog(const letter_info& letter, ResultCallback onResult)
{
    return show(CDialogLetterFight::create(letter), [&](auto& dialog) { dialog.setPopupResultHandler(onResult); });
}

bool CDialogLetterFight::init()
{
    if (!initReader("mail_mailbox2.png", {{185, 245}, {185, 60}}))
        return false;
    const WARRIOR_ID look = warriorFactory().getWarriorCostumeId(m_letter.wear_armour, true);
    m_window->addChild(make<FighterFigure>(FighterFigure::Role::Display, look, m_letter.wear_sword_item_id))
        ->setPosition({141, 230});
    addSwordAndElements();
    return true;
}

// Both lookups have to succeed, or neither the image nor the marks are added; the figure is
// already there and stays. Of the second lookup only the answer counts, as its record is not read.
void CDialogLetterFight::addSwordAndElements()
{
    item_info sword;
    item_id_sword_info drawing;
    if (!itemFactory().getItem(m_letter.wear_sword_item_id, sword) ||
        !warriorFactory().getItemidSwordInfo(m_letter.wear_sword_item_id, drawing))
        return;

    addSprite(m_window, sword.image, {243, 204});
    // An attribute other than 0 switches its mark on. The values are matched by position, so their
    // order has to follow that of Elements.
    const Elements elements{m_letter.attribute_01_cri != 0,    m_letter.attribute_02_ice != 0,
                            m_letter.attribute_03_fire != 0,   m_letter.attribute_04_blood != 0,
                            m_letter.attribute_05_undead != 0, m_letter.attribute_06_sturn != 0};
    addElementMarks(m_window, elements, {293, 321, 349}, {210, 182}, 11);
}
