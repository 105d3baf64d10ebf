/*
 * Runs the steps between a successful login and character selection. The invited friends come
 * first if they are asked for, then the news, then the news pictures one by one. Each reply or
 * closed dialog starts the next step, and `startDownloadImageNews` is the loop: it takes one item
 * from `m_imageNewsQueue` per call and changes the scene once the queue is empty.
 */
#include "Dialog/Account/DialogLogin.h"

#include "Manager/AsynchImageDownloadLayer.h"
#include "Manager/DBManager.h"
#include "Manager/DialogManager.h"
#include "Manager/PlatformManager.h"
#include "Manager/SceneManager.h"
#include "Model/ReplyRecords.h"
#include "Model/User.h"
#include "Network/Base64.h"
#include "Network/CommandHandler.h"
#include "Network/proto/UserCommand.pb.h"

void CDialogLogin::reqFacebookInvitedFriendsList(const std::string& socialId)
{
    startLoading(5);
    awaitReply(&CDialogLogin::onHandleResFacebookFriendsInvited);
    commands().sendCommand_ReqFacebookFriendsInvited(user().getUser_email(), socialId);
}

void CDialogLogin::onHandleResFacebookFriendsInvited(const tarnwick::ResFacebookFriendsInvite& reply)
{
    // On purpose a refusal replaces the list too.
    std::vector<tarnwick::fb_friends> invited(reply.friends().begin(), reply.friends().end());
    // Decoded in the copy, since the reply itself is const.
    for (tarnwick::fb_friends& person : invited)
        person.set_fb_nickname(wire::fromBase64OrSame(person.fb_nickname()));
    user().setFacebookInvitedFriendsList(invited);

    // Comes before `reqNews`, which puts up an indicator of its own that this call would otherwise
    // take down.
    stopLoading();
    reqNews();
}

void CDialogLogin::reqNews()
{
    startLoading(2);
    awaitReply(&CDialogLogin::onHandleNewsResponse);
    // What is in the box, which a Google login leaves empty.
    commands().sendCommand_ReqNews(getEmail(), tarnwick::GOOGLE);
}

void CDialogLogin::onHandleNewsResponse(const tarnwick::ResNews& reply)
{
    stopLoading();
    if (reply.result_id() != tarnwick::SUCCESS)
        return;
    m_newsList = toNews(reply);
    onHandleNewsResponseComplete();
}

void CDialogLogin::onHandleNewsResponseComplete()
{
    m_imageNewsQueue.assign(m_newsList.begin(), m_newsList.end());
    // Only the queue is thinned out; `m_newsList` keeps every item. With three news items of which
    // `selectImageNews` reports one, two pictures are fetched.
    std::erase_if(m_imageNewsQueue, [](const _eNews& news) { return dataDB().selectImageNews(news); });
    startDownloadImageNews();
}

void CDialogLogin::startDownloadImageNews()
{
    startLoading(2);
    if (m_imageNewsQueue.empty()) {
        // The next scene takes the indicator over.
        scenes().setScene(SCENE_SELECT_CHARACTER, ETransition::None, 0.3f);
        return;
    }

    // Kept in a member because the download reports only a path and a flag, while the dialog needs
    // the whole item.
    m_currentImageNews = m_imageNewsQueue.front();
    m_imageNewsQueue.pop_front();
    AsynchImageDownloadLayer* download = addChild(AsynchImageDownloadLayer::create());
    download->setOperationFinishedCallback(this, &CDialogLogin::onNewsImageDownloadComplete);
    download->startDownload(m_currentImageNews.content, nullptr);
}

void CDialogLogin::onNewsImageDownloadComplete(const std::string& picturePath, int ok)
{
    stopLoading();
    // A picture that fails to load is skipped. Either way `onImageNewsDialogCallBack` fetches the
    // next one, so two queued items make three calls of `startDownloadImageNews`, the last of
    // which changes the scene.
    if (ok)
        dialogs().ShowImageNewsDialog(m_currentImageNews, picturePath,
                                      {this, &CDialogLogin::onImageNewsDialogCallBack});
    else
        onImageNewsDialogCallBack();
}
