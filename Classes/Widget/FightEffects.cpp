/*
 * Shows short-lived sprites and numbers on a fight's stage, each ending its action sequence by
 * removing itself. showEffect takes its animation from the effect manager while showStun builds
 * one to fit a duration, and both hand it to play, which adds the sprite and reports the end.
 */
#include "Widget/FightEffects.h"

#include "Data/Animations.h"
#include "Data/EffectManager.h"
#include "Manager/AudioManager.h"
#include "Widget/Placing.h"
#include "Widget/Text.h"

using namespace engine;

namespace {

constexpr int EFFECT_Z = 11;
constexpr int STUN_FRAMES = 5;

void play(Node* stage, EFFECT_TYPE type, Vec2 position, const Action& animation, const Callback<>& onDone)
{
    const Ptr<Sprite> firstFrame = effectManager().getEffectBaseSpritebyID(type);
    // A missing picture must not hold up what waits for its end.
    Sprite* sprite = stage->addChild(firstFrame ? firstFrame : make<Sprite>(), EFFECT_Z);
    sprite->setPosition(position);
    // The callback is copied into the action, because the reference may be gone by the time the
    // animation ends. It runs before the sprite is removed.
    sprite->runAction(actions::sequence({animation, actions::call([onDone] { onDone(); }), actions::removeSelf()}));
}

} // namespace

std::string damageText(EFFECT_TYPE type, int value)
{
    std::string text = std::to_string(value);
    // 1234 becomes 1,234 and 1234567 becomes 1234,567.
    if (text.size() > 3)
        text.insert(text.size() - 3, ",");
    // This compares enum values, so it depends on the order of EFFECT_TYPE: a type inserted
    // between these two would get the plus as well.
    return type >= EFFECT_POISON_HIT && type <= EFFECT_LIGHT_HIT ? '+' + text : text;
}

void showDamageNumber(Node* stage, EFFECT_TYPE type, int value, Vec2 position)
{
    using namespace actions;
    CText* number = stage->addChild(CText::create(damageText(type, value), type, true), EFFECT_Z);
    number->setPosition(position);
    // As a child of the number, the picture rises with it and goes when it goes.
    if (type == EFFECT_CRITICAL)
        addSprite(number, "batt_num_critical.png", {-number->getContentSizeWidth() / 2, 30});
    number->runAction(sequence({spawn({moveBy(0.5, {0, 70}), fadeIn(0.5)}), removeSelf()}));
}

void showEffect(Node* stage, EFFECT_TYPE type, Vec2 position, const Callback<>& onDone)
{
    if (const auto animation = effectManager().getEffectAnimatebyID(type))
        play(stage, type, position, *animation, onDone);
}

void showPoisonTick(Node* stage, Vec2 position)
{
    showEffect(stage, EFFECT_POISON_HIT, position);
    sounds().UserAttackPlayEffect(EFFECT_POISON_HIT, false);
}

void showStun(Node* stage, Vec2 position, float seconds, const Callback<>& onDone)
{
    // One pass fills the whole time: 2 seconds over 5 frames is 0.4 seconds a frame.
    play(stage, EFFECT_STUN, position, animateFrames("batt_eff_stun", STUN_FRAMES, seconds / STUN_FRAMES), onDone);
    sounds().UserAttackPlayEffect(EFFECT_STUN, false);
}
