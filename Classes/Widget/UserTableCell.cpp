/*
 * Builds a ranking row as five empty labels over a bar picture and later writes one player's
 * figures into them. The constructor tags the labels 100 to 104 from left to right, and show()
 * finds them again by counting through the same tags, so a cell can be filled again for another
 * player.
 */
#include "Widget/UserTableCell.h"

#include "Engine/Log.h"
#include "Engine/Utf8.h"
#include "Manager/TextManager.h"
#include "Model/Colosseum.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

// In the order of the texts in show(). They add up to 651, one less than the cell's width, and put
// the columns at 0, 80, 235, 365 and 458.
constexpr float COLUMN_WIDTHS[] = {80, 155, 130, 93, 193};
constexpr int FIRST_COLUMN_TAG = 100;
constexpr std::size_t LONGEST_SWORD_TEXT = 127; // bytes

} // namespace

UserTableCell::UserTableCell()
{
    setSize(SIZE);
    addSprite(this, "col_bar.png", {})->setAnchor({0, 0});

    const float fontSize = textManager().getMapDescriptionFontSize() - 1;
    float left = 0;
    int tag = FIRST_COLUMN_TAG;
    for (const float width : COLUMN_WIDTHS) {
        Label* column = addLabel(this, "", gameText(fontSize, {width, SIZE.height}), {left, 0});
        column->setAnchor({0, 0});
        column->setTag(tag++);
        left += width;
    }
}

void UserTableCell::show(int rank, const col_user_info& row, bool isChaos)
{
    const std::string sword = concat('+', row.sword_plus, ' ', row.sword_item_name);
    int tag = FIRST_COLUMN_TAG;
    for (const std::string& text : {concat(rank), row.nickname, concat(isChaos ? row.chaos : row.colosseum_point),
                                    concat(row.level), std::string(cutAtCharacter(sword, LONGEST_SWORD_TEXT))})
        childAs<Label>(tag++)->setText(text);
}
