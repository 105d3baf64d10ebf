#pragma once

#include "Data/RecipeTable.h"
#include "Dialog/Inventory/DialogInventory.h"

class SwordPanel;

namespace tarnwick {
class ResItemMix;
}

/// The workshop's crafting window. Left of the bag, the pages of products and the chosen one's recipe take turns.
class CDialogMagicProduce : public CDialogInventory
{
public:
    bool init() override;
    void onEnter() override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    // The products
    void onLeftArrow() { turnPage(-1); }
    void onRightArrow() { turnPage(1); }
    void turnPage(int step);
    void showPage(int page);
    engine::Ptr<engine::Node> createDungeonProduceItemList(int page);
    void onSwordCellTouched(engine::MenuItem* cell);
    void onCancel();

    // The recipe
    void openRecipe(const item_info& product);
    void closeRecipe();
    /// Also sorts the materials into those that are short and those to use up.
    engine::Ptr<engine::Node> createProduceItemMaterialInfoLayer(const item_info& product);
    void addMaterials(SwordPanel& panel, ITEM_ID product);
    void onMaterialCellTouched(engine::MenuItem* cell);
    void removeMaterialItemDetailInfoLayer();

    // Crafting, in this order
    void onTryProduce();
    void onMakePreItemDone() { reqReqItemMix(m_consumption); }
    void reqReqItemMix(const std::vector<user_items>& items);
    void onHandleReqItemMixResponse(const tarnwick::ResItemMix& reply);
    static void reqSendOnGoingQuestMission(int questId, int targetId);
    void onMagicAnimationDone();
    void onMakeItemDone();
    void onEventCharacterUpdateDone() override;

    engine::Node* m_productWindow = nullptr;
    engine::Sprite* m_pageBanner = nullptr;
    engine::Node* m_productGrid = nullptr;
    engine::Node* m_productFrame = nullptr;
    int m_page = 0;
    std::vector<item_info> m_products;

    engine::Node* m_recipeWindow = nullptr;
    engine::Node* m_craftButton = nullptr;
    /// Null while no product is chosen.
    engine::Node* m_recipePanel = nullptr;
    UxLayerItemInfo* m_materialDetails = nullptr;
    std::vector<mat_item_info> m_recipe;
    std::vector<item_info> m_shortage;
    /// Each with the count that the recipe needs.
    std::vector<user_items> m_consumption;
    ITEM_ID m_craftedItem = ITEM_NONE;
};
