#pragma once

#include "Dialog/Common/ResultPopup.h"
#include "Model/Items.h"

class CountStepper;

/// Asks how many pieces of a stack to sell. It is a child of the store and not on the dialog stack, and only a
/// confirmation reaches its handler.
class CDialogCalculator : public ResultPopup
{
public:
    static auto create(int kind, const user_items& item, int cellIndex)
    {
        return engine::create<CDialogCalculator>(kind, item, cellIndex);
    }

    CDialogCalculator(int kind, user_items item, int cellIndex)
        : m_kind(kind), m_item(std::move(item)), m_cellIndex(cellIndex)
    {}

    bool init() override;
    void onRemove() override { removeFromParent(); }

    virtual void onApply() { answer(POPUP_CONFIRM); }
    virtual void onCancel() { hide(); }

    int getItemCount() const;

    // As they were given.
    int kind() const { return m_kind; }
    user_items getSelectedItem() const { return m_item; }
    int cellIndex() const { return m_cellIndex; }

private:
    int m_kind;
    user_items m_item;
    int m_cellIndex;
    CountStepper* m_stepper = nullptr;
};
