/*
 * Opens and fills a dialog made of a single picture: the Korean one for Korean users, the English
 * one for everyone else.
 */
#include "Dialog/Common/DialogVilliageInformation.h"

#include "Manager/DialogManager.h"
#include "Model/User.h"

CDialog* CDialogManager::ShowVilliageInformationDialog()
{
    return show(engine::create<CDialogVilliageInformation>());
}

bool CDialogVilliageInformation::init()
{
    if (!CDialog::init())
        return false;
    addWindow(user().isKorean() ? "images/bg/village/vil_info.jpg" : "images/bg/village/vil_info_en.png");
    return true;
}
