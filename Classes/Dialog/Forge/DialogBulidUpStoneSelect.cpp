/*
 * Asks the player to pick one enchant stone and hands the pick to the exit handler. The stones are
 * sorted and drawn as a row of pictures; a touch moves the frame and stores the record. Both
 * buttons lead to one exit step that reports m_chosen and hides the popup, but yes without a pick
 * only repeats the request.
 */
#include "Dialog/Forge/DialogBulidUpStoneSelect.h"

#include "Data/ItemFactory.h"
#include "Manager/DialogManager.h"
#include "Manager/Texts.h"
#include "Widget/ItemSlot.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr int MAX_STONES = 3;

} // namespace

CDialog* CDialogManager::ShowEnchantBuildUpStoneDialog(const std::vector<user_items>& stones,
                                                       AnswerCallback<const user_items&> onExit)
{
    return show(CDialogBulidUpStoneSelect::create(stones),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onExit); });
}

bool CDialogBulidUpStoneSelect::init()
{
    if (!initPopup())
        return false;
    // Sorting has to come before addStones, which draws just the first three and relies on this
    // order.
    std::ranges::sort(m_stones, {}, &user_items::item_id);
    addLabel(m_window, mainText("STR_SELECT_STONE_MSG"), popupMessageStyle(), aboveCenter(82));
    addStones();
    addYesNoButtons();

    // The frame waits behind the first stone, but on purpose nothing is chosen until one is touched.
    if (!m_pictures.empty())
        moveSelectionFrame(m_selectionFrame, m_pictures.front(), -1);
    return true;
}

void CDialogBulidUpStoneSelect::addStones()
{
    const int count = std::min<int>(std::ssize(m_stones), MAX_STONES);
    for (int i = 0; i < count; ++i) {
        const item_info stone = itemFactory().getItem(m_stones[i].item_id);
        Sprite* picture = m_window->addChild(makeSprite(stone.image));
        // Two stones stand one picture width to either side of the middle; three stand at -1, 0
        // and +1 times the width plus 30.
        const float spacing = count == 2 ? 2 * picture->width() : picture->width() + 30;
        picture->setPosition(aboveCenter(15) + Vec2{(i - (count - 1) / 2.0) * spacing, 0});
        addLabel(picture, stone.name.name1, gameText(12), {picture->width() / 2, -15});
        m_pictures.push_back(picture);
    }
}

bool CDialogBulidUpStoneSelect::onTouchBegan(const Touch& touch)
{
    // Pictures and stones share their index, since addStones adds them in step.
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        if (m_pictures[i]->containsWorldPoint(touch.location)) {
            moveSelectionFrame(m_selectionFrame, m_pictures[i]);
            setStone(m_stones[i]);
        }
    }
    return true;
}

void CDialogBulidUpStoneSelect::onYes()
{
    if (m_chosen.item_id != ITEM_NONE)
        onExitDialog();
    else
        dialogs().ShowMessagePopupDialog("", mainText("STR_SELECT_STONE_MSG"), 1);
}

void CDialogBulidUpStoneSelect::onNo()
{
    // Drops an earlier pick, so that declining reports an empty record.
    setStone({});
    onExitDialog();
}

void CDialogBulidUpStoneSelect::onExitDialog()
{
    m_onExit(this, m_chosen);
    hide();
}
