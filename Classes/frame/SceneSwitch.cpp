/*
 * Hands the entering scene to the scene manager first and scales it afterwards. A null scene
 * changes nothing, and `push` leaves the covered scene's actions and scale alone.
 */
#include "SceneSwitch.h"

#include "platform/Settings.h"
#include "scene/SceneManager.h"

namespace pellowen {

void SceneSwitch::replace(const Ref<Scene>& scene)
{
    if (!scene)
        return;
    sceneManager().replace(scene);
    if (Scene* leaving = sceneManager().running()) {
        leaving->stopActions();
        leaving->setScaleY(1);
    }
    // Set last, so the stored scale holds even if the scene was already the running one.
    scene->setScaleY(settings().getFloat("Scale_Ratio"));
}

void SceneSwitch::push(const Ref<Scene>& scene)
{
    if (!scene)
        return;
    sceneManager().push(scene);
    scene->setScaleY(settings().getFloat("Scale_Ratio"));
}

} // namespace pellowen
