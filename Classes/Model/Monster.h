/*
 * Stores the figures of one opponent as plain values, without checks or calculations. They arrive
 * in two steps: the readMonster overloads in ReplyRecords fill in identity, strength, attacks and
 * promised rewards, and readDrops adds the gold and the items. The first step leaves the drops as
 * they are, so an object that is used again keeps the earlier ones until the second step replaces
 * them. Numbers start at zero, the texts and the item list empty.
 */
#pragma once

#include <string>
#include <vector>

/// One monster of an encounter, as the server rolled it. Its pictures and shown name come from the catalogue.
class CMonster
{
public:
    int getMonster_id() const { return m_monster_id; }
    void setMonster_id(int value) { m_monster_id = value; }
    std::string getName() const { return m_name; }
    void setName(std::string value) { m_name = std::move(value); }
    std::string getInfo() const { return m_info; }
    void setInfo(std::string value) { m_info = std::move(value); }
    int getLevel() const { return m_level; }
    void setLevel(int value) { m_level = value; }
    int getImage_type() const { return m_image_type; }
    void setImage_type(int value) { m_image_type = value; }
    int getHp() const { return m_hp; }
    void setHp(int value) { m_hp = value; }
    int getAttribute() const { return m_attribute; }
    void setAttribute(int value) { m_attribute = value; }

    // The usual attack. Delays are in milliseconds.
    int getType1_power_min() const { return m_type1_power_min; }
    // Minimum and maximum are stored independently and nothing here compares them, so their order
    // is up to whoever sets them.
    void setType1_power_min(int value) { m_type1_power_min = value; }
    int getType1_power_max() const { return m_type1_power_max; }
    void setType1_power_max(int value) { m_type1_power_max = value; }
    int getType1_delay() const { return m_type1_delay; }
    void setType1_delay(int value) { m_type1_delay = value; }

    // The other attack, and its chance in percent.
    int getType2_probablity() const { return m_type2_probablity; }
    void setType2_probablity(int value) { m_type2_probablity = value; }
    int getType2_power_min() const { return m_type2_power_min; }
    void setType2_power_min(int value) { m_type2_power_min = value; }
    int getType2_power_max() const { return m_type2_power_max; }
    void setType2_power_max(int value) { m_type2_power_max = value; }
    int getType2_delay() const { return m_type2_delay; }
    void setType2_delay(int value) { m_type2_delay = value; }

    // The rewards as announced with the encounter. Gold is a range here, while getGold() gives the
    // amount that was dropped.
    int getReward_exp() const { return m_reward_exp; }
    void setReward_exp(int value) { m_reward_exp = value; }
    int getReward_gold_min() const { return m_reward_gold_min; }
    void setReward_gold_min(int value) { m_reward_gold_min = value; }
    int getReward_gold_max() const { return m_reward_gold_max; }
    void setReward_gold_max(int value) { m_reward_gold_max = value; }

    // What it dropped; known only once it is beaten.
    int getGold() const { return m_gold; }
    void setGold(int value) { m_gold = value; }
    // Returns a copy, so changing the result leaves the monster's own list alone.
    std::vector<int> getItem_list() const { return m_item_list; }
    void setItem_list(std::vector<int> itemIds) { m_item_list = std::move(itemIds); }

    /// A hook for debugging.
    void printData() const {}

private:
    int m_monster_id = 0;
    std::string m_name;
    std::string m_info;
    int m_level = 0;
    int m_image_type = 0;
    int m_hp = 0;
    int m_attribute = 0;
    int m_type1_power_min = 0;
    int m_type1_power_max = 0;
    int m_type1_delay = 0;
    int m_type2_probablity = 0;
    int m_type2_power_min = 0;
    int m_type2_power_max = 0;
    int m_type2_delay = 0;
    int m_reward_exp = 0;
    int m_reward_gold_min = 0;
    int m_reward_gold_max = 0;
    int m_gold = 0;
    // Item ids in the order of the reply, without counts; an id that the reply lists twice is here
    // twice.
    std::vector<int> m_item_list;
};
