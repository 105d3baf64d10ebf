#pragma once

#include "StandIn/Server/Rules/Dice.h"
#include "StandIn/Server/State/Records.h"

#include <span>
#include <string_view>

/// What a player is given: at the start, for the tutorial, for levels and for the coupon.
namespace standin {

constexpr int STARTING_GEMS = 100;
constexpr int MAX_CHARACTERS = 3;
constexpr std::string_view COUPON_CODE = "VELMORANTWELCOME";

/// Adds a character in the first free slot, with the tutorial's kit and a letter of welcome. Null if none is free.
Character* addCharacter(Account& account, const std::string& name, Time now);

/// The tutorial cannot be left, and starts over if it was broken off. It takes its sword and its potion from the first
/// cell of their tabs.
void topUpTutorialKit(Character& character);

// Each of these returns what it gave, and gives it only once.
std::span<const ItemCount> endTutorial(Character& character, Tutorial outcome, Dice& dice);
std::span<const ItemCount> claimLevelReward(Character& character, int level, Dice& dice);
std::span<const ItemCount> redeemCoupon(Account& account, Character& character, Dice& dice);

} // namespace standin
