/*
 * Shows one news picture in a scrolling view, with an exit button and a check box. Whether
 * m_scrollView is set records if init could read the picture; the later steps depend on it. The
 * check box only changes m_doNotShow, and the choice is stored when the player leaves by the exit
 * button.
 */
#include "Dialog/Account/DialogImageNews.h"

#include "Manager/DBManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Widget/Placing.h"

#include <filesystem>

using namespace engine;

namespace {

/// A touch that travels further is scrolling.
constexpr float MAX_TAP_TRAVEL = 20;

// Each value is the tag of its item and also its place in the list that addControls builds, so the
// two orders must agree.
enum CheckState
{
    UNCHECKED,
    CHECKED
};

Ptr<MenuItem> makeCheckState(const std::string& picture, CheckState state)
{
    Ptr<MenuItem> item = makeButton({picture, picture});
    item->setTag(state);
    return item;
}

} // namespace

CDialog* CDialogManager::ShowImageNewsDialog(const _eNews& news, const std::string& picturePath, ExitCallback onExit)
{
    return show(CDialogImageNews::create(news, picturePath),
                [&](auto& dialog) { dialog.setExitCallBackHandler(onExit); });
}

Ptr<CDialogImageNews> CDialogImageNews::create(const _eNews& news, const std::string& picturePath)
{
    return engine::create<CDialogImageNews>(news, picturePath);
}

CDialogImageNews::CDialogImageNews(_eNews news, std::string picturePath)
    : m_news(std::move(news)), m_picturePath(std::move(picturePath))
{}

bool CDialogImageNews::init()
{
    if (!initWithColor(DIMMED))
        return false;
    addWindow("noti_win.png");
    addSprite(m_window, "noti_textbox.png", {225, 239});

    // The controls come only with a picture. Without one there is no exit button, and the popup
    // relies on onEnterTransitionDidFinish to close it.
    if (const Ptr<Texture> texture = Texture::load(m_picturePath)) {
        addPicture(make<Sprite>(Frame::whole(texture, m_picturePath)));
        addControls();
    } else {
        std::error_code ignored;
        // The error code keeps a failed removal from throwing; the popup closes either way.
        std::filesystem::remove(m_picturePath, ignored);
    }
    return true;
}

void CDialogImageNews::addPicture(const Ptr<Node>& picture)
{
    m_scrollView = m_window->addChild(make<ScrollView>(Size{382, 357}, picture));
    m_scrollView->setDirection(ScrollDirection::Vertical);
    m_scrollView->setPosition({40, 60});
    m_scrollView->scrollToTop();
}

void CDialogImageNews::addControls()
{
    addButton(m_window, {"noti_exit00.png", "noti_exit01.png"}, {400, 40}, {this, &CDialogImageNews::onOK});
    addSprite(m_window, "noti_3.png", {114, 40});

    const std::vector states{makeCheckState("noti_3off.png", UNCHECKED), makeCheckState("noti_3on.png", CHECKED)};
    const MenuItem::Handler onToggle{this, &CDialogImageNews::onNotNotiforThreeDays};
    addMenu(m_window, make<ToggleItem>(states, onToggle), {40, 40});
}

void CDialogImageNews::onEnterTransitionDidFinish()
{
    // Not at once: the popup is still being opened.
    if (!m_scrollView)
        scheduleOnce(&CDialogImageNews::onDialogExit, 0);
}

void CDialogImageNews::onTouchEnded(const Touch& touch)
{
    // Only the straight distance from start to end counts: a move of (12, 16) is exactly 20 and
    // still a tap, while (15, 15) is about 21.2 and is not.
    const bool isTap = (touch.location - touch.start).length() <= MAX_TAP_TRAVEL;
    if (isTap && !m_news.news_url.empty() && m_scrollView && m_scrollView->containsWorldPoint(touch.location))
        platformManager().getMarketView(m_news.news_url);
}

void CDialogImageNews::onNotNotiforThreeDays(MenuItem* sender)
{
    // The cast holds because addControls gives this handler to a ToggleItem only.
    m_doNotShow = static_cast<ToggleItem*>(sender)->state() == CHECKED;
}

void CDialogImageNews::onOK()
{
    // Stored before closing. The automatic close after an unreadable picture calls onDialogExit
    // directly and so records nothing.
    if (m_doNotShow)
        dataDB().insertImageNewsInfo(m_news);
    onDialogExit();
}
