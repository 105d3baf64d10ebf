#pragma once

#include "Engine/Geometry.h"
#include "Manager/DialogCallbacks.h"

#include <list>
#include <string>
#include <vector>

class CDialogLevelUp;
class CMonster;
class CSceneBase;
class CWarrior;
enum QUEST_POPUP_TYPE : int;
enum class ColResult : int;
enum class EncounterChoice : int;
enum class FightExit : int;
enum class FightKind : int;
enum class FightResult : int;
enum class InfiResult : int;
enum velmPlace : int;
struct _eNews;
struct _shopitem_info;
struct buy_count_result;
struct item_info;
struct letter_info;
struct monster;
struct quest_info;
struct quest_send_mission_info;
struct reward_kakao;
struct user_items;
struct user_sword_info;

using MissionsCallback = AnswerCallback<const std::vector<quest_send_mission_info>&>;

/// The stack of open dialogs, and the one way to open each of them. A show operation is defined beside its dialog. It
/// returns the dialog, which belongs to the running scene, or null if that could not be made.
class CDialogManager
{
public:
    static CDialogManager* getInstance();

    /// Adds the dialog to the running scene, above the open ones. A topmost one also stays above all later ones.
    void pushDialog(const engine::Ptr<CDialog>& dialog, bool topmost);
    void pushDialog(const engine::Ptr<CDialog>& dialog, bool /*flag*/, bool topmost) { pushDialog(dialog, topmost); }
    void pushDialog(const engine::Ptr<CDialog>& dialog, bool, engine::Color, bool topmost)
    {
        pushDialog(dialog, topmost);
    }

    void popDialog();

    /// Does nothing for a dialog that is not on the stack.
    void popDialog(const CDialog* dialog);

    // Dialog/Common
    CDialog* ShowMessagePopupDialog(const std::string& title, const std::string& message, int seconds,
                                    ExitCallback onExit = {});
    CDialog* ShowOneButtonDialog(const std::string& message, ExitCallback onExit = {});
    CDialog* ShowYesNoDialog(const std::string& message, ResultCallback onResult);
    CDialog* ShowInventoryExtandDialog(int price, ResultCallback onResult);
    CDialog* ShowGetTreasureBoxItemsDialog(const std::vector<int>& itemIds, int money, ExitCallback onExit);
    CDialog* ShowVilliageInformationDialog();

    // Dialog/Account
    CDialog* ShowLoginDialog();
    CDialog* ShowGoogleLoginDialog();
    CDialog* ShowAgreementDialog(ExitCallback onExit);
    CDialog* ShowSignUpDialog();
    CDialog* ShowPasswordFindDialog();
    CDialog* ShowPasswordChangeDialog();
    CDialog* ShowImageNewsDialog(const _eNews& news, const std::string& picturePath, ExitCallback onExit);
    CDialog* ShowInputCharacterNameDialog();

    // Dialog/Village
    CDialog* ShowEnterPlaceInfoDialog(velmPlace place, CSceneBase* scene);
    CDialog* ShowMagicEntranceDialog(CSceneBase* scene, const ExitCallback& onExit = {});
    CDialog* ShowBlackSmithEntranceDialog(CSceneBase* scene, const MissionsCallback& onExit = {});
    CDialog* ShowGateEntranceDialog(CSceneBase* scene, const ExitCallback& onExit = {});
    CDialog* ShowStoreEntranceDialog(CSceneBase* scene, const ExitCallback& onExit = {});
    CDialog* ShowInnEntranceDialog(CSceneBase* scene, const ExitCallback& onExit = {});
    CDialog* ShowKakaoDialog(const std::vector<reward_kakao>& tiers, int inviteCount, const std::string& link,
                             const std::string& message, ExitCallback onExit);
    CDialog* ShowDailyPlayRewardsDialog();

    // Dialog/Inventory
    CDialog* ShowInventoryDialog();

    // Dialog/Forge
    CDialog* ShowEnchantDialog();
    CDialog* ShowEnchantBuildUpStoneDialog(const std::vector<user_items>& stones,
                                           AnswerCallback<const user_items&> onExit);
    CDialog* ShowEnchantProtectStoneDialog(const user_items& stone, ResultCallback onResult);
    CDialog* ShowEnchantAnimationDialog(const user_sword_info& sword, const user_items& buildUpStone,
                                        const user_items& protectStone, const std::vector<user_items>& jewels,
                                        bool socketMode, ExitCallback onExit);
    CDialog* ShowEquipGemDialog();
    CDialog* ShowMagicProduceDialog();
    CDialog* ShowMagicAnimationDialog(ExitCallback onExit);

    // Dialog/Shop
    CDialog* ShowStoreDialog();
    CDialog* ShowBuyStoreItemsDialog(const std::string& message, const item_info& item,
                                     AnswerCallback<const buy_count_result&> onResult);
    CDialog* ShowStorageDialog();
    CDialog* ShowCashShopDialog(ExitCallback onExit);
    CDialog* ShowCashShopBuyConfirmDialog(const _shopitem_info& offer, AnswerCallback<const _shopitem_info&> onBought);

    // Dialog/Player: quests and rewards
    CDialog* ShowQuestDialog();
    CDialog* ShowQuestDetailInfoDialog(const quest_info& quest, QUEST_POPUP_TYPE mode, ResultCallback onResult);
    CDialog* ShowUseItemDialog(const std::vector<user_items>& items, bool obtained, ResultCallback onResult = {});
    CDialog* ShowUseItemDialogDone(const std::vector<user_items>& items, bool obtained, ResultCallback onResult = {});
    CDialogLevelUp* ShowLevelUpDialog(const std::string& message, const std::vector<user_items>& items,
                                      ExitCallback onExit = {});

    // Dialog/Player: the character, letters and settings
    CDialog* ShowMyInfoDialog(ExitCallback onExit = {});
    CDialog* ShowLetterDialog(ExitCallback onExit);
    CDialog* ShowLetterNotiDialog(const letter_info& letter, ResultCallback onResult);
    CDialog* ShowLetterFightDialog(const letter_info& letter, ResultCallback onResult);
    CDialog* ShowSettingDialog();

    // Dialog/Player: friends
    CDialog* ShowInviteFriendsDialog();

    // Dialog/Fight: dungeons
    CDialog* ShowMeetMonsterDialog(const CMonster& met, const monster& info, AnswerCallback<EncounterChoice> onChoice);
    CDialog* ShowInfiniteMonsterDialog(const CMonster& met, const monster& info, const std::vector<user_items>& rewards,
                                       int step, AnswerCallback<EncounterChoice> onChoice);
    CDialog* ShowGetExpDialog(const std::string& amount, ExitCallback onExit);
    CDialog* ShowFightWithMonsterDialog(const CMonster& fought, const monster& info, FightKind kind,
                                        AnswerCallback<FightExit> onExit);
    CDialog* ShowFightWithMonsterDialog(const CMonster& fought, const monster& info, FightKind kind, int step,
                                        const std::vector<user_items>& rewards, AnswerCallback<FightExit> onExit);
    CDialog* ShowDialogFightResult(AnswerCallback<FightResult> onResult, FightResult kind, const monster& info,
                                   const CMonster& fought);
    CDialog* ShowDialogFightTrophyResult(ResultCallback onResult);
    CDialog* ShowDialogInfiFightResult(int step, const std::vector<user_items>& rewards, ResultCallback onResult,
                                       InfiResult kind);

    // Dialog/Fight: the colosseum
    CDialog* ShowMeetPlayerDialog(const CWarrior& opponent, ExitCallback onExit);
    CDialog* ShowFightWithPlayerDialog(const CWarrior& opponent, bool isChaos, ExitCallback onExit);
    CDialog* ShowDialogColFightResult(const std::string& message, const std::string& nickname, ResultCallback onResult,
                                      ColResult kind);

private:
    /// What every show operation does: unless the dialog is null, lets `prepare` hand it its data, and pushes it.
    template <class Dialog, class Prepare>
    Dialog* show(const engine::Ptr<Dialog>& dialog, Prepare prepare)
    {
        if (dialog) {
            prepare(*dialog);
            pushDialog(dialog, false);
        }
        return dialog.get();
    }

    template <class Dialog>
    Dialog* show(const engine::Ptr<Dialog>& dialog)
    {
        return show(dialog, [](Dialog&) {});
    }

    /// For the rooms of the village, which know the scene that they stand over.
    template <class Room, class Handler>
    Room* showOver(CSceneBase* scene, const engine::Ptr<Room>& room, const Handler& onExit)
    {
        return show(room, [&](Room& opened) {
            opened.setParentScene(scene);
            opened.setPopupResultHandler(onExit);
        });
    }

    int nextZ() const;

    /// Bottom first. The entries of dialogs that went with their scene stay on purpose, and raise the z of later ones.
    std::vector<engine::WeakPtr<CDialog>> m_stack;
};

inline CDialogManager& dialogs()
{
    return *CDialogManager::getInstance();
}

/// The game's usual notice: no title, and gone after two seconds.
CDialog* showMessage(const std::string& message, ExitCallback onExit = {});
