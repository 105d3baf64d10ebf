#include "Data/MonsterLookTable.h"
#include "Data/MonsterTable.h"
#include "Data/SwordTable.h"
#include "Data/WarriorLookTable.h"
#include "StandIn/Assets/Figures/Creatures.h"
#include "StandIn/Assets/Figures/Swords.h"
#include "StandIn/Assets/Figures/Warriors.h"
#include "StandIn/Assets/Painters/Painters.h"

#include <algorithm>

// The fight screen centres each sprite on a point from the catalogues. These painters read the same tables and draw
// off centre, so that all feet stand on one ground and every hilt lies in the warrior's hand.

namespace pack {
namespace {

// On the fight screen, y up.
constexpr double GROUND_Y = 162;
constexpr double WARRIOR_FEET_X = 352;
constexpr double MONSTER_FRONT_X = 420;
constexpr double SHADOW_Y = WARRIOR_Y - 15;

struct NamedAction
{
    std::string_view name;
    FighterAction action;
};

constexpr NamedAction ACTIONS[] = {
    {"stn", ACTION_STAND}, {"att1", ACTION_ATTACK1}, {"att2", ACTION_ATTACK2}, {"dead", ACTION_DEAD}};

struct Step
{
    Stance stance;
    int shift;
};

using enum Stance;

/// Indexed by FighterAction. An attack of five frames leaves out the last step.
constexpr Step MONSTER_STEPS[ACTION_COUNT][6] = {
    {{Rest, 0}, {WindUp, 4}, {WindUp, 9}, {Strike, -12}, {Strike, -26}, {Strike, -30}},
    {{Breath, 0}, {WindUp, 10}, {WindUp, 22}, {WindUp, 26}, {Strike, -42}, {Strike, -48}},
    {{Hurt, 4}, {Hurt, 12}, {Fallen, 16}, {Fallen, 18}, {Fallen, 18}, {Fallen, 18}},
    {{Rest, 0}, {Rest, 0}, {Breath, 0}, {Breath, 0}, {Rest, 0}, {Rest, 0}},
};

FighterAction actionOf(const Layer& layer)
{
    return layer.choice("action", ACTIONS).action;
}

Pose poseIn(const Layer& layer)
{
    return poseOf(actionOf(layer), layer.frame + 1);
}

template <class Table, class Value, class Member>
int indexIn(const Table& table, const Value& value, Member member)
{
    const auto* row = std::ranges::find(table, value, member);
    if (row == std::end(table))
        throw std::invalid_argument("the catalogue has no such look or sword");
    return static_cast<int>(row - std::begin(table));
}

/// Moves the origin to the ground at `feetX`, in a picture that the fight screen centres on `centre`.
void standInFight(Canvas& canvas, const Layer& layer, Point centre, double feetX)
{
    canvas.translate(layer.width / 2 + feetX - centre.x, layer.height / 2 + centre.y - GROUND_Y);
}

/// Makes `part` of the drawing as large as fits the layer's box, and hides what lies outside the box.
void frameOn(Canvas& canvas, const Layer& layer, const Rect& part)
{
    canvas.rect(layer.box()).clip();
    const double scale = std::min(layer.width / part.width, layer.height / part.height);
    canvas.translate(layer.width / 2, layer.height / 2);
    canvas.scale(scale, scale);
    canvas.translate(-part.centre().x, -part.centre().y);
}

void paintFightingCreature(Canvas& canvas, const Layer& layer, const Creature& creature)
{
    const Step step = MONSTER_STEPS[actionOf(layer)][std::min(layer.frame, 5)];
    const int look = indexIn(MONSTER_LOOK_TABLE, "mon_" + std::string(creature.name), &MonsterLookRow::stem);
    // One look belongs to no monster, and so has no place of its own.
    const auto* row = std::ranges::find(MONSTER_TABLE, look, &MonsterRow::look);
    const MonsterRow& placed = row != std::end(MONSTER_TABLE) ? *row : MONSTER_TABLE[0];

    // Drawn aside and then shifted, so that the frames of a stance have the very same pixels and share them.
    Image stance(static_cast<int>(layer.width), static_cast<int>(layer.height));
    {
        Canvas aside(stance);
        standInFight(aside, layer, {placed.x, placed.y}, MONSTER_FRONT_X + std::round(creature.height * 0.42));
        drawCreature(aside, creature, step.stance);
    }
    canvas.image(stance, layer.box().moved(step.shift, 0));
}

} // namespace

void paintFigure(Canvas& canvas, const Layer& layer)
{
    const std::string view = layer.text("view", "fight");
    const Pose pose = layer.has("action") ? poseIn(layer) : Pose{};
    if (view == "shadow") {
        standInFight(canvas, layer, {WARRIOR_X, SHADOW_Y}, WARRIOR_FEET_X);
        canvas.shadow({pose.x + 2, -1}, 30 + pose.drop, 6, 0.45);
        return;
    }

    if (view == "fight")
        standInFight(canvas, layer, {WARRIOR_X, WARRIOR_Y}, WARRIOR_FEET_X);
    else if (view == "whole")
        frameOn(canvas, layer, {-43, -125, 104, 127});
    else if (view == "bust")
        frameOn(canvas, layer, {-41, -115, 84, 84});
    else
        throw std::invalid_argument("view must be one of: fight shadow whole bust");

    drawWarrior(canvas, indexIn(WARRIOR_LOOK_TABLE, "char_" + layer.text("look", "lv1"), &WarriorLookRow::stem), pose);
    if (view == "whole")
        drawHeld(canvas, pose, LEATHER, [&] { drawHammer(canvas); });
}

void paintSword(Canvas& canvas, const Layer& layer)
{
    const SwordRow& row = SWORD_TABLE[indexIn(SWORD_TABLE, layer.number("sheet", 1), &SwordRow::sheetNumber)];
    if (!layer.has("action")) {
        constexpr double POMMEL = 12;
        const double length = swordReach(row.number) + POMMEL;
        const auto saved = canvas.place(layer.box().centre(), std::min(layer.width, layer.height) * 1.16 / length, 45);
        canvas.translate(0, length / 2 - POMMEL);
        drawSword(canvas, row.number);
        return;
    }

    const Pose pose = poseIn(layer);
    standInFight(canvas, layer, {row.x, row.y}, WARRIOR_FEET_X);
    drawHeld(canvas, pose, LEATHER, [&] {
        if (pose.smear)
            drawSmear(canvas, row.number);
        drawSword(canvas, row.number);
    });
}

void paintCreature(Canvas& canvas, const Layer& layer)
{
    const auto all = creatures();
    const Creature& creature = layer.choice("look", all);
    const std::string view = layer.text("view", "fight");
    if (view == "fight")
        return paintFightingCreature(canvas, layer, creature);

    const double height = creature.height;
    if (view == "whole")
        frameOn(canvas, layer, {-0.65 * height, -1.22 * height, 1.3 * height, 1.3 * height});
    else if (view == "bust")
        frameOn(canvas, layer, portraitOf(creature));
    else
        throw std::invalid_argument("view must be one of: fight whole bust");
    drawCreature(canvas, creature, Rest);
}

} // namespace pack
