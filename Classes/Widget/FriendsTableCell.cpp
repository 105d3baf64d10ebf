/*
 * Fills a table row with a friend's picture, if there is one, and name, and keeps the id for
 * whoever handles the row.
 */
#include "Widget/FriendsTableCell.h"

#include "Manager/MyPhotoLoader.h"
#include "Model/GraphUser.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr Size CELL_SIZE{300, 50};

} // namespace

FriendsTableCell::FriendsTableCell(const MyGraphUser& person) : m_friendId(person.getProperty(MyGraphUser::ID))
{
    Node::setSize(CELL_SIZE);
    // Without a texture the row shows just the name, at the same place.
    if (const auto texture = MyPhotoLoader::getInstance()->loadTexture(m_friendId)) {
        Sprite* picture = addChild(make<Sprite>(Frame::whole(texture)));
        picture->setAnchor(ANCHOR_BOTTOM_LEFT);
        // Fits the picture to the row's height: one 100 high is scaled by 0.5, and its width
        // shrinks alike.
        picture->setScale(CELL_SIZE.height / picture->height());
    }
    addLabel(this, person.getProperty(MyGraphUser::NAME), gameText(16, {240, 50}, Align::Left), {180, 25});
}
