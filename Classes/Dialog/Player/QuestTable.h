#pragma once

#include "Engine/TableView.h"
#include "Model/Warrior.h"

namespace engine {
class Label;
}

/// One quest as a bar with its type's icon and its title.
class QuestTableCell : public engine::TableCell
{
public:
    QuestTableCell();

    void setQuest(const quest_info& quest);

private:
    engine::Label* m_title = nullptr;
};

/// One of the current character's quest lists, placed by its centre. It keeps no copy: reload it when the list changes.
class QuestTable : private engine::TableDataSource, public engine::TableView
{
public:
    using List = std::vector<quest_info>& (CWarrior::*)();

    QuestTable(List list, int rowsInView, engine::Callback<const quest_info&> onTouched);

private:
    std::vector<quest_info>& quests() const;

    int cellCount() const override { return static_cast<int>(quests().size()); }
    engine::Size cellSize() const override;
    engine::Ptr<engine::TableCell> cellAt(engine::TableView& table, int index) override;

    List m_list;
};
