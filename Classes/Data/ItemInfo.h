#pragma once

#include "Data/ItemId.h"

#include <string>

/// Both members hold the same text; screens show the first.
struct item_nameset
{
    std::string name1;
    std::string name2;

    bool operator==(const item_nameset&) const = default;
};

/// Both members hold the same text; screens show the first.
struct item_descriptionset
{
    std::string desc1;
    std::string desc2;

    bool operator==(const item_descriptionset&) const = default;
};

/// One item of the catalogue, with its texts in the language of the launch.
struct item_info
{
    ITEM_ID id = ITEM_NONE;
    std::string image; ///< A frame of the sheet item_thum, in spite of its ".jpg".
    item_nameset name;
    item_descriptionset description;
    int type = ITEM_TYPE_NONE;
    int price = 0;
    int sell_price = 0;

    bool operator==(const item_info&) const = default;
};
