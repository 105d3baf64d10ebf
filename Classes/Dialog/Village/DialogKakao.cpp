/*
 * Shows invitation rewards in two fixed columns, with the number of invitations below, and sends a
 * link through the platform layer. Both the send button and the exit button end in onDialogExit(),
 * so the caller's exit handler serves for either.
 */
#include "Dialog/Village/DialogKakao.h"

#include "Data/ItemFactory.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr float TIER_X[] = {105, 291};

TextStyle smallText()
{
    return gameText(14, {}, Align::Left, VAlign::Top);
}

} // namespace

CDialog* CDialogManager::ShowKakaoDialog(const std::vector<reward_kakao>& tiers, int inviteCount,
                                         const std::string& link, const std::string& message, ExitCallback onExit)
{
    return show(CDialogKakao::create(tiers, inviteCount, link, message),
                [&](auto& dialog) { dialog.setPopupExitCallBackHandler(onExit); });
}

CDialogKakao::CDialogKakao(std::vector<reward_kakao> tiers, int inviteCount, std::string link, std::string message)
    : m_tiers(std::move(tiers)), m_inviteCount(inviteCount), m_link(std::move(link)), m_message(std::move(message))
{}

bool CDialogKakao::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow("vil_sta_kakao.png");
    // The smaller count wins: three tiers fill both columns and drop the third, one tier leaves
    // the right column empty.
    for (std::size_t index = 0; index < std::min(m_tiers.size(), std::size(TIER_X)); ++index)
        addTier(m_tiers[index], TIER_X[index]);
    addLabel(m_window, std::to_string(m_inviteCount), smallText(), {216, 68});
    addButton(m_window, {"vil_sta_bt_kakao.png", "vil_sta_bt_kakao.png"}, {m_window->width() / 2, 35},
              {this, &CDialogKakao::onKakao});
    addButton(this, EXIT_BUTTON, {710, 460}, {this, &CDialogKakao::onBack}, 100);
    return true;
}

// A tier whose item is unknown is left out, picture and text alike. Its column stays empty,
// because the other tier keeps its own x.
void CDialogKakao::addTier(const reward_kakao& tier, float x)
{
    item_info item;
    if (!itemFactory().getItem(tier.reward_item_id, item))
        return;
    addSprite(m_window, item.image, {x, 153});
    addLabel(m_window, tier.reward_ment, smallText(), {x, 100});
}

// The dialog exits right after handing over the link and does not look at any outcome of the
// sending.
void CDialogKakao::onKakao()
{
    platformManager().sendKakaoLink(m_link, m_message);
    onExitDialog();
}
