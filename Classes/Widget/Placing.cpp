/*
 * Creates sprites, labels and buttons and attaches them to a parent in one call. Pictures go
 * through `makeSprite`, and the functions that add a button build on `makeButton` and `addMenu`.
 * The raw pointers they return stay valid only while the parent keeps the node.
 */
#include "Widget/Placing.h"

#include "Widget/Sprite.h"

using namespace engine;

Ptr<Sprite> makeSprite(const std::string& picture)
{
    const bool isFile = picture.find('/') != std::string::npos;
    const Ptr<Sprite> sprite = isFile ? Sprite::fromFile(picture) : tw::Sprite::createWithSpriteFrameName(picture);
    // The empty sprite lets callers set positions or read sizes without testing for null.
    return sprite ? sprite : make<Sprite>();
}

Ptr<PictureItem> makeButton(const ButtonPictures& pictures, MenuItem::Handler handler)
{
    return make<PictureItem>(makeSprite(pictures.normal), makeSprite(pictures.pressed), std::move(handler));
}

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int z, int tag)
{
    Sprite* sprite = parent->addChild(makeSprite(picture), z, tag);
    sprite->setPosition(position);
    return sprite;
}

Label* addLabel(Node* parent, const std::string& text, const TextStyle& style, Vec2 position, int z)
{
    Label* label = parent->addChild(make<Label>(text, style), z);
    label->setPosition(position);
    return label;
}

Menu* addMenu(Node* parent, const Ptr<MenuItem>& item, Vec2 position, int z, int tag)
{
    Menu* menu = parent->addChild(make<Menu>(), z, tag);
    // The item stays at the menu's origin, so moving the menu moves the button.
    menu->addChild(item, 0, tag);
    menu->setPosition(position);
    return menu;
}

PictureItem* addButton(Node* parent, const ButtonPictures& pictures, Vec2 position, MenuItem::Handler handler, int z,
                       int tag)
{
    const Ptr<PictureItem> button = makeButton(pictures, std::move(handler));
    addMenu(parent, button, position, z, tag);
    // The local pointer ends here, but the menu made by `addMenu` holds the button.
    return button.get();
}
