#pragma once

#include "Data/Places.h"
#include "Manager/DialogCallbacks.h"
#include "Model/Quest.h"

class MainScene;

/// What the village's own buttons do: choosing and entering a place, the potion, and the bottom bar's dialogs.
class VilliageMenuController : public engine::Object
{
public:
    using PlaceCallback = engine::Callback<VilliageMenuController*>;

    explicit VilliageMenuController(MainScene& owner) : m_owner(owner) {}

    // Choosing a place

    void setCallBacktHandler(PlaceCallback onTouchedPlace) { m_callback = std::move(onTouchedPlace); }
    void doTochedPlaceCallBack() { m_callback(this); }

    void onMagicResearchCenter() { touchPlace(PLACE_MAGIC_WORKSHOP); }
    void onBlacksmithRoom() { touchPlace(PLACE_BLACKSMITH); }
    void onCastleGate() { touchPlace(PLACE_GATE); }
    void onStore() { touchPlace(PLACE_STORE); }
    void onInn() { touchPlace(PLACE_INN); }

    velmPlace selectedPlace() const { return m_selectedPlace; }
    /// What was selected before the last touch.
    velmPlace previousPlace() const { return m_previousPlace; }
    void clearSelection() { m_selectedPlace = m_previousPlace = PLACE_NONE; }

    /// Opens the selected place. Without a sender, clearing the selection is left to the caller.
    void onEnterPlace(const engine::Object* sender);

    // The other buttons

    void onDrinkPotion();
    void onCashShop();
    void onQuest();
    void onVilliageInformation();

private:
    void touchPlace(velmPlace place);
    void onDrinkPotionDone(enumPopupResult answer);

    // These pass the closing of a dialog on to the village.
    void onMagicDone();
    void onBlackSmithDone(const std::vector<quest_send_mission_info>& reports);
    void onGateDone();
    void onStoreDone();
    void onInnDone();
    void onCashShopDone();

    MainScene& m_owner;
    PlaceCallback m_callback;
    velmPlace m_selectedPlace = PLACE_NONE;
    velmPlace m_previousPlace = PLACE_NONE;
};

/// The quest list handles its own cells, so no button is bound to this.
class QuestMenuController : public engine::Object
{
public:
    void menuQuestCellCallback() {}
};
