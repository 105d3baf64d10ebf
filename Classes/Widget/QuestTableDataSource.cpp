/*
 * Supplies a table with blank quest bars, each carrying a menu with one button, and reuses the
 * cells that the table gives back.
 */
#include "Widget/QuestTableDataSource.h"

#include "Model/User.h"
#include "Widget/Placing.h"

using namespace engine;

CQuestTableCell::CQuestTableCell()
{
    Node* bar = addChild(makeSprite("vil_que_notibar.png"));
    bar->setPosition(bar->center());
    const auto button = makeButton({"vil_que_type_01.png", "vil_que_type_01.png"});
    m_menu = addMenu(bar, button, {button->width() / 2 + 10, bar->height() / 2});
}

QuestTableDataSource::QuestTableDataSource() : m_user(CUser::getInstance()) {}

Ptr<TableCell> QuestTableDataSource::cellAt(TableView& table, int)
{
    // The row number is ignored, so a reused cell is returned without being refilled.
    Ptr<TableCell> cell = table.dequeueCell();
    if (!cell) {
        cell = make<CQuestTableCell>();
        cell->setSize(cellSize());
    }
    return cell;
}
