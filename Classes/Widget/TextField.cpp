/*
 * Builds an edit box with the game's look, hands it to the parent and returns a plain pointer for
 * further use.
 */
#include "Widget/TextField.h"

using namespace engine;

EditBox* addTextField(Node* parent, const std::string& placeholder, std::size_t maxLength, Vec2 position, Size size)
{
    EditBox* box = parent->addChild(make<EditBox>(size, "images/9patch/editbox.png"));
    box->setPosition(position);
    box->setTextColor(BLACK);
    box->setPlaceholder(placeholder);
    box->setMaxLength(maxLength);
    return box;
}
