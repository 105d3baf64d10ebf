#pragma once

#include "Model/Clock.h"
#include "Model/GraphUser.h"
#include "Model/Warrior.h"

#include <mutex>
#include <string>
#include <vector>

namespace tarnwick {
class fb_friends;
}

/// The session: the account, its characters and its storage, and the three countdowns.
/// It belongs to the UI thread; only the language may be read from another.
class CUser
{
public:
    /// The first call settles the language: the stored one, or else the device's.
    static CUser* getInstance();
    ~CUser();

    // The account
    std::string getUser_email() const { return m_user_email; }
    void setUser_email(std::string email) { m_user_email = std::move(email); }
    /// "KO" is Korean; the game shows any other code as English.
    std::string getUser_LanguageType() const;
    bool isKorean() const { return getUser_LanguageType() == "KO"; }
    void setUser_LanguageType(std::string code);
    /// Makes the present language the one of the next start.
    void storeLanguage() const;
    int getCash() const { return m_cash; }
    void setCash(int gems) { m_cash = gems; }
    /// The token for push messages.
    std::string getTokenID() const;

    // The colosseum's season. The server counts innings from 1, the client from 0.
    int getInning() const { return m_inning; }
    void setInning(int serverInning) { m_inning = serverInning - 1; }
    std::string getLimit_date() const { return m_limit_date; }
    void setLimit_date(std::string time) { m_limit_date = std::move(time); }

    // The game-services sign-in
    void setResGPGSignIn(int success, std::string email, std::string authToken);
    int isGPGSignInSuccess() const { return m_gpg_sign_in_success; }
    std::string getGPGEmail() const { return m_gpg_email; }
    std::string getGPGAuthToken() const { return m_gpg_auth_token; }

    // The social network
    std::string getFacebookId() const { return m_facebook_id; }
    void setFacebookId(std::string id) { m_facebook_id = std::move(id); }
    std::string getFacebookName() const { return m_facebook_name; }
    void setFacebookName(std::string name) { m_facebook_name = std::move(name); }
    std::vector<engine::Ptr<MyGraphUser>>& getFacebookFriendsList() { return m_facebook_friends_list; }
    void setFacebookFriendsList(const std::vector<engine::Ptr<MyGraphUser>>& friends);
    std::vector<tarnwick::fb_friends>& getFacebookInvitedFriendsList() { return m_facebook_invited_friends_list; }
    void setFacebookInvitedFriendsList(const std::vector<tarnwick::fb_friends>& friends);
    /// Either argument is enough for a match.
    bool IsAlreadInvited(const std::string& inviteId, const std::string& nickname) const;

    // The characters
    /// Appends one, in spite of its name.
    void setWarrior_list(CWarrior character) { m_warrior_list.push_back(std::move(character)); }
    std::vector<CWarrior> getWarrior_list() const { return m_warrior_list; }
    void clearWarrior_list() { m_warrior_list.clear(); }
    int getCurrentWarrior_idx() const { return m_current_warrior_idx; }
    void setCurrentWarrior_idx(int index) { m_current_warrior_idx = index; }
    /// Null if the index names none. Valid until the list changes.
    CWarrior* getCurrentWarrior();
    /// A hook for debugging.
    void printWarrior_list() const {}

    // The storage, which all characters share
    void addUser_warehouse_item(user_items item) { m_user_warehouse_item.push_back(std::move(item)); }
    std::vector<user_items>& getUser_warehouse_item() { return m_user_warehouse_item; }
    void clearUser_warehouse_item() { m_user_warehouse_item.clear(); }
    void addUser_warehouse_sword(user_items sword) { m_user_warehouse_sword.push_back(std::move(sword)); }
    std::vector<user_items>& getUser_warehouse_sword() { return m_user_warehouse_sword; }
    void clearUser_warehouse_sword() { m_user_warehouse_sword.clear(); }
    /// Replaces the record with the same uid, if there is one.
    void addUser_warehouse_detail_sword(const user_sword_info& sword);
    std::vector<user_sword_info> getUser_warehouse_detail_sword() const { return m_user_warehouse_detail_sword; }
    void clearUser_warehouse_detail_sword() { m_user_warehouse_detail_sword.clear(); }
    /// Looks in the storage, then on the current character.
    bool searchUser_all_detail_sword(int uid, user_sword_info& found);

    // The one-second tick. It comes from the game clock and is applied on the UI thread.
    void runStopWatch();
    void stopStopWatch();
    bool getTimerStatus() const { return m_stop_watch != nullptr; }
    void onTimer();

    // The countdowns as the screens show them: "06:59", "14:59" and "01d01h01m01s".
    std::string getPotionRemainChargeTime() const { return m_potion.text; }
    std::string getTicketRemainChargeTime() const { return m_ticket.text; }
    std::string getColosseumRemainChargeTime() const { return m_colosseum.text; }

    void setPotionRemainTime(long seconds) { m_potion.seconds = seconds; }
    void setTicketRemainTime(long seconds) { m_ticket.seconds = seconds; }
    void setColosseumRemainTime(long seconds) { m_colosseum.seconds = seconds; }
    void setPotionRemainTimeMinusASecond() { --m_potion.seconds; }
    void setTicketRemainTimeMinusASecond() { --m_ticket.seconds; }
    void setColosseumRemainTimeMinusASecond() { --m_colosseum.seconds; }

    // One tick of one countdown. At zero the first two grant a charge and the third asks for the server's time.
    void checkPotionChargeTime();
    void checkTicketChargeTime();
    void checkColosseumChargeTime();

    // Restart a countdown from the current character's times. A time that cannot be read changes nothing.
    void setCurrentWarriorPotionRemainTime();
    void setCurrentWarriorTicketRemainTime();
    void setCurrentWarriorColosseumRemainTime();

    // Spend a charge of the current character; false if it has none. The caller tells the server.
    bool drinkHealingPotion();
    bool submitTicket();

private:
    struct Countdown
    {
        long seconds = 0;
        std::string text;
    };
    struct Charge;
    static const Charge POTION;
    static const Charge TICKET;

    CUser();
    void showOrGrant(const Charge& charge, Countdown& countdown);
    void restart(const Charge& charge, Countdown& countdown);
    bool spend(const Charge& charge);

    std::string m_user_email;
    mutable std::mutex m_languageMutex;
    std::string m_user_language_type;
    int m_cash = 0;
    int m_inning = 0;
    std::string m_limit_date;

    int m_gpg_sign_in_success = 0;
    std::string m_gpg_email;
    std::string m_gpg_auth_token;

    std::string m_facebook_id;
    std::string m_facebook_name;
    std::vector<engine::Ptr<MyGraphUser>> m_facebook_friends_list;
    std::vector<tarnwick::fb_friends> m_facebook_invited_friends_list;

    std::vector<CWarrior> m_warrior_list;
    int m_current_warrior_idx = 0;

    std::vector<user_items> m_user_warehouse_item;
    std::vector<user_items> m_user_warehouse_sword;
    std::vector<user_sword_info> m_user_warehouse_detail_sword;

    static constexpr long POTION_RECHARGE_SECONDS = 420;
    static constexpr long TICKET_RECHARGE_SECONDS = 900;
    Countdown m_potion{POTION_RECHARGE_SECONDS};
    Countdown m_ticket{TICKET_RECHARGE_SECONDS};
    Countdown m_colosseum;
    std::unique_ptr<Clock::Timer> m_stop_watch;
};

inline CUser& user()
{
    return *CUser::getInstance();
}

/// The character being played. Throws std::logic_error before one is chosen: where that can be, ask
/// CUser::getCurrentWarrior().
CWarrior& warrior();
