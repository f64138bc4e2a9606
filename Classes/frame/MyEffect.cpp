/*
 * Builds each effect as a sequence of scale steps. The steps aim at absolute scales made from the
 * design factors, not at multiples of what the node has, so a node with a scale of its own loses
 * it.
 */
#include "MyEffect.h"

#include "Layout.h"

namespace pellowen {
namespace {

Action designScaleTo(Vec2 scale, float seconds)
{
    return scaleTo(scale * designScale(), seconds);
}

} // namespace

Action jelly(Vec2 rest, float seconds)
{
    // With `rest` at (2, 2), wide is (2.4, 2) and tall is (2, 2.4). The five steps take five times
    // `seconds` in all.
    const Action wide = scaleTo(rest * Vec2{1.2f, 1}, seconds);
    const Action tall = scaleTo(rest * Vec2{1, 1.2f}, seconds);
    return sequence(wide, tall, wide, tall, scaleTo(rest, seconds));
}

void MyEffect::BouncingJelly(Sprite* sprite, float duration, float delaySeconds)
{
    sprite->run(sequence(delay(delaySeconds), designScaleTo({1.2f, 0.9f}, duration),
                         designScaleTo({0.85f, 1}, duration), jumpBy({0, 0}, 25 * POSY(), 1, duration),
                         designScaleTo({0.8f, 0.8f}, duration)));
}

void MyEffect::SmartJelly(Sprite* sprite, float duration, float squashDuration)
{
    sprite->run(sequence(designScaleTo({1, 0.4f}, squashDuration), backOut(designScaleTo({1, 1}, duration))));
}

void MyEffect::SimpleJelly(Sprite* sprite, float duration)
{
    sprite->run(jelly(designScale(), duration));
}

ActionHandle ScaleInOutEffectOnce(Node* node)
{
    // Both steps use the mean factor, so the node ends with equal scales across and up.
    return node->run(sequence(scaleTo(1.1f * POSMEAN(), 0.2f), scaleTo(POSMEAN(), 0.2f)));
}

} // namespace pellowen
