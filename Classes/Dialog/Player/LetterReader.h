#pragma once

#include "Dialog/Inventory/DialogInventory.h"
#include "Model/Colosseum.h"

namespace tarnwick {
class ResColosseumLetterConfirm;
}

/// An open letter with its rewards. It marks the letter as read, and answers confirm after Take or cancel after Close.
/// Of the bag it uses only the re-sync.
class LetterReader : public CDialogInventory
{
public:
    void setPopupResultHandler(ResultCallback onResult) { m_onResult = std::move(onResult); }

    virtual enumPopupResult getPopupResult() const { return m_popupResult; }
    virtual void setPopupResult(enumPopupResult result) { m_popupResult = result; }

    virtual void onTake();
    virtual void onNo();

protected:
    /// `type` is the one that the confirmations name, whatever the letter says.
    LetterReader(letter_info letter, LetterType type) : m_letter(std::move(letter)), m_type(type) {}

    /// `textBox` is in the window's coordinates.
    bool initReader(const std::string& window, engine::Rect textBox);

    const letter_info m_letter;

private:
    void addRewards();
    void addContent(engine::Rect box);
    void close();

    void reqColosseumLetterConfirm(int uid, int letterConfirm, int rewardConfirm);
    void onHandleColosseumLetterConfirmResponse(const tarnwick::ResColosseumLetterConfirm& reply);
    void onEventCharacterUpdateDone() override;

    LetterType m_type;
    enumPopupResult m_popupResult = POPUP_CONFIRM;
    ResultCallback m_onResult;
    bool m_takePending = false;
};
