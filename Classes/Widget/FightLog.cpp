/*
 * Shows fight messages as labels that are pushed up as new ones arrive. addLine puts each label
 * under the last one and then moves the whole stack until the new line rests at the bottom.
 */
#include "Widget/FightLog.h"

#include "Engine/Actions.h"
#include "Widget/Placing.h"
#include "Widget/TextStyles.h"

using namespace engine;

namespace {

constexpr Size WINDOW{240, 108};
constexpr int LOG_Z = 100;

} // namespace

FightLog::FightLog() : ScrollView(WINDOW, make<ColorLayer>(CLEAR))
{
    setDirection(ScrollDirection::Vertical);
}

void FightLog::addLine(const std::string& text, Color color)
{
    Label* line = addLabel(this, text, gameText(12, {WINDOW.width, 0}, Align::Left), {});
    line->setColor(color);
    line->setAnchor(ANCHOR_BOTTOM_LEFT);

    // Below the line before it, which may itself still be on its way up.
    const float top = m_lines.empty() ? 0 : m_lines.back()->position().y;
    line->setPosition({0, top - line->height()});
    m_lines.push_back(line);

    // Old moves are stopped because the new distance is measured from where the lines are now. If
    // the last line is still at -14 and the new one is 14 high, it starts at -28 and all rise by
    // 28, which leaves them at 14 and 0.
    for (Label* each : m_lines) {
        each->stopAllActions();
        each->runAction(actions::moveBy(0.01, {0, -line->position().y}));
    }
}

FightLog* addFightLog(Node* background)
{
    FightLog* log = background->addChild(make<FightLog>(), LOG_Z);
    log->setPosition({(background->width() - WINDOW.width) / 2, 2});
    return log;
}
