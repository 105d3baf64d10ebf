/*
 * Takes a sword from the bag through one enchant. Choosing a sword stores its details in m_target,
 * draws it and checks whether its materials can be paid. The enchant button relies on those
 * results, asks about stones and protection where there is a choice, and hands everything to the
 * hammer screen. When that screen closes, the target is cleared, so the next enchant starts with
 * choosing a sword again.
 */
#include "Dialog/Forge/DialogEnchant.h"

#include "Data/ItemFactory.h"
#include "Engine/Notifications.h"
#include "Manager/AudioManager.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/SwordPanel.h"

using namespace engine;

namespace {

constexpr ITEM_ID STONES[] = {ITEM_ENCHANT_STONE_1, ITEM_ENCHANT_STONE_2, ITEM_ENCHANT_STONE_3};

/// Any need of stones is drawn as one plain stone, on purpose. A better one pays for it too.
std::vector<mat_item_info> materialsFor(const user_sword_info& sword)
{
    // Gold comes first, even at a price of 0; a stone is added only if gold is asked too. With
    // build_up_gold 500 and build_up_stone 2 the list is 500 gold and one stone.
    std::vector<mat_item_info> materials{{ITEM_GOLD, sword.build_up_gold}};
    if (sword.build_up_gold > 0 && sword.build_up_stone > 0)
        materials.push_back({ITEM_ENCHANT_STONE_1, 1});
    return materials;
}

std::vector<user_items> ownedStones()
{
    std::vector<user_items> stones;
    // The three tabs are searched in turn and each matching record is copied, so one kind can
    // appear more than once.
    for (const auto* tab : {&warrior().getUser_material(), &warrior().getUser_etc(), &warrior().getUser_supplies()}) {
        std::ranges::copy_if(*tab, std::back_inserter(stones),
                             [](const user_items& item) { return std::ranges::count(STONES, item.item_id) > 0; });
    }
    return stones;
}

} // namespace

CDialog* CDialogManager::ShowEnchantDialog()
{
    return show(create<CDialogEnchant>());
}

bool CDialogEnchant::init()
{
    if (!SmithyWindow::init())
        return false;
    m_enchantButton = addButton(m_window, ENCHANT_BUTTON, {110, 41}, {this, &CDialogEnchant::onTryEnchant});
    addButton(m_window, CANCEL_BUTTON, {228, 41}, {this, &CDialogEnchant::onCancel});
    return true;
}

void CDialogEnchant::onEnter()
{
    if (!tutorial().isTutoring())
        return;
    lockInventoryTab(INVEN_TAB_EQUIPMENT);
    updateSyncServerData(true);
}

void CDialogEnchant::onEventCharacterUpdateDone()
{
    SmithyWindow::onEventCharacterUpdateDone();
    if (tutorial().isAt(SCENE03_ENCHANT))
        addGuideToFirstCell();
}

void CDialogEnchant::onInventoryCellSelected(_enum_inven_tab tab, int, const user_items& item)
{
    if (tab != INVEN_TAB_EQUIPMENT)
        return;
    // The old target goes first, so after a refusal below nothing is chosen and the button asks
    // for a weapon.
    removeTargetSwordInfo();
    if (item.type == ITEM_TYPE_ARMOUR)
        dialogs().ShowOneButtonDialog(mainText("STR_ONLY_WEAPON"));
    else
        equipTargetSword(item);
}

void CDialogEnchant::equipTargetSword(const user_items& sword)
{
    sounds().playEffect("gear.mp3");
    if (tutorial().isTutoring())
        removeGuideFromFirstCell();

    m_target = detailsOf(sword);
    // The uids differ if no details were found for this sword. With details, level 3 puts "+3 "
    // before the name; without them there is just the "+".
    const bool hasDetails = m_target.uid == sword.uid;
    // Returning here leaves m_targetChosen false, so the button ignores m_target although it
    // already holds this sword.
    if (hasDetails && sword.uid == warrior().getWear_sword()) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_USE_BLACKSMITH"));
        return;
    }

    m_targetChosen = true;
    const item_info item = itemFactory().getItem(sword.item_id);
    m_swordPanel->showItem(item, "+" + (hasDetails ? std::to_string(m_target.plus) + " " : "") + item.name.name1);
    showMaterials();
    if (tutorial().isTutoring())
        tutorial().addTouchGuideButton(m_enchantButton);
}

void CDialogEnchant::showMaterials()
{
    // Reset for each sword; after that, one material that cannot be paid is enough to make
    // onTryEnchant refuse.
    m_lacksMaterial = false;
    for (int slot = 0; const mat_item_info& material : materialsFor(m_target)) {
        const bool paid = canPay(material);
        m_lacksMaterial |= !paid;
        Node* thumbnail = m_swordPanel->showMaterial(slot++, material.item_id, paid);
        if (material.item_id == ITEM_GOLD)
            addCountLabel(thumbnail, std::to_string(material.count));
    }
}

bool CDialogEnchant::canPay(const mat_item_info& material)
{
    const auto holds = [&](ITEM_ID item) { return searchInventoryItem(itemFactory().getItem(item), material.count); };
    // Gold may come from the bag or from the warrior's money. For a stone, any of the three kinds
    // will do, but one kind must cover the count by itself.
    if (material.item_id == ITEM_GOLD)
        return holds(ITEM_GOLD) || warrior().getMoney() >= material.count;
    return std::ranges::any_of(STONES, holds);
}

void CDialogEnchant::removeTargetSwordInfo()
{
    m_targetChosen = false;
    m_swordPanel->clear();
    tutorial().removeTouchGuideButton(m_enchantButton);
}

void CDialogEnchant::onCancel()
{
    // In the tutorial this button does nothing, so the chosen sword stays.
    if (!tutorial().isTutoring())
        removeTargetSwordInfo();
}

void CDialogEnchant::onTryEnchant()
{
    removeItemDetailInfoView();
    tutorial().removeTouchGuideButton(m_enchantButton);
    if (!m_targetChosen) {
        dialogs().ShowOneButtonDialog(mainText("STR_SELECT_BLACKSMITH_WEAPON"));
        return;
    }
    if (m_lacksMaterial) {
        dialogs().ShowOneButtonDialog(mainText("STR_NOT_ENOUGH_ENCHANT_MATERIAL"));
        return;
    }

    const std::vector<user_items> stones = ownedStones();
    const auto isBetter = [](const user_items& stone) { return stone.item_id != ITEM_ENCHANT_STONE_1; };
    // The question comes up only if the sword needs a stone and a better kind is owned. With plain
    // stones alone, the last record of that kind is taken without asking.
    if (m_target.build_up_stone > 0 && std::ranges::any_of(stones, isBetter)) {
        dialogs().ShowEnchantBuildUpStoneDialog(stones, {this, &CDialogEnchant::onBuildUpStoneSelectDone});
        return;
    }
    m_buildUpStone = lastOfKind(stones, ITEM_ENCHANT_STONE_1);
    askAboutProtection();
}

void CDialogEnchant::onBuildUpStoneSelectDone(const user_items& stone)
{
    // An empty record means that the player declined, which ends the attempt before anything is
    // sent.
    if (stone.item_id == ITEM_NONE)
        return;
    m_buildUpStone = stone;
    askAboutProtection();
}

user_items CDialogEnchant::getProtect_stone()
{
    return lastOfKind(warrior().getUser_item(), ITEM_PROTECT_STONE);
}

// Asked at every level on purpose, also where an enchant cannot fail.
void CDialogEnchant::askAboutProtection()
{
    if (const user_items stone = getProtect_stone(); stone.item_id != ITEM_NONE)
        dialogs().ShowEnchantProtectStoneDialog(stone, {this, &CDialogEnchant::onProtectStoneSelectDone});
    else
        openHammerScreen(initProtect_stone());
}

void CDialogEnchant::onProtectStoneSelectDone(enumPopupResult result)
{
    openHammerScreen(result == POPUP_CONFIRM ? getProtect_stone() : initProtect_stone());
}

void CDialogEnchant::openHammerScreen(const user_items& protectStone)
{
    dialogs().ShowEnchantAnimationDialog(m_target, m_buildUpStone, protectStone, {}, false,
                                         {this, &CDialogEnchant::onEnchantAnimationDone});
}

void CDialogEnchant::onEnchantAnimationDone()
{
    m_redrawFrom = 0;
    refreshInventorySheetData();
    // The stored details and costs date from before the attempt, so the sword must be chosen
    // again.
    removeTargetSwordInfo();
    initBuildup_stone();
    if (tutorial().isTutoring())
        notifications().postText(CTutorial::STEP_DONE, "SCENE03_ENCHANT_DONE");
}
