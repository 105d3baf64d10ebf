#include "Dialog/Fight/ElementIcons.h"

#include "Combat/Effects.h"
#include "Data/Animations.h"

namespace {

/// The numbers of the "batt_ele" frames, from the first element on.
constexpr int ICONS[][5] = {
    {3, 7, 5, 6, 6},
    {4, 5, 7, 6, 6},
    {2, 6, 6, 6, 6},
    {1, 6, 6, 6, 6},
};

} // namespace

std::vector<std::string> elementIconsOf(int element)
{
    if (element < combat::ELEMENT_FIRE || element > combat::ELEMENT_UNDEAD)
        return {};

    std::vector<std::string> pictures;
    for (const int number : ICONS[element - combat::ELEMENT_FIRE])
        pictures.push_back(numberedFrame("batt_ele", number));
    return pictures;
}
