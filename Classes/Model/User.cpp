/*
 * Holds the session object and the lookups that span the account, its characters and the shared
 * storage. The first getInstance call builds the object and settles the language, so the key-value
 * store and the platform manager must be usable by then. warrior() and the sword search both go
 * through getCurrentWarrior, which turns a bad index into null.
 */
#include "Model/User.h"

#include "Engine/KeyValueStore.h"
#include "Manager/PlatformManager.h"
#include "Network/proto/UserCommand.pb.h"

#include <Poco/String.h>

namespace {

constexpr const char* LANGUAGE_KEY = "language_code";

// The device's language is saved on the first start, so a later change on the device has no
// effect. A stored "ko" comes back as "KO".
std::string settleLanguage()
{
    if (const std::string stored = engine::keyValues().getString(LANGUAGE_KEY); !stored.empty())
        return Poco::toUpper(stored);

    std::string ofDevice = Poco::toUpper(platformManager().getLanguageCode());
    engine::keyValues().setString(LANGUAGE_KEY, ofDevice);
    return ofDevice;
}

} // namespace

CUser* CUser::getInstance()
{
    // Never deleted, so no destructor runs at exit; the static makes the first call build it just
    // once, even with several threads.
    static auto* const instance = new CUser;
    return instance;
}

CUser::CUser() : m_user_language_type(settleLanguage()) {}

CUser::~CUser() = default;

std::string CUser::getUser_LanguageType() const
{
    const std::scoped_lock lock(m_languageMutex);
    return m_user_language_type;
}

// The code is kept as given, and isKorean compares with "KO" exactly, so pass upper case.
void CUser::setUser_LanguageType(std::string code)
{
    const std::scoped_lock lock(m_languageMutex);
    m_user_language_type = std::move(code);
}

void CUser::storeLanguage() const
{
    // The getter copies under the lock, so the lock is not held while the store is written.
    engine::keyValues().setString(LANGUAGE_KEY, Poco::toUpper(getUser_LanguageType()));
}

std::string CUser::getTokenID() const
{
    return platformManager().getRegisteredToken();
}

void CUser::setResGPGSignIn(int success, std::string email, std::string authToken)
{
    m_gpg_sign_in_success = success;
    m_gpg_email = std::move(email);
    m_gpg_auth_token = std::move(authToken);
}

void CUser::setFacebookFriendsList(const std::vector<engine::Ptr<MyGraphUser>>& friends)
{
    m_facebook_friends_list = friends;
}

void CUser::setFacebookInvitedFriendsList(const std::vector<tarnwick::fb_friends>& friends)
{
    m_facebook_invited_friends_list = friends;
}

bool CUser::IsAlreadInvited(const std::string& inviteId, const std::string& nickname) const
{
    return std::ranges::any_of(m_facebook_invited_friends_list, [&](const tarnwick::fb_friends& invited) {
        return invited.fb_invite_id() == inviteId || invited.fb_nickname() == nickname;
    });
}

CWarrior* CUser::getCurrentWarrior()
{
    // With an empty list even the initial index 0 gives null. std::ssize keeps the comparison
    // signed.
    const bool isInList = m_current_warrior_idx >= 0 && m_current_warrior_idx < std::ssize(m_warrior_list);
    return isInList ? &m_warrior_list[m_current_warrior_idx] : nullptr;
}

void CUser::addUser_warehouse_detail_sword(const user_sword_info& sword)
{
    storeByUid(m_user_warehouse_detail_sword, sword);
}

bool CUser::searchUser_all_detail_sword(int uid, user_sword_info& found)
{
    const CWarrior* character = getCurrentWarrior();
    // The character is searched only if the storage has no such uid.
    return findByUid(m_user_warehouse_detail_sword, uid, found) ||
           (character && character->searchUser_detail_sword(uid, found));
}

CWarrior& warrior()
{
    CWarrior* character = user().getCurrentWarrior();
    if (!character)
        throw std::logic_error("no character is being played");
    return *character;
}
