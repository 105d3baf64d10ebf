#pragma once

#include "Data/ItemId.h"
#include "Dialog/Common/ExitPopup.h"

/// What inviting a number of friends earns.
struct reward_kakao
{
    std::string title;
    int require_count = 0;
    std::string reward_ment;
    ITEM_ID reward_item_id = ITEM_NONE;
    int reward_count = 0;
};

/// Shows the first two rewards for inviting friends, and hands an invitation to the messenger.
class CDialogKakao : public ExitPopup
{
public:
    static auto create(const std::vector<reward_kakao>& tiers, int inviteCount, const std::string& link,
                       const std::string& message)
    {
        return engine::create<CDialogKakao>(tiers, inviteCount, link, message);
    }

    CDialogKakao(std::vector<reward_kakao> tiers, int inviteCount, std::string link, std::string message);
    bool init() override;

    void onKakao();
    void onBack() { onExitDialog(); }
    void onExitDialog() { onDialogExit(); }

private:
    void addTier(const reward_kakao& tier, float x);

    std::vector<reward_kakao> m_tiers;
    int m_inviteCount;
    std::string m_link;
    std::string m_message;
};
