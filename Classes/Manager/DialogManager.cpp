/*
 * Keeps the order of the open dialogs and puts them into the running scene. The scene owns the
 * dialogs, while the stack holds weak entries that turn null when a dialog dies. Pushing picks a z
 * from the stack, and popping drops the entry before the scene lets go of the dialog.
 */
#include "Manager/DialogManager.h"

#include "Dialog/Dialog.h"
#include "Engine/Director.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int TOPMOST_Z = 1'000'000;

} // namespace

CDialogManager* CDialogManager::getInstance()
{
    static CDialogManager instance;
    return &instance;
}

int CDialogManager::nextZ() const
{
    int z = static_cast<int>(m_stack.size()) + 1;
    // The stack's size alone is too low after a lower dialog has closed: if only the one with z 3
    // is left, the size gives 2, and this raises it to 3. Topmost dialogs are passed over, or
    // later ones would climb to their level.
    for (const auto& entry : m_stack) {
        if (entry && entry->isOnStage() && entry->z() != TOPMOST_Z)
            z = std::max(z, entry->z());
    }
    return z;
}

void CDialogManager::pushDialog(const Ptr<CDialog>& dialog, bool topmost)
{
    const int z = topmost ? TOPMOST_Z : nextZ();
    // On the stack first: a dialog may open another or close itself as soon as it enters.
    dialog->setDialogId(dialog.get());
    m_stack.emplace_back(dialog.get());
    director().runningScene()->addChild(dialog, z);
}

void CDialogManager::popDialog()
{
    if (m_stack.empty())
        return;
    const CDialog* top = m_stack.back().get();
    m_stack.pop_back();
    director().runningScene()->removeChild(top);
}

void CDialogManager::popDialog(const CDialog* dialog)
{
    const auto entry = std::ranges::find(m_stack, dialog, &WeakPtr<CDialog>::get);
    // A null pointer would match the entry of a dead dialog, so it is ruled out separately.
    if (!dialog || entry == m_stack.end())
        return;
    m_stack.erase(entry);
    director().runningScene()->removeChild(dialog);
}
