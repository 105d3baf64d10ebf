/*
 * Declares a quest bar cell and the data source that fills a table with ten of them, all of one
 * size.
 */
#pragma once

#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TableView.h"

class CUser;

/// A blank quest bar with its type's button.
class CQuestTableCell : public engine::TableCell
{
public:
    CQuestTableCell();

    /// Null until it is set; the bar is not it.
    virtual engine::Sprite* getCellBackground() const { return m_background.get(); }
    virtual void setCellBackground(engine::Sprite* sprite) { m_background = sprite; }
    virtual engine::Menu* getMenu() const { return m_menu.get(); }
    virtual void setMenu(engine::Menu* menu) { m_menu = menu; }

private:
    engine::Ptr<engine::Sprite> m_background;
    // The constructor points this at the menu it has put on the bar; setMenu() only changes the
    // pointer and leaves the bar's children as they are.
    engine::Ptr<engine::Menu> m_menu;
};

class QuestTableDataSource : public engine::TableDataSource
{
public:
    QuestTableDataSource();

    int cellCount() const override { return 10; }
    engine::Size cellSize() const override { return {300, 200}; }
    engine::Ptr<engine::TableCell> cellAt(engine::TableView& table, int index) override;

protected:
    CUser* m_user;
};
