/*
 * Keeps one character's state in memory: figures, worn equipment, charge times, the bag, sword
 * records and quests. The setters store what they are given without checks or side effects, so the
 * caller must keep related values in step. CUser holds the characters by value, and its countdowns
 * read and write the charges and their times through the accessors here. Some lists are handed out
 * as copies and others as references, which decides whether a caller's edit reaches the character.
 */
#pragma once

#include "Model/Items.h"
#include "Model/Monster.h"
#include "Model/Quest.h"

#include <string>
#include <vector>

/// One character: the figures that the server reports, and the lists gathered while it is played.
class CWarrior
{
public:
    // Also names the character in the server time request that CUser sends when the season's
    // countdown ends.
    std::string getNickName() const { return m_nickname; }
    void setNickName(std::string value) { m_nickname = std::move(value); }
    int getSlot() const { return m_slot; }
    void setSlot(int value) { m_slot = value; }
    int getTutorial() const { return m_tutorial; }
    void setTutorial(int value) { m_tutorial = value; }
    int getMoney() const { return m_money; }
    void setMoney(int value) { m_money = value; }
    int getInventory_value() const { return m_inventory_value; }
    void setInventory_value(int value) { m_inventory_value = value; }

    int getCurrent_hp() const { return m_current_hp; }
    // Not limited to the total; drinkHealingPotion fills it by passing getTotal_hp().
    void setCurrent_hp(int value) { m_current_hp = value; }
    int getTotal_hp() const { return m_total_hp; }
    void setTotal_hp(int value) { m_total_hp = value; }
    int getDefault_power() const { return m_default_power; }
    void setDefault_power(int value) { m_default_power = value; }

    // `exp` is the total; `exp_now` of `exp_need` is the progress within the level.
    int getLevel() const { return m_level; }
    // Changes the level alone; the experience figures and the reward have their own setters and
    // are not recalculated.
    void setLevel(int value) { m_level = value; }
    int getExp() const { return m_exp; }
    void setExp(int value) { m_exp = value; }
    int getExp_now() const { return m_exp_now; }
    void setExp_now(int value) { m_exp_now = value; }
    int getExp_need() const { return m_exp_need; }
    void setExp_need(int value) { m_exp_need = value; }
    int getLevelup_reward() const { return m_levelup_reward; }
    void setLevelup_reward(int value) { m_levelup_reward = value; }

    // `wear_sword` and `wear_armor` are uids; 0 for none.
    int getWear_sword() const { return m_wear_sword; }
    // Takes a uid, not an item id. getCostume_attack_point uses it to find the sword's record, and
    // the item id comes from there.
    void setWear_sword(int value) { m_wear_sword = value; }
    int getWear_armor() const { return m_wear_armor; }
    void setWear_armor(int value) { m_wear_armor = value; }
    int getWear_armor_item_id() const { return m_wear_armor_item_id; }
    // Independent of the uid above: after a change of armour both have to be set, or they describe
    // different pieces.
    void setWear_armor_item_id(int value) { m_wear_armor_item_id = value; }

    // Colosseum
    int getWin() const { return m_win; }
    void setWin(int value) { m_win = value; }
    int getLose() const { return m_lose; }
    void setLose(int value) { m_lose = value; }
    int getChaos() const { return m_chaos; }
    void setChaos(int value) { m_chaos = value; }
    int getColosseum_point() const { return m_colosseum_point; }
    void setColosseum_point(int value) { m_colosseum_point = value; }
    int getRank() const { return m_rank; }
    void setRank(int value) { m_rank = value; }

    // Colosseum tickets and healing charges. CUser's countdowns derive the counts from the server's times.
    int getTicket() const { return m_ticket; }
    // CUser::TICKET points to this and the other three ticket accessors, so their signatures must
    // fit CUser::Charge. A grant sets the count to 1 rather than adding to it.
    void setTicket(int value) { m_ticket = value; }
    // While this is 0, each tick of a running stop watch takes a second off the potion countdown;
    // a higher count pauses it.
    int getRecovery() const { return m_recovery; }
    void setRecovery(int value) { m_recovery = value; }
    std::string getTicket_use_time() const { return m_ticket_use_time; }
    // Written by CUser::spend when a ticket is used and read again when the countdown restarts. A
    // text that cannot be read leaves the countdown as it was.
    void setTicket_use_time(std::string value) { m_ticket_use_time = std::move(value); }
    std::string getRecovery_use_time() const { return m_recovery_use_time; }
    void setRecovery_use_time(std::string value) { m_recovery_use_time = std::move(value); }
    // A stored moment that does not advance by itself. All three countdown restarts measure
    // against it, so set a fresh value before calling them.
    std::string getServer_time() const { return m_server_time; }
    void setServer_time(std::string value) { m_server_time = std::move(value); }

    // The monsters beaten in this dungeon run.
    void addHunting_monster(CMonster entry) { m_hunting_monster.push_back(std::move(entry)); }
    // Returns a copy, so changes to the result do not reach the character.
    std::vector<CMonster> getHunting_monster() const { return m_hunting_monster; }
    void clearHunting_monster() { m_hunting_monster.clear(); }

    // The whole bag.
    void addUser_item(user_items entry) { m_user_item.push_back(std::move(entry)); }
    // A copy as well. The bag and the tabs are separate lists: an entry added, edited or cleared
    // in one stays as it was in the other.
    std::vector<user_items> getUser_item() const { return m_user_item; }
    void clearUser_item() { m_user_item.clear(); }

    // The bag again, by tab. Screens edit these in place. Armour counts as a sword, a gem as a material.
    void addUser_sword(user_items entry) { m_user_sword.push_back(std::move(entry)); }
    // The reference lasts as long as this character object, which sits in CUser's vector; adding
    // or clearing characters there can end it. Adding swords can invalidate iterators and pointers
    // to the entries.
    std::vector<user_items>& getUser_sword() { return m_user_sword; }
    // Clear a tab before filling it anew: adding does not compare uids, so an entry added twice is
    // listed twice.
    void clearUser_sword() { m_user_sword.clear(); }
    void addUser_material(user_items entry) { m_user_material.push_back(std::move(entry)); }
    std::vector<user_items>& getUser_material() { return m_user_material; }
    void clearUser_material() { m_user_material.clear(); }
    void addUser_etc(user_items entry) { m_user_etc.push_back(std::move(entry)); }
    std::vector<user_items>& getUser_etc() { return m_user_etc; }
    void clearUser_etc() { m_user_etc.clear(); }
    void addUser_supplies(user_items entry) { m_user_supplies.push_back(std::move(entry)); }
    std::vector<user_items>& getUser_supplies() { return m_user_supplies; }
    void clearUser_supplies() { m_user_supplies.clear(); }

    // One record for each uid: adding a known one replaces it where it stands.
    void addUser_detail_sword(const user_sword_info& sword) { storeByUid(m_user_detail_sword, sword); }
    // A copy, unlike the tabs. To change a record, pass the edited one to addUser_detail_sword,
    // which finds it by uid.
    std::vector<user_sword_info> getUser_detail_sword() const { return m_user_detail_sword; }
    // Until the records are added again, a worn sword is found only if the storage has its record.
    void clearUser_detail_sword() { m_user_detail_sword.clear(); }

    // Quests, by state.
    void addUser_available_quest(quest_info entry) { m_user_available_quest.push_back(std::move(entry)); }
    // Nothing here moves a quest between states: whoever changes its state removes it from one
    // list and adds it to the other.
    std::vector<quest_info>& getUser_available_quest() { return m_user_available_quest; }
    void clearUser_available_quest() { m_user_available_quest.clear(); }
    void addUser_inprogress_quest(quest_info entry) { m_user_inprogress_quest.push_back(std::move(entry)); }
    std::vector<quest_info>& getUser_inprogress_quest() { return m_user_inprogress_quest; }
    void clearUser_inprogress_quest() { m_user_inprogress_quest.clear(); }
    void addUser_completed_quest(quest_info entry) { m_user_completed_quest.push_back(std::move(entry)); }
    std::vector<quest_info>& getUser_completed_quest() { return m_user_completed_quest; }
    void clearUser_completed_quest() { m_user_completed_quest.clear(); }
    void addUser_notrewardclear_quest(quest_info entry) { m_user_notrewardclear_quest.push_back(std::move(entry)); }
    std::vector<quest_info>& getUser_notrewardclear_quest() { return m_user_notrewardclear_quest; }
    void clearUser_notrewardclear_quest() { m_user_notrewardclear_quest.clear(); }

    /// Looks through the four tabs, not through the whole bag. Like the next, leaves `found` alone when it fails.
    bool searchUser_items_info(int uid, user_items& found) const;
    // Covers this character only; CUser::searchUser_all_detail_sword looks in the shared storage
    // first and then calls this.
    bool searchUser_detail_sword(int uid, user_sword_info& found) const;

    /// The armour's attack bonus. The beast king's set looks at the sword of the session's current character,
    /// whichever character is asked.
    int getCostume_attack_point(int armorItemId) const;

    /// Hooks for debugging.
    void printData() const {}
    void printItemListSize() const {}

private:
    std::string m_nickname;
    int m_slot = 0;
    int m_tutorial = 0;
    int m_money = 0;
    int m_inventory_value = 0;
    int m_current_hp = 0;
    int m_total_hp = 0;
    int m_default_power = 0;
    int m_level = 0;
    int m_exp = 0;
    int m_exp_now = 0;
    int m_exp_need = 0;
    int m_levelup_reward = 0;
    // A uid, matched against the sword records.
    int m_wear_sword = 0;
    int m_wear_armor = 0;
    int m_wear_armor_item_id = 0;
    int m_win = 0;
    int m_lose = 0;
    int m_chaos = 0;
    int m_colosseum_point = 0;
    int m_rank = 0;
    int m_ticket = 0;
    // Starts at 0 like the tickets, so a new character counts as having no charge until the setter
    // is called.
    int m_recovery = 0;
    std::string m_ticket_use_time;
    std::string m_recovery_use_time;
    // Empty until set, as are the two use times above.
    std::string m_server_time;

    std::vector<CMonster> m_hunting_monster;
    // The whole bag, filled separately from the four tabs that follow; searchUser_items_info does
    // not read it.
    std::vector<user_items> m_user_item;
    std::vector<user_items> m_user_sword;
    std::vector<user_items> m_user_material;
    std::vector<user_items> m_user_etc;
    std::vector<user_items> m_user_supplies;
    // Holds at most one record per uid, since storeByUid is the only way in.
    std::vector<user_sword_info> m_user_detail_sword;
    std::vector<quest_info> m_user_available_quest;
    std::vector<quest_info> m_user_inprogress_quest;
    std::vector<quest_info> m_user_completed_quest;
    std::vector<quest_info> m_user_notrewardclear_quest;
};
