#include "kit/Moves.h"

#include "kit/Body.h"

namespace pellowen {

Action swing(float degrees, float half)
{
    return rock(degrees, 0, half);
}

Action rock(float first, float second, float half)
{
    return sequence(rotateTo(first, half), rotateTo(second, half));
}

Action pulse(Vec2 scale, float half)
{
    return sequence(scaleTo(scale, half), scaleTo(1, half));
}

Action pulse(float scale, float half)
{
    return pulse(Vec2(scale), half);
}

Action breathe(Vec2 scale, float half)
{
    return forever(pulse(scale, half));
}

Action softSwing(float degrees, float half)
{
    return sequence(rotateTo(degrees, half), sineOut(rotateTo(0, half)));
}

Action softPulse(Vec2 scale, float half)
{
    return sequence(scaleTo(scale, half), sineOut(scaleTo(1, half)));
}

Action softShift(Vec2 rest, Vec2 offset, float half)
{
    return sequence(moveTo(rest + offset, half), sineOut(moveTo(rest, half)));
}

Action swish(float degrees, float stepTime)
{
    return sequence(rock(degrees, -degrees, 2 * stepTime / 3), sineOut(rotateTo(0, stepTime)));
}

Action flash(float seconds)
{
    return sequence(show(), delay(seconds), hide());
}

std::vector<std::string> frames(const std::string& pattern, int first, int last)
{
    std::vector<std::string> files;
    for (int number = first; number <= last; ++number)
        files.push_back(numbered(pattern, number));
    return files;
}

bool oneInThree()
{
    return random32() % 3 == 1;
}

} // namespace pellowen
