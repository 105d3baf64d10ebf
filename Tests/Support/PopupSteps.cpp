/*
 * Checks a message with one button and closes it; a wrong text is only recorded as a failure, and
 * the button is pressed all the same.
 */
#include "Tests/Support/PopupSteps.h"

#include "Dialog/Common/DialogOneButton.h"
#include "Widget/Placing.h"

#include <gtest/gtest.h>

namespace support {

void dismiss(Player& player, const std::string& text)
{
    EXPECT_TRUE(player.sees(text, &player.waitFor<CDialogOneButton>())) << text;
    player.press(CONFIRM_BUTTON.normal);
}

} // namespace support
