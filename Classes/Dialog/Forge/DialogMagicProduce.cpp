/*
 * Shows pages of products and, in the same place, the recipe of the chosen one; opening and
 * closing a recipe swaps which window is visible. A touched cell leads through openRecipe to
 * addMaterials, which compares the recipe with the bag and leaves the results in m_shortage and
 * m_consumption for the crafting steps. Cell tags are indexes into m_products and m_recipe, so the
 * lists and the cells on show have to match. During the tutorial the choice is narrowed to the
 * first product of page 0.
 */
#include "Dialog/Forge/DialogMagicProduce.h"

#include "Data/ItemFactory.h"
#include "Manager/DialogManager.h"
#include "Model/Crafting.h"
#include "Model/User.h"
#include "Scene/Tutorial.h"
#include "Widget/ItemSlot.h"
#include "Widget/LayerItemInfo.h"
#include "Widget/PagedGrid.h"
#include "Widget/Placing.h"
#include "Widget/SwordPanel.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr GridShape PRODUCT_GRID{.cell = {ITEM_SLOT_SIZE, ITEM_SLOT_SIZE}, .columns = 3, .rows = 3};
constexpr SwordPanel::Layout RECIPE_LAYOUT{.plate = {104, 198}, .thumbnail = {33, 36}, .slots = {0, 0}};

// The selection frame is hidden by depth, not by visibility: at -1 it lies under the cells, at 2
// over them.
constexpr int BEHIND_CELLS = -1;
constexpr int OVER_CELLS = 2;
constexpr int GUIDED_CELL_Z = 10;
constexpr int DETAILS_Z = 1000;

} // namespace

CDialog* CDialogManager::ShowMagicProduceDialog()
{
    return show(create<CDialogMagicProduce>());
}

bool CDialogMagicProduce::init()
{
    if (!CDialogInventory::init())
        return false;

    m_productWindow = addSideWindow("vil_mag_win_top.png");
    addButton(m_productWindow, {"vil_mag_theme_btl00.png", "vil_mag_theme_btl01.png"}, {82, 301},
              {this, &CDialogMagicProduce::onLeftArrow});
    addButton(m_productWindow, {"vil_mag_theme_btr00.png", "vil_mag_theme_btr01.png"}, {257, 301},
              {this, &CDialogMagicProduce::onRightArrow});
    // Creates the first grid and its frame, which onTouchEnded uses without a null test.
    showPage(0);

    m_recipeWindow = addSprite(this, "vil_win_bot.png", m_productWindow->position());
    m_recipeWindow->setVisible(false);
    m_craftButton = addButton(m_recipeWindow, CRAFT_BUTTON, {100, 41}, {this, &CDialogMagicProduce::onTryProduce});
    addButton(m_recipeWindow, CANCEL_BUTTON, {238, 41}, {this, &CDialogMagicProduce::onCancel});
    return true;
}

void CDialogMagicProduce::onEnter()
{
    // In the tutorial, page 0 stays on show beside the locked materials tab. Otherwise the window
    // moves on to page 1 at once.
    if (tutorial().isTutoring())
        lockInventoryTab(INVEN_TAB_MATERIALS);
    else
        onRightArrow();
}

void CDialogMagicProduce::onTouchEnded(const Touch& touch)
{
    m_productFrame->setZ(BEHIND_CELLS);
    removeMaterialItemDetailInfoLayer();
    CDialogInventory::onTouchEnded(touch);
}

void CDialogMagicProduce::turnPage(int step)
{
    const int page = m_page + step;
    // During the tutorial page 0 cannot be left, because the guided product is on it.
    const bool isPinned = tutorial().isTutoring() && m_page == 0;
    // Pages do not wrap round: a step of -1 from page 0 gives -1 and is dropped, as is a step past
    // the last page.
    if (!isPinned && page >= 0 && page < PRODUCE_PAGE_COUNT)
        showPage(page);
}

void CDialogMagicProduce::showPage(int page)
{
    m_page = page;
    discard(m_pageBanner);
    // The selection frame is a child of the grid and goes with it, so m_productFrame is of no use
    // until the new grid has been built.
    discard(m_productGrid);
    m_pageBanner = addSprite(m_productWindow, std::string(_gDungeonNameInfo[page].picture), {170, 301});
    m_productGrid = m_productWindow->addChild(createDungeonProduceItemList(page));
    m_productGrid->setPosition({70, 76});
}

Ptr<Node> CDialogMagicProduce::createDungeonProduceItemList(int page)
{
    // Must come before the loop, which matches each cell with the product at the same index.
    itemFactory().getDungeonProduceItemList(page, m_products);
    const auto grid = make<ColorLayer>(CLEAR, PRODUCT_GRID.pageSize());
    for (int index = 0; index < PRODUCT_GRID.cellsPerPage(); ++index) {
        MenuItem* cell = addSlotButton(grid.get(), PRODUCT_GRID.centerOf(index),
                                       {this, &CDialogMagicProduce::onSwordCellTouched}, index);
        // Cells without a product stay as empty buttons. With 4 products, cells 0 to 3 get a
        // picture and 4 to 8 none.
        if (index < std::ssize(m_products))
            addThumbnail(cell, m_products[index].id);
        if (tutorial().isTutoring() && page == 0 && index == 0) {
            cell->parent()->setZ(GUIDED_CELL_Z);
            tutorial().addTouchGuideButton(cell);
        }
    }
    m_productFrame = addSprite(grid.get(), SELECTION_FRAME_PICTURE, grid->center(), BEHIND_CELLS);
    return grid;
}

void CDialogMagicProduce::onSwordCellTouched(MenuItem* cell)
{
    const int index = cell->tag();
    if (tutorial().isTutoring() && index != 0)
        return;
    // An empty cell gets the frame too, but opens no recipe.
    m_productFrame->setZ(OVER_CELLS);
    m_productFrame->setPosition(PRODUCT_GRID.centerOf(index));
    if (index < std::ssize(m_products))
        openRecipe(m_products[index]);
}

void CDialogMagicProduce::onCancel()
{
    if (m_craftedItem != ITEM_NONE)
        tutorial().removeTouchGuideButton(m_craftButton);
    closeRecipe();
}

void CDialogMagicProduce::openRecipe(const item_info& product)
{
    // Building the panel also fills the material lists, so they are ready before the craft button
    // can be seen. A panel that is not null tells onTryProduce that a product is chosen.
    m_recipePanel = m_recipeWindow->addChild(createProduceItemMaterialInfoLayer(product));
    m_recipePanel->setPosition({67, 76});
    m_productWindow->setVisible(false);
    m_recipeWindow->setVisible(true);
    if (tutorial().isTutoring())
        tutorial().addTouchGuideButton(m_craftButton);
}

void CDialogMagicProduce::closeRecipe()
{
    // The details are a child of the recipe panel, so they are discarded first; otherwise
    // m_materialDetails would point to a node that went with the panel.
    removeMaterialItemDetailInfoLayer();
    discard(m_recipePanel);
    m_recipeWindow->setVisible(false);
    m_productWindow->setVisible(true);
}

Ptr<Node> CDialogMagicProduce::createProduceItemMaterialInfoLayer(const item_info& product)
{
    const Ptr<Sprite> background = makeSprite("vil_mag_win_patch.png");
    background->setAnchor(ANCHOR_BOTTOM_LEFT);
    addSprite(background.get(), "vil_mag_text.png", {104, 150});
    SwordPanel* panel = background->addChild(
        make<SwordPanel>(RECIPE_LAYOUT, MenuItem::Handler{this, &CDialogMagicProduce::onMaterialCellTouched}));
    panel->showItem(product, product.name.name1);
    addMaterials(*panel, product.id);
    return background;
}

void CDialogMagicProduce::addMaterials(SwordPanel& panel, ITEM_ID product)
{
    itemFactory().getDungeonProduceItemMaterialList(product, m_recipe);
    // Both lists describe one recipe only, so the previous product's results are dropped before
    // sorting.
    m_shortage.clear();
    m_consumption.clear();
    for (int index = 0; index < std::ssize(m_recipe); ++index) {
        const auto [id, needed] = m_recipe[index];
        const item_info material = itemFactory().getItem(id);
        // Each material lands in exactly one list. If 3 are needed, a stack of 2 puts it in
        // m_shortage, and a stack of 5 puts it in m_consumption with a count of 3, not 5.
        const bool held = searchInventoryItem(material, needed);
        if (held)
            m_consumption.push_back({.uid = uidToUseUp(warrior(), product, id), .item_id = id, .count = needed});
        else
            m_shortage.push_back(material);

        panel.showMaterial(index, id, held);
        Label* count = addLabel(panel.slot(index), std::to_string(needed), systemText(10), {});
        // Half the label's width, but at least 6: a width of 8 gives x = 6, and a width of 20
        // gives x = 10, so longer numbers move to the right.
        count->setPosition({std::max(6.0f, count->width() / 2), ITEM_SLOT_SIZE - 10});
    }
}

void CDialogMagicProduce::onMaterialCellTouched(MenuItem* cell)
{
    removeMaterialItemDetailInfoLayer();
    // The panel's slots can outnumber the materials. Touching a spare one only closes the details
    // that were open.
    if (cell->tag() >= std::ssize(m_recipe))
        return;
    const item_info material = itemFactory().getItem(m_recipe[cell->tag()].item_id);
    m_materialDetails = m_recipePanel->addChild(UxLayerItemInfo::create(material, DISPTYPE_PLAIN), DETAILS_Z);
    // The offset is half the details' width to the left and a quarter of the cell's height up: for
    // a width of 120 and a height of 60 it is (-60, 15).
    m_materialDetails->setPosition(cell->parent()->position() +
                                   Vec2{-m_materialDetails->width() / 2, cell->height() / 4});
}

void CDialogMagicProduce::removeMaterialItemDetailInfoLayer()
{
    discard(m_materialDetails);
}
