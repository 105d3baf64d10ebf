#pragma once

#include "Dialog/Account/AccountForm.h"
#include "Model/News.h"

#include <deque>

namespace tarnwick {
class ResFacebookFriendsInvite;
class ResLogin;
class ResNews;
class ResSignUpGoogle;
class ResVersionChk;
} // namespace tarnwick

/// Logs the player in, by e-mail or through Google, and by itself if it remembers how. It then fetches the invited
/// friends, shows the news and goes on to character selection.
class CDialogLogin : public PasswordForm
{
public:
    bool init() override;
    void onEnter() override;

private:
    // By e-mail
    void onLogin();
    void reqVersionChk();
    void onHandleVersionChkResponse(const tarnwick::ResVersionChk& reply);
    void onVersionErrorDone(enumPopupResult answer);
    void reqLogin(const std::string& email, const std::string& password);
    void onHandleLoginResponse(const tarnwick::ResLogin& reply);

    // The other forms
    void onSignUp();
    void onAgreementDone();
    void onPasswordFind();
    void onPasswordChange();

    // Through Google
    void onTryGoogleSignIn();
    void onAgreementDoneGoogle();
    void reqGooglePlusSignIn();
    void signInWithGoogle();
    void onResGooglePlaySignIn();
    void reqSignUpGoogle();
    void onHandleSignUpGoogleResponse(const tarnwick::ResSignUpGoogle& reply);
    void reqLoginGPG();

    // After the login
    void reqFacebookInvitedFriendsList(const std::string& socialId);
    void onHandleResFacebookFriendsInvited(const tarnwick::ResFacebookFriendsInvite& reply);
    void reqNews();
    void onHandleNewsResponse(const tarnwick::ResNews& reply);
    void onHandleNewsResponseComplete();
    void startDownloadImageNews();
    void onNewsImageDownloadComplete(const std::string& picturePath, int ok);
    void onImageNewsDialogCallBack() { startDownloadImageNews(); }

    std::vector<_eNews> m_newsList;
    std::deque<_eNews> m_imageNewsQueue;
    _eNews m_currentImageNews;
    std::string m_marketUrl;
};
