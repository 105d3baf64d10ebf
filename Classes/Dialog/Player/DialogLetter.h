#pragma once

#include "Dialog/Common/ExitPopup.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"
#include "Model/Colosseum.h"

class UxMenuRadio;

namespace tarnwick {
class ResColosseumLetter;
}

/// One letter as a row: whether it is read, its sender, its title and its time.
class UserLetterTableCell : public engine::TableCell
{
public:
    UserLetterTableCell();

    void setLetter(const letter_info& letter);

private:
    engine::Label* addColumn(float left, float width);

    engine::Sprite* m_icon = nullptr;
    engine::Label* m_sender = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_sendTime = nullptr;
};

/// The character's mailbox, with a tab for notices and one for the reports of fights. It fetches a tab's letters
/// whenever that tab comes up, and again after each reader.
class CDialogLetter : public ExitPopup, private engine::TableDataSource
{
public:
    bool init() override;

    void setPopupResultHandler(ExitCallback onExit) { setExitCallBackHandler(std::move(onExit)); }

private:
    void createTab();
    LetterType typeOnShow() const;
    void onTap() { fetchLetters(typeOnShow()); }
    void onLetterTouched(engine::TableCell* row);
    void onNotiDone() { fetchLetters(LETTER_NOTICE); }
    void onFightDone() { fetchLetters(LETTER_FIGHT); }
    void onBack() { onDialogExit(); }

    void fetchLetters(LetterType type);
    void showLetters(std::vector<letter_info> letters);
    void reqColosseumLetter(LetterType type, int indexStart, int indexEnd);
    void onHandleColosseumLetterResponse(const tarnwick::ResColosseumLetter& reply);

    int cellCount() const override { return static_cast<int>(m_letters.size()); }
    engine::Size cellSize() const override;
    engine::Ptr<engine::TableCell> cellAt(engine::TableView& table, int index) override;

    engine::TableView* m_table = nullptr;
    UxMenuRadio* m_tabs = nullptr;
    std::vector<letter_info> m_letters;
};
