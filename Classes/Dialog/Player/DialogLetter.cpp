/*
 * Shows the letters of one tab at a time as rows of a table. Each fetch empties the list and asks
 * the server for the first letters of one type; a successful reply fills m_letters and reloads the
 * table, which gets its rows through cellCount and cellAt. A touched row opens the reader that
 * fits the tab, and the reader's result handler fetches that type again.
 */
#include "Dialog/Player/DialogLetter.h"

#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/CommandHandler.h"
#include "Network/proto/ColosseumCommand.pb.h"
#include "Widget/MenuRadio.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr Size ROW_SIZE{652, 30};
constexpr int NOTICE_TAB = 0;

/// Only this first page is ever asked for, on purpose.
constexpr int LETTERS_PER_PAGE = 20;

// The read mark decides first: 1 gives mail_icon_02, with or without a reward. An unread letter
// (0) gets mail_icon_01 if it carries a reward, and mail_icon_00 if not.
const char* iconOf(const letter_info& letter)
{
    if (letter.receiver_confirm == 1)
        return "mail_icon_02.png";
    return letter.receiver_confirm == 0 && !letter.reward.empty() ? "mail_icon_01.png" : "mail_icon_00.png";
}

} // namespace

// The row is built once with empty texts and filled by setLetter. Its columns start at 0, 181 and
// 452, and the last ends at 651, just within the row's width of 652.
UserLetterTableCell::UserLetterTableCell()
{
    setSize(ROW_SIZE);
    addSprite(this, "mail_bar.png", center());
    m_icon = addSprite(this, "mail_icon_00.png", {18, 16});
    m_sender = addColumn(0, 181);
    m_title = addColumn(181, 271);
    m_sendTime = addColumn(452, 199);
}

Label* UserLetterTableCell::addColumn(float left, float width)
{
    // The position is the middle of the column: for the title that is 181 + 271 / 2 = 316.5.
    return addLabel(this, "", gameText(16, {width, height()}), {left + width / 2, height() / 2});
}

// Sets the icon and all three texts, because a reused row still holds those of its former letter.
void UserLetterTableCell::setLetter(const letter_info& letter)
{
    m_icon->setFrame(iconOf(letter));
    m_sender->setText(letter.send_nickname);
    m_title->setText(letter.title);
    m_sendTime->setText(letter.send_time);
}

CDialog* CDialogManager::ShowLetterDialog(ExitCallback onExit)
{
    return show(engine::create<CDialogLetter>(), [&](auto& dialog) { dialog.setPopupResultHandler(onExit); });
}

bool CDialogLetter::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow("images/bg/battle_colosseum/mail_back.png");
    addButton(this, EXIT_BUTTON, {710, 460}, {this, &CDialogLetter::onBack}, 100);

    m_table = m_window->addChild(make<TableView>(static_cast<TableDataSource*>(this), Size{ROW_SIZE.width, 230}), 1);
    m_table->setPosition({48, 75});
    m_table->setFillsFromTop(true);
    m_table->setCellTouchedHandler({this, &CDialogLetter::onLetterTouched});

    // Comes after the table, since choosing a tab leads to showLetters, which reloads it.
    createTab();
    return true;
}

void CDialogLetter::createTab()
{
    const UxMenuRadio::Items tabs{
        makeButton({"images/battle_colosseum/tap_noti_01.png", "images/battle_colosseum/tap_noti_00.png"}),
        makeButton({"tap_figh0.png", "tap_figh1.png"})};
    m_tabs = m_window->addChild(UxMenuRadio::create({this, &CDialogLetter::onTap}, tabs));
    m_tabs->alignInRow(0);
    m_tabs->setPosition({115, 361});
    // Selected only once m_tabs is set, because onTap reads the choice back from it.
    m_tabs->setSelectedIndex(NOTICE_TAB);
}

LetterType CDialogLetter::typeOnShow() const
{
    return m_tabs->getSelectedIndex() == NOTICE_TAB ? LETTER_NOTICE : LETTER_FIGHT;
}

void CDialogLetter::onLetterTouched(TableCell* row)
{
    // A row's index is its place in m_letters, as in cellAt. at() throws if there is no such
    // letter.
    const letter_info& letter = m_letters.at(row->index());
    if (typeOnShow() == LETTER_NOTICE)
        dialogs().ShowLetterNotiDialog(letter, {this, &CDialogLetter::onNotiDone});
    else
        dialogs().ShowLetterFightDialog(letter, {this, &CDialogLetter::onFightDone});
}

void CDialogLetter::fetchLetters(LetterType type)
{
    // Emptied before the request, so that no row of the other tab can be touched meanwhile. After
    // a failed request the list therefore stays empty.
    showLetters({});
    // Both ends belong to the range: 0 to 19 makes twenty letters.
    reqColosseumLetter(type, 0, LETTERS_PER_PAGE - 1);
}

void CDialogLetter::showLetters(std::vector<letter_info> letters)
{
    // The list has to change before the reload, because the table reads it through cellCount and
    // cellAt.
    m_letters = std::move(letters);
    m_table->reloadData();
}

void CDialogLetter::reqColosseumLetter(LetterType type, int indexStart, int indexEnd)
{
    startLoading(2);
    awaitReply(&CDialogLetter::onHandleColosseumLetterResponse);
    commands().sendCommand_getReqColosseumLetter(warrior().getNickName(), type, indexStart, indexEnd);
}

void CDialogLetter::onHandleColosseumLetterResponse(const tarnwick::ResColosseumLetter& reply)
{
    if (reply.result_id() == tarnwick::SUCCESS)
        showLetters(toLetters(reply));
    stopLoading();
}

Size CDialogLetter::cellSize() const
{
    return ROW_SIZE;
}

// Takes a row that the table has no more use for, and makes one only if there is none. The cast
// holds because this source makes no other kind of row.
Ptr<TableCell> CDialogLetter::cellAt(TableView& table, int index)
{
    Ptr<TableCell> row = table.dequeueCell();
    if (!row)
        row = make<UserLetterTableCell>();
    static_cast<UserLetterTableCell&>(*row).setLetter(m_letters.at(index));
    return row;
}
