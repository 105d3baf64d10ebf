#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Engine/ScrollView.h"
#include "Model/Items.h"

/// Asks whether to use the items or, if they were `obtained`, just shows them.
class CDialogUseItem : public ResultPopup
{
public:
    static auto create(const std::vector<user_items>& items, bool obtained)
    {
        return engine::create<CDialogUseItem>(items, obtained);
    }

    CDialogUseItem(std::vector<user_items> items, bool obtained) : m_items(std::move(items)), m_obtained(obtained) {}
    bool init() override;

private:
    engine::Ptr<engine::ScrollView> createItemSheet() const;

    std::vector<user_items> m_items;
    bool m_obtained;
};

/// The same popup, for what came out of a box.
class CDialogUseItemDone : public CDialogUseItem
{
public:
    static auto create(const std::vector<user_items>& items, bool obtained)
    {
        return engine::create<CDialogUseItemDone>(items, obtained);
    }

    using CDialogUseItem::CDialogUseItem;
};
