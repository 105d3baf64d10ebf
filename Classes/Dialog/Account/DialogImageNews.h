#pragma once

#include "Dialog/Common/ExitPopup.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Model/News.h"

/// One picture of the news. A tap on it opens the item's link, and a check box hides the item for two days.
class CDialogImageNews : public ExitPopup
{
public:
    static engine::Ptr<CDialogImageNews> create(const _eNews& news, const std::string& picturePath);

    CDialogImageNews(_eNews news, std::string picturePath);

    /// Succeeds also with a picture that cannot be read; the file is deleted and the popup closes by itself.
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onOK() override;

private:
    void addPicture(const engine::Ptr<engine::Node>& picture);
    void addControls();
    void onNotNotiforThreeDays(engine::MenuItem* sender);

    _eNews m_news;
    std::string m_picturePath;
    bool m_doNotShow = false;
    engine::ScrollView* m_scrollView = nullptr;
};
