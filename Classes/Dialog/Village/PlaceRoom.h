#pragma once

#include "Data/Places.h"
#include "Dialog/Common/CommonMenuController.h"
#include "Dialog/Common/ExitPopup.h"
#include "Dialog/Village/TutorialPager.h"

#include <optional>

/// The inside of one of the village's places, with a keeper who talks when touched. During the tutorial it has no
/// buttons, and pages through the talks that are held there.
class PlaceRoom : public ExitPopup
{
public:
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// Called when the player leaves by the exit button.
    void setPopupResultHandler(ExitCallback onExit) { setExitCallBackHandler(std::move(onExit)); }
    void onExitButton();

protected:
    explicit PlaceRoom(velmPlace place) : m_place(place) {}

    /// The place's own buttons, which line up to the left of the exit in the order in which they are added.
    virtual void addPlaceButtons() = 0;
    void addPlaceButton(const ButtonPictures& pictures, const engine::MenuItem::Handler& handler);

    /// Comes just before the end of a tutorial talk is announced.
    virtual void onTalkEnded() {}

private:
    void addRoomPicture();
    void addKeeper(engine::Node* talkBox);
    void createTutorialScene(engine::Node* talkBox);
    void CreateCommonMenuButtons();

    velmPlace m_place;
    CommonMenuController m_commonMenu;
    float m_nextButtonX = 0;
    engine::Sprite* m_keeper = nullptr;
    engine::Label* m_talkLabel = nullptr;
    /// In place of the keeper and his label.
    std::optional<TutorialPager> m_pager;
};
