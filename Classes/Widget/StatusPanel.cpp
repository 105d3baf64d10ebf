/*
 * Shows the current character's level, hit points and experience. The constructor only builds the
 * pictures and an empty label; showCharacter() then copies in the warrior's numbers. Nothing here
 * follows later changes, so call it or showHitPoints() again after one.
 */
#include "Widget/StatusPanel.h"

#include "Manager/TextManager.h"
#include "Model/User.h"
#include "Widget/Placing.h"

using namespace engine;

StatusPanel* StatusPanel::addTo(Node* background)
{
    StatusPanel* panel = background->addChild(make<StatusPanel>(), 1000);
    panel->setPosition({175, 452});
    panel->showCharacter();
    return panel;
}

StatusPanel::StatusPanel()
{
    setFrame("vil_sta_back.png");
    m_hpBar = addGauge("vil_sta_hp00.png", "vil_sta_hp01.png", {175, 41});
    m_expBar = addGauge("vil_sta_exp00.png", "vil_sta_exp01.png", {175, 25});

    const CTextManager& texts = textManager();
    const TextStyle levelStyle{
        .size = texts.getLevelFontSize(), .box = texts.getLevelDimensions(), .font = texts.getLevelFontName()};
    m_levelLabel = addLabel(this, "", levelStyle, {40, 32});
}

Sprite* StatusPanel::addGauge(const std::string& trough, const std::string& filling, Vec2 position)
{
    Sprite* frame = addSprite(this, trough, position, 10);
    // The filling is a child of the trough, hence the trough's own centre; the filling is what
    // gets returned, as the setters scale it alone.
    return addBar(frame, filling, frame->center(), 11);
}

void StatusPanel::showCharacter()
{
    setLevel(warrior().getLevel());
    showHitPoints();
    setExp(warrior().getExp_now(), warrior().getExp_need());
}

void StatusPanel::showHitPoints()
{
    setHP(warrior().getCurrent_hp(), warrior().getTotal_hp());
}
