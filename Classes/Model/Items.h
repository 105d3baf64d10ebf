#pragma once

#include "Data/ItemInfo.h"
#include "Data/SwordInfo.h"

#include <algorithm>
#include <string>
#include <vector>

/// One owned sword, or one stack of any other item.
struct user_items
{
    int uid = 0;
    std::string nickname; ///< Of the owner.
    int item_id = 0;
    int count = 0;
    int location = 0;
    int type = 0; ///< An ItemType.

    bool operator==(const user_items&) const = default;
};

struct user_sword_info_option
{
    int value = 0;
    int attribute = 0;

    bool operator==(const user_sword_info_option&) const = default;
};

/// The details of one owned sword.
struct user_sword_info
{
    int uid = 0;
    int socket_total = 0;
    int socket_remain = 0;
    int plus = 0; ///< The enchant level.
    int item_id = 0;
    int delay = 0;
    int power_min = 0;
    int power_max = 0;
    std::vector<user_sword_info_option> options_random;
    std::vector<user_sword_info_option> options_default;
    std::vector<user_sword_info_option> options_all; ///< The default options, then the random ones.
    std::vector<int> socket_items;                   ///< Item ids of the gems.
    item_id_sword_info sword_drawing;
    item_info catalogue_item;
    int build_up_gold = 0; ///< With the stones, the cost of the next enchant.
    int build_up_stone = 0;
};

/// Copies the first record with that uid into `found`, which stays as it is if there is none.
template <class Record>
bool findByUid(const std::vector<Record>& records, int uid, Record& found)
{
    const auto match = std::ranges::find(records, uid, &Record::uid);
    if (match == records.end())
        return false;
    found = *match;
    return true;
}

/// Replaces the record with the same uid where it stands, or appends.
void storeByUid(std::vector<user_sword_info>& swords, const user_sword_info& sword);

std::vector<int> uidsOf(const std::vector<user_items>& items);

/// The last entry with that item id; an empty record if there is none.
user_items lastOfKind(const std::vector<user_items>& items, ITEM_ID id);

/// Takes one piece from the first entry with that uid, which goes with its last piece. False if there is none.
bool takeOnePiece(std::vector<user_items>& items, int uid);
