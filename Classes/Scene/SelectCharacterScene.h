#pragma once

#include "Model/Warrior.h"
#include "Scene/SceneBase.h"

#include <array>

class UxMenuRadio;
class WarriorPanel;

namespace engine {
class Sprite;
class MenuItem;
} // namespace engine

namespace tarnwick {
class ResCharacterDelete;
class ResCharacterEquipmentsInfo;
class ResGetCharacterList;
class ResLogout;
class ResMyQuest;
class ResMyWareHouseItemList;
} // namespace tarnwick

/// Between the login and the game: lists the account's characters, creates and deletes them, and starts playing one.
///
/// It loads in a chain: the storage, the storage's swords, the characters, then each character's worn sword.
class SelectCharacterScene : public CSceneBase
{
public:
    static constexpr int SLOTS = 3;

    static engine::Ptr<engine::Scene> scene() { return sceneWith<SelectCharacterScene>(); }

    bool init() override;

    virtual bool hasHide() const { return true; }
    virtual bool hasKeyHide() const { return true; }
    virtual const char* getPathBG() const { return nullptr; }

private:
    struct Slot
    {
        engine::MenuItem* item = nullptr;
        engine::Sprite* normal = nullptr;
        engine::Sprite* selected = nullptr;
    };

    // The screen
    void addButtons();
    void uiCreate();
    void uiUpdate(int count);
    void uiUpdateCharacter(int index);
    void onWarriorSlotSelect(UxMenuRadio* sender);
    const CWarrior& selectedWarrior() const;

    // Creating and deleting
    void onCreateCharacter();
    void onCreateYesNoDone(enumPopupResult answer);
    void onCharacterCreateNoti(engine::Object* nickname);
    void onDeleteCharacter();
    void onDeleteYesNoDone(enumPopupResult answer);
    void reqCharacterDelete();
    void onHandleCharacterDeleteResponse(const tarnwick::ResCharacterDelete& reply);

    // Loading
    void reqMyWareHouseItemList();
    void onHandleGetMyWareHouseItemListResponse(const tarnwick::ResMyWareHouseItemList& reply);
    void reqGetCharacterList();
    void onHandleGetCharacterListResponse(const tarnwick::ResGetCharacterList& reply);
    void reqCharacterEquipmentsInfo(const std::vector<int>& uids);
    void onHandleCharacterEquipmentsInfoResponse(const tarnwick::ResCharacterEquipmentsInfo& reply);
    void reqNextWornSword();
    void endLoading();

    /// Meanwhile the slots may show a character that is gone.
    bool isListChanging() const { return m_bListLoading || m_bDeleting; }

    // Leaving: into the game, back to the login, or for good
    void onStartGame();
    void onTutorialYesNoDone(enumPopupResult answer);
    void reqChangeTutorial();
    void onHandleChangeTutorialResponse();
    void reqMyQuest(const std::string& nickname);
    void onHandleMyQuestResponse(const tarnwick::ResMyQuest& reply);
    void onCommonDone();
    void onLogout();
    void onLogoutYesNoDone(enumPopupResult answer);
    void onEnd();
    void onEndYesNoDone(enumPopupResult answer);
    void reqLogout();
    void onHandleLogoutResponse(const tarnwick::ResLogout& reply);

    UxMenuRadio* m_pMenuRadio = nullptr;
    WarriorPanel* m_pInfoPanel = nullptr;
    std::array<Slot, SLOTS> m_slots;

    std::array<CWarrior, SLOTS> m_warrior;
    int m_nWarriorCount = 0;
    /// The character whose worn sword is asked for next.
    int m_nEquipRequestIndex = 0;
    bool m_bListLoading = false;
    bool m_bDeleting = false;
    bool m_bWarehouseSwordRequest = false;
    bool m_bExitAfterLogout = false;
    std::string m_strCreatedNickName;
};
