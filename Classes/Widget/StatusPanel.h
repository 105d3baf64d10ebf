#pragma once

#include "Engine/Label.h"
#include "Widget/Bar.h"

/// The level with the hit-point and experience bars, in the upper left corner of the village and the encounters.
class StatusPanel : public engine::Sprite
{
public:
    /// Puts a panel that shows the current character in its place on a full-screen background.
    static StatusPanel* addTo(engine::Node* background);

    StatusPanel();

    // From the current character.
    void showCharacter();
    void showHitPoints();

    void setHP(int current, int total) { setHP(barRatio(current, total)); }
    void setHP(float ratio) { m_hpBar->setScaleX(ratio); }
    void setExp(int now, int need) { setExp(barRatio(now, need)); }
    void setExp(float ratio) { m_expBar->setScaleX(ratio); }
    void setLevel(int level) { m_levelLabel->setText(std::to_string(level)); }

private:
    engine::Sprite* addGauge(const std::string& trough, const std::string& filling, engine::Vec2 position);

    engine::Sprite* m_hpBar = nullptr;
    engine::Sprite* m_expBar = nullptr;
    engine::Label* m_levelLabel = nullptr;
};
