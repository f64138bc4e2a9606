/*
 * Bundles short steps that the screens share: sound, input, scene changes and ready-made actions.
 */
#include "Screen.h"

#include "CircleFadeTransition.h"
#include "GoogleAnalytics.h"
#include "SceneSwitch.h"

namespace pellowen {

void reportScreen(Layer& screen, const std::string& name)
{
    screen.add(GoogleAnalytics::create())->call_google_analytics(name);
}

void restartMusic(const std::string& file)
{
    audio().stopMusic();
    audio().loopMusic(file);
}

void playAlone(const std::string& file)
{
    audio().stopAllEffects();
    audio().playEffect(file);
}

void lockInput(Layer& screen)
{
    screen.setTouchEnabled(false);
    screen.setBackKeyEnabled(false);
}

void circleFadeTo(Ref<Scene> scene, float seconds)
{
    SceneSwitch::replace(CircleFadeTransition::create(seconds, std::move(scene)));
}

Action popFrom(float scale)
{
    // The first step takes no time, so the whole action lasts 0.5 s; from 0 the node grows out of
    // nothing.
    return sequence(scaleTo(scale, 0), backOut(scaleTo(1, 0.5f)));
}

Action sway(float degrees, float seconds, float pause)
{
    // The pause is inside the loop and comes before each round, not just the first.
    return forever(delay(pause), rock(degrees, -degrees, seconds));
}

} // namespace pellowen
