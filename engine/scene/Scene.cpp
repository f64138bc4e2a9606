/*
 * Takes the screen's size when a scene is made; a later change of screen size leaves that scene as
 * it was.
 */
#include "scene/Scene.h"

#include "scene/SceneManager.h"

namespace engine {

Scene::Scene()
{
    placeByCorner();
    setSize(sceneManager().screenSize());
}

Ref<Scene> Scene::of(Ref<Node> layer)
{
    auto scene = make<Scene>();
    scene->add(std::move(layer));
    return scene;
}

} // namespace engine
