/*
 * Declares the village screen, which joins three kinds of work: building and refreshing the
 * widgets, moving between places, and talking to the server. The public methods are the ones that
 * dialogs and menu controllers can reach; the steps between them are private. Requests and their
 * handlers come in pairs, and the closing of a dialog often leads back into the entry chain at
 * some step. The controllers and the report queue are members and live as long as the scene, while
 * the widgets are only pointed to.
 */
#pragma once

#include "Dialog/Common/CommonMenuController.h"
#include "Engine/Actions.h"
#include "Network/QuestReportQueue.h"
#include "Scene/SceneBase.h"
#include "Scene/VilliageMenuController.h"

class StatusPanel;
class VillageSquare;

namespace tarnwick {
// Handlers take replies by reference, so declarations are enough and the generated protocol
// headers stay out of the files that include this one.
class ResCharacterEquipmentsInfo;
class ResColosseumLetterNew;
class ResGetCharacterInfoNickname;
class ResKaKaoInvite;
class ResLevelUpReward;
class ResMyInventoryItemList;
class ResNotRewardClearQuest;
class ResRecoveryUse;
} // namespace tarnwick

/// The village: the hub between fights, from which the five places are entered.
class MainScene : public CSceneBase
{
public:
    // Every call builds a new scene with a new layer; no instance is kept.
    static engine::Ptr<engine::Scene> scene() { return sceneWith<MainScene>(); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(const engine::Touch&) override;

    /// Stops everything that could still act on the character. Call it before asking for the next scene.
    void prepareToLeave();

    // The places

    VillageSquare& square() const { return *m_background; }
    VilliageMenuController& villageMenu() { return m_villageMenu; }

    /// Lights up that place alone. `PLACE_NONE` also clears the selection.
    void setUIPlaceSelected(velmPlace place);
    /// Clears the selection and closes its balloon.
    void reSetPlaceSelect();

    // After a dialog has closed

    void onMagicDone();
    void onBlackSmithDone(const std::vector<quest_send_mission_info>& reports);
    // Cash needs this explicit update after a purchase or reward, because the timer behind
    // refreshChargeInfo redraws only the potion and ticket figures.
    void onGateDone() { updateCash(); }
    void onStoreDone() { updateCash(); }
    void onInnDone() { updateCash(); }
    void onCashShopDone();
    // Asks again whether a letter is new, which sets or removes the badge. The later steps of the
    // chain then follow as on entry.
    void onLetterDone() { reqColosseumLetterNew(); }
    void onMyInfoCallback();

    // The potion

    void refreshPotionCount();
    void reqRecoveryUse();

private:
    // MainScene.cpp
    void CreateVillage();
    void bindPlaces();
    void addBottomBar();
    void addTopButtons();
    void endTutorial();
    static void removeAllFightSpriteFrameCache();
    static void removeCashSpriteFrameCache();

    void updateCash();
    void refreshTicketCount();
    void refreshChargeInfo();
    void startChargeRefresh();
    void restartCountdowns();
    void showNewLetterBadge(bool shown);

    // Nothing uses these six.
    static engine::Ptr<engine::Sprite> createQuestButtonSprite();
    static engine::Action createQuestButtonAnimate();
    void menuCloseCallback();
    void setPoisonUpdateTime() {}
    void setColosseumTicketUpdateTime() {}
    void setPoisonCharge(bool) {}

    // MainScene.Navigation.cpp
    void onTouchedPlace();
    void onPlaceSelected(velmPlace place);
    void onNotification(const engine::Object* payload);
    void onBackCallback();
    void menuLetterCallback();
    void menuMyInfoCallback();

    // MainScene.Requests.cpp. The first six are the entry chain, in which each reply sends the next request.
    void reqGetMyInventoryItemList();
    void reqCharacterEquipmentsInfo(const std::vector<int>& uids);
    void reqColosseumLetterNew();
    void reqGetCharacterInfoNickname();
    void reqNotRewardClearQuest();
    void reqLevelUpReward(int level);
    void reqSendOnGoingQuestMission(const std::vector<quest_send_mission_info>& reports);
    void reqKaKaoInvite();

    void onHandleGetMyInventoryItemListResponse(const tarnwick::ResMyInventoryItemList& reply);
    void onHandleCharacterEquipmentsInfoResponse(const tarnwick::ResCharacterEquipmentsInfo& reply);
    void onHandleColosseumLetterNewResponse(const tarnwick::ResColosseumLetterNew& reply);
    void onHandleGetCharacterInfoNicknameResponse(const tarnwick::ResGetCharacterInfoNickname& reply);
    void onHandleNotRewardClearQuestResponse(const tarnwick::ResNotRewardClearQuest& reply);
    void onHandleLevelUpRewardResponse(const tarnwick::ResLevelUpReward& reply);
    void onHandleRecoveryUseResponse(const tarnwick::ResRecoveryUse& reply);
    void onHandleSendKaKaoInviteResponse(const tarnwick::ResKaKaoInvite& reply);

    void showClearedQuest();
    void onQuestCompletedDone(enumPopupResult result);
    // Starts the whole chain again, so the inventory and the character are fetched anew and a
    // quest still waiting gets its popup.
    void onLevelUpDone() { reqGetMyInventoryItemList(); }
    void onResRecoveryWarningDone();
    void onKakao() { reqKaKaoInvite(); }
    void onKakaoDone() {}

    CommonMenuController m_commonMenu;
    // The scene is still under construction when it is passed here, so the constructor may keep
    // the reference but must not use the scene yet. The same holds for m_missionReports.
    VilliageMenuController m_villageMenu{*this};
    QuestMenuController m_questMenu;
    QuestReportQueue m_missionReports{*this};

    CDialog* m_placeInfoDialog = nullptr;
    // Weak, because the popup can be gone by the time the chain returns. showClearedQuest
    // therefore tests the pointer before asking whether the popup is on stage.
    engine::WeakPtr<CDialog> m_questPopup;

    // This and the widget pointers below are null until CreateVillage has run, so square() must
    // not be called earlier. The widgets belong to the node tree and must not be deleted through
    // these pointers.
    VillageSquare* m_background = nullptr;
    StatusPanel* m_statusPanel = nullptr;
    engine::PictureItem* m_potionButton = nullptr;
    engine::Label* m_potionChargeLabel = nullptr;
    engine::Label* m_potionCountLabel = nullptr;
    engine::Label* m_ticketChargeLabel = nullptr;
    engine::Label* m_ticketCountLabel = nullptr;
    engine::Label* m_cashLabel = nullptr;
    // Null while no badge is shown; unlike the other widgets, it comes and goes with the letter
    // replies.
    engine::Sprite* m_newLetterBadge = nullptr;
};
