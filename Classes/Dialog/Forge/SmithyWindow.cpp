/*
 * Adds a side window with a sword panel to the bag dialog, which has to be set up first, and looks
 * up a sword's details by its uid.
 */
#include "Dialog/Forge/SmithyWindow.h"

#include "Model/User.h"
#include "Widget/Placing.h"
#include "Widget/SwordPanel.h"

bool SmithyWindow::init()
{
    if (!CDialogInventory::init())
        return false;
    m_window = addSideWindow("vil_for_win_top.png");
    m_swordPanel = m_window->addChild(
        engine::make<SwordPanel>(SwordPanel::Layout{.plate = {169, 267}, .thumbnail = {32, 32}, .slots = {68, 66}}));
    return true;
}

user_sword_info SmithyWindow::detailsOf(const user_items& sword)
{
    user_sword_info details;
    user().searchUser_all_detail_sword(sword.uid, details);
    return details;
}
