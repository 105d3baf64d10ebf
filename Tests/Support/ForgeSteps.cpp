/*
 * Plays the forge's animated screens by touch, waiting for each dialog by its class and finding
 * buttons by their picture.
 */
#include "Tests/Support/ForgeSteps.h"

#include "Dialog/Forge/DialogEnchantAnimaiton.h"
#include "Dialog/Forge/DialogMagicAnimation.h"
#include "Manager/Texts.h"
#include "Widget/Placing.h"

#include <gtest/gtest.h>

namespace support {

void holdHammer(Player& player, double seconds)
{
    // The button is looked up as a sprite, not as a menu item, and the first match is held at its
    // centre.
    for (const auto* sprite : player.findAll<engine::Sprite>(&player.waitFor<CDialogEnchantAnimaiton>())) {
        if (sprite->frame().name == ENCHANT_BUTTON.normal)
            return player.hold(sprite->worldBox().center(), seconds);
    }
    throw std::runtime_error("the hammer screen has no button");
}

void hammer(Player& player)
{
    holdHammer(player, 2.3);
    player.waitUntilClosed<CDialogEnchantAnimaiton>();
}

void craft(Player& player)
{
    player.press(CRAFT_BUTTON.normal);
    // The animation runs between the two messages, so they have to be dismissed in this order.
    dismiss(player, mainText("STR_SUBTRACT_MATERIAL"));
    player.waitFor<CDialogMagicAnimation>();
    dismiss(player, mainText("STR_MIX_COMPLETE_ITEM"));
}

} // namespace support
