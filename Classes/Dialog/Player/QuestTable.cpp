/*
 * Shows quests as a table of equal bars. Since the table stores just a member pointer to the
 * getter of its list, the row count, the cell contents and the touch handler each look the list up
 * on the current character, and an index is valid for the list as it stands at that moment. Bars
 * come from the table's pool where it has one to give, so filling a bar also has to clear what it
 * showed before.
 */
#include "Dialog/Player/QuestTable.h"

#include "Manager/QuestManager.h"
#include "Model/User.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr Size CELL_SIZE{238, 35};
constexpr int ICON_TAG = 9999;

} // namespace

QuestTableCell::QuestTableCell()
{
    setSize(CELL_SIZE);
    addSprite(this, "vil_que_notibar.png", center());
    m_title = addLabel(this, "", gameText(13, {217, 35}), center() + Vec2{21, 0}, 1);
}

void QuestTableCell::setQuest(const quest_info& quest)
{
    m_title->setText(quest.title);
    // A reused bar may still hold its former quest's icon, which would stay visible if the new
    // quest has no picture.
    removeChildByTag(ICON_TAG);
    if (const std::string picture = questManager().getQuestTypeSpriteName(quest.quest_type); !picture.empty()) {
        Sprite* icon = addChild(makeSprite(picture), 0, ICON_TAG);
        icon->setPosition({icon->width() / 2 + 10, height() / 2});
    }
}

QuestTable::QuestTable(List list, int rowsInView, Callback<const quest_info&> onTouched)
    : TableView(this, {CELL_SIZE.width, CELL_SIZE.height * rowsInView}), m_list(list)
{
    setFillsFromTop(true);
    setIgnoresAnchor(false);
    setCellTouchedHandler(
        [this, onTouched = std::move(onTouched)](const TableCell* cell) { onTouched(quests().at(cell->index())); });
}

std::vector<quest_info>& QuestTable::quests() const
{
    return (warrior().*m_list)();
}

Size QuestTable::cellSize() const
{
    return CELL_SIZE;
}

Ptr<TableCell> QuestTable::cellAt(TableView& table, int index)
{
    Ptr<TableCell> cell = table.dequeueCell();
    if (!cell)
        cell = make<QuestTableCell>();
    static_cast<QuestTableCell&>(*cell).setQuest(quests().at(index));
    return cell;
}
