#pragma once

#include "Widget/Placing.h"

inline const ButtonPictures BACK_BUTTON{"vil_sta_bt_back00.png", "vil_sta_bt_back01.png"};
inline const ButtonPictures LEAVE_BUTTON{"bt_exit.png", "bt_exit1.png"};

/// The buttons in the upper right corner that most screens share. A screen holds one by value.
class CommonMenuController : public engine::Object
{
public:
    /// A screen that must know when the character information closes opens it with a `handler` of its own.
    void addMyInfoButton(engine::Node* screen, int z, const engine::MenuItem::Handler& handler = {});
    void addSettingButton(engine::Node* screen, int z);

    void menuMyInfoCallback();
    void menuSettingCallback();
    void menuBackCallback();
};
