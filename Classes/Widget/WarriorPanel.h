#pragma once

#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Widget/ElementMarks.h"

class CWarrior;

/// A character standing behind a plate with the nickname, the worn sword and its elements. The sprite itself is the
/// plate. Its pictures are in the sheet avatar.
class WarriorPanel : public engine::Sprite
{
public:
    /// Starts with nobody on it.
    explicit WarriorPanel(engine::Size nicknameBox = {120, 20}, float nicknameSize = 16);

    /// Shows no sword unless the character has the details of the one it wears.
    void show(const CWarrior& character);
    void showNobody();
    /// Writes the enchant level on the sword's thumbnail too. For a panel that will not change any more.
    void addEnchantBadge();

private:
    void showSword(const user_sword_info& sword);
    void showNoSword();
    void showMarks(const user_sword_info& sword);

    int m_swordPlus = 0;
    engine::Sprite* m_pPortrait;
    engine::Label* m_pNicknameLabel;
    engine::Sprite* m_pSwordImage;
    engine::Label* m_pSwordNameLabel;
    std::array<engine::Sprite*, std::tuple_size_v<ElementMarks>> m_pElementIcon{};
};
