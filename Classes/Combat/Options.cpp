/*
 * Looks up sword options by kind in three ways: whether one is there, the value of the last, and
 * the sum of them all. With values 3 and 5 of one kind, lastOption gives 5 and sumOfOptions gives
 * 8.
 */
#include "Combat/Options.h"

namespace combat {

bool hasOption(const Options& options, SwordOption kind)
{
    return std::ranges::find(options, kind, &user_sword_info_option::attribute) != options.end();
}

int lastOption(const Options& options, SwordOption kind)
{
    const auto last = std::ranges::find(options.rbegin(), options.rend(), kind, &user_sword_info_option::attribute);
    return last == options.rend() ? 0 : last->value;
}

int sumOfOptions(const Options& options, SwordOption kind)
{
    int sum = 0;
    for (const auto& option : options)
        sum += option.attribute == kind ? option.value : 0;
    return sum;
}

} // namespace combat
