#include "EntryEffects.h"

#include "Globals.h"
#include "Layout.h"
#include "MyEffect.h"

namespace pellowen {
namespace {

Action shakeAround(Vec2 home)
{
    const Vec2 upRight = designPoint({3, 3});
    const Vec2 down = designPoint({0, -4});
    const Vec2 left = designPoint({-5, 0});
    const Vec2 right{upRight.x, My_ScreenSize.y / 1024};
    const Vec2 farDown = designPoint({0, -5});

    std::vector<Action> moves;
    for (Vec2 offset : {upRight, down, left, right, upRight, farDown, left, upRight, down, left, upRight,
                        upRight, down, left, upRight, Vec2{0, 0}})
        moves.push_back(moveTo(home + offset, 0.03f));
    return sequence(std::move(moves));
}

} // namespace

void EntryEffects::EntryAction(Node* node, float duration, float delaySeconds, ActionEffects kind)
{
    const Vec2 home = node->position();
    const Vec2 up{0, My_ScreenSize.y};
    const Vec2 right{My_ScreenSize.x, 0};
    const Vec2 mean{POSMEAN(), POSMEAN()};

    const auto afterDelay = [&](Action action) {
        node->run(sequence(delay(delaySeconds), std::move(action)));
    };
    const auto springTo = [&](Vec2 position) { afterDelay(elasticOut(1, moveTo(position, duration))); };
    const auto enterFrom = [&](Vec2 offset) {
        node->setPosition(home + offset);
        springTo(home);
    };
    const auto exitBy = [&](Vec2 offset) { afterDelay(backIn(moveTo(home + offset, duration))); };
    const auto pulse = [&](Vec2 rest, Vec2 factor) {
        afterDelay(sequence(scaleTo(rest * factor, duration), scaleTo(rest, duration)));
    };

    switch (kind) {
        using enum ActionEffects;
    case EnterFromTop:
        return enterFrom(up);
    case EnterFromBottom:
        return enterFrom(-up);
    case EnterFromLeft:
        return enterFrom(-right);
    case EnterFromRight:
        return enterFrom(right);
    case ExitToTop:
        return springTo(home + up);
    case ExitToBottom:
        return exitBy(-up);
    case ExitToLeft:
        return exitBy(-right);
    case ExitToRight:
        return exitBy(right);
    case ShrinkPulse:
        return pulse(mean, {0.8f, 0.8f});
    case GrowPulse:
        return pulse(mean, {1.1f, 1.1f});
    case FlipX:
        return pulse(designScale(), {-1, 1});
    case FlipY:
        return pulse(designScale(), {1, -1});
    case Jump:
        return afterDelay(jumpBy({0, 0}, 40 * POSY(), 1, duration));
    case Shake:
        node->stopActions();
        return afterDelay(shakeAround(home));
    case Jelly:
        node->run(jelly(mean, duration));
        return;
    }
}

} // namespace pellowen
