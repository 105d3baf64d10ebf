#pragma once

#include "Dialog/Common/ExitPopup.h"

/// Links the account to the player's social-network id, if the platform knows one. From then on a login also asks
/// the server for the invited friends.
class CDialogInviteFriends : public ExitPopup
{
public:
    bool init() override;
};
