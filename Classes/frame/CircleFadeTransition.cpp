#include "CircleFadeTransition.h"

#include "scene/SceneManager.h"

namespace pellowen {

void CircleFadeTransition::enter()
{
    constexpr float openScale = 17;
    const float half = duration() / 2;

    Sprite* mask = add(make<Sprite>("CircleFadeMask.png"), 2);
    mask->setPosition(sceneManager().screenSize() / 2.0f);
    mask->setScale(openScale);
    mask->run(sequence(scaleTo(1, half), call([this] { swapScenes(); }), scaleTo(openScale, half),
                       call([this] { finish(); })));
}

} // namespace pellowen
