/*
 * Opens a notice in the shared letter reader, giving it a picture and a layout and adding no
 * content of its own.
 */
#include "Dialog/Player/DialogLetterNoti.h"

#include "Manager/DialogManager.h"

CDialog* CDialogManager::ShowLetterNotiDialog(const letter_info& letter, ResultCallback onResult)
{
    return show(CDialogLetterNoti::create(letter), [&](auto& dialog) { dialog.setPopupResultHandler(onResult); });
}

bool CDialogLetterNoti::init()
{
    return initReader("images/bg/battle_colosseum/mail_mailbox.png", {{40, 165}, {330, 140}});
}
