#pragma once

#include "Engine/Label.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"

#include <utility>

// One call for each row of a screen's layout. A `picture` is the name of a cached frame or, if it has a folder in it,
// of a file. A missing picture gives an empty sprite, never null. What is returned belongs to the parent.

inline constexpr engine::Size SCREEN_SIZE{800, 480};
inline constexpr engine::Vec2 SCREEN_CENTER = SCREEN_SIZE.center();

struct ButtonPictures
{
    std::string normal;
    std::string pressed;
};

inline const ButtonPictures CONFIRM_BUTTON{"bt_conf.png", "bt_conf1.png"};
inline const ButtonPictures CANCEL_BUTTON{"bt_canc.png", "bt_canc1.png"};
inline const ButtonPictures EXIT_BUTTON{"vil_sta_bt_nexit00.png", "vil_sta_bt_nexit01.png"};
inline const ButtonPictures ENTER_BUTTON{"selmap_bt_15.jpg", "selmap_bt_16.jpg"};
inline const ButtonPictures TAKE_BUTTON{"bt_obta.png", "bt_obta1.png"};
inline const ButtonPictures BUY_BUTTON{"bt_purc.png", "bt_purc1.png"};
inline const ButtonPictures ENCHANT_BUTTON{"bt_upgr.png", "bt_upgr1.png"};
inline const ButtonPictures SET_GEM_BUTTON{"bt_jewm.png", "bt_jewm1.png"};
inline const ButtonPictures CRAFT_BUTTON{"bt_prod.png", "bt_prod1.png"};

engine::Ptr<engine::Sprite> makeSprite(const std::string& picture);

/// For a menu that the caller makes, such as a radio or a scroll menu.
engine::Ptr<engine::PictureItem> makeButton(const ButtonPictures& pictures, engine::MenuItem::Handler handler = {});

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 position, int z = 0,
                          int tag = engine::NO_TAG);

engine::Label* addLabel(engine::Node* parent, const std::string& text, const engine::TextStyle& style,
                        engine::Vec2 position, int z = 0);

/// Puts the item into a menu of its own, centred on `position`. The menu gets `z`; both get `tag`.
engine::Menu* addMenu(engine::Node* parent, const engine::Ptr<engine::MenuItem>& item, engine::Vec2 position, int z = 0,
                      int tag = engine::NO_TAG);

/// A two-picture button in a menu of its own, which is the button's `parent()`.
engine::PictureItem* addButton(engine::Node* parent, const ButtonPictures& pictures, engine::Vec2 position,
                               engine::MenuItem::Handler handler, int z = 0, int tag = engine::NO_TAG);

/// Takes a node, if there is one, from its parent and forgets it.
template <class T>
void discard(T*& node)
{
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}
