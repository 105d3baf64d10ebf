/*
 * Builds what the monster encounters share: the picture, the status panel, the description and the
 * monster's figures. Attribute and hit points come from the monster that was met, while picture,
 * name and description come from its catalogue record. A subclass runs this init before adding its
 * buttons, and settles through placeBeside where a value stands next to its caption. The choice is
 * kept in m_result until the popup closes.
 */
#include "Dialog/Fight/EncounterPopup.h"

#include "Dialog/Fight/ElementIcons.h"
#include "Manager/DialogManager.h"
#include "Manager/TextManager.h"
#include "Manager/Texts.h"
#include "Widget/StatusPanel.h"

using namespace engine;

namespace {

constexpr int CORNER_BUTTON_Z = 1000;
constexpr Color HIT_POINT_COLOR{255, 187, 0};

TextStyle descriptionStyle(Size box = {})
{
    return {.size = textManager().getMeetMonsterDescFontSize(),
            .box = box,
            .align = Align::Left,
            .valign = VAlign::Top,
            .font = textManager().getMeetMonsterDescFontName()};
}

} // namespace

bool lookUpMonster(const CMonster& met, monster& record)
{
    return monsterFactory().getMonster(met.getMonster_id() != 0 ? met.getMonster_id() : 1, record);
}

EncounterPopup::EncounterPopup(CMonster met, monster info, int seconds)
    : ExitPopup(seconds), m_monster(std::move(met)), m_monsterInfo(std::move(info))
{}

void EncounterPopup::setExitCallBackHandler(const AnswerCallback<EncounterChoice>& onChoice)
{
    // m_result is read when the popup closes, not when the handler is set, so a later choice gets
    // through. If none was made, the opener receives None.
    ExitPopup::setExitCallBackHandler([this, onChoice] { onChoice(this, m_result); });
}

bool EncounterPopup::init()
{
    if (!ExitPopup::init())
        return false;
    addWindow("images/bg/adventure/" + m_monsterInfo.adventure_picture);
    m_statusPanel = StatusPanel::addTo(m_window);
    // Creates m_panel, which addFigures needs for its captions, so these two calls cannot be
    // swapped.
    addDescription();
    addFigures();
    return true;
}

void EncounterPopup::addDescription()
{
    m_panel = m_window->addChild(makeSprite(DESCRIPTION_BOX));
    // Follows the picture's width: a box 400 wide is placed at x 240.
    m_panel->setPosition({m_panel->width() / 2 + 40, 200});

    const TextStyle nameStyle{.size = textManager().getMeetMonsterNameFontSize(),
                              .box = textManager().getMeetMonsterNameDimensions(),
                              .align = Align::Left,
                              .font = textManager().getMeetMonsterNameFontName()};
    addLabel(m_window, m_monsterInfo.names.first, nameStyle, {nameStyle.box.width / 2 + 50, 336});

    // Leaves a margin around the text: a panel of 400 by 200 gives a box of 360 by 180.
    const Size box{0.9f * m_panel->width(), 0.9f * m_panel->height()};
    addLabel(m_panel, m_monsterInfo.descriptions.first, descriptionStyle(box), m_panel->center());
}

void EncounterPopup::addFigures()
{
    const Label* attribute = addCaption(fightText("STR_ATTRIBUTE"), {40, 20});
    // Just the first icon is used, that of the element itself. For a value that is no element the
    // list is empty and the caption stands alone.
    if (const std::vector<std::string> icons = elementIconsOf(m_monster.getAttribute()); !icons.empty())
        addSprite(m_panel, icons.front(), placeBeside(*attribute))->setScale(0.7f);

    // Stacked by the height of the attribute caption: if that is 20 high, this one stands at y 45.
    const Label* hitPoints = addCaption("H P", {40, attribute->height() + 25});
    addCaption(std::to_string(m_monster.getHp()), placeBeside(*hitPoints))->setColor(HIT_POINT_COLOR);
}

Label* EncounterPopup::addCaption(const std::string& text, Vec2 position)
{
    return addLabel(m_panel, text, descriptionStyle(), position);
}

void EncounterPopup::addCornerButtons()
{
    m_commonMenu.addMyInfoButton(this, CORNER_BUTTON_Z, {this, &EncounterPopup::onMyInfo});
    m_commonMenu.addSettingButton(this, CORNER_BUTTON_Z);
}

void EncounterPopup::onFightWithMonster()
{
    // Has to be set before the exit, which passes it to the opener.
    m_result = EncounterChoice::Fight;
    onDialogExit();
}

void EncounterPopup::onMyInfo()
{
    dialogs().ShowMyInfoDialog({this, &EncounterPopup::onMyInfoCallback});
}

void EncounterPopup::onMyInfoCallback()
{
    // The status panel stays in place while the info dialog is open, so its hit points are brought
    // up to date afterwards.
    m_statusPanel->showHitPoints();
}
