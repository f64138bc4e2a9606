/*
 * Plays the change between two scenes inside a scene of its own. begin makes both its children and
 * calls enter, whose actions lead through swapScenes to finish. A timer then passes the incoming
 * scene to the scene manager.
 */
#include "scene/Transition.h"

#include "motion/Actions.h"
#include "motion/Combinators.h"
#include "scene/Layer.h"
#include "scene/SceneManager.h"

namespace engine {

Transition::Transition(float duration, Ref<Scene> incoming)
    : duration_(duration), incoming_(std::move(incoming))
{}

void Transition::begin(Ref<Scene> outgoing)
{
    // The first scene of all has no predecessor, so there may be nothing to hide later.
    if (outgoing)
        outgoing_ = add(std::move(outgoing));
    add(incoming_)->setVisible(false);
    enter();
}

void Transition::swapScenes()
{
    if (outgoing_)
        outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void Transition::finish()
{
    swapScenes();
    // Undoes whatever a transition's actions did to the scene's placement.
    incoming_->setPosition({});
    incoming_->setScale(1);
    incoming_->setRotation(0);
    scheduleOnce(&Transition::handOver, 0);
}

void Transition::handOver()
{
    // A transition that was itself replaced has no say any more.
    SceneManager& scenes = sceneManager();
    if (scenes.running() == this && !scenes.changePending())
        scenes.handOver(incoming_);
}

void FadeTransition::enter()
{
    const float half = duration() / 2;
    // At z 1 the layer covers both scenes, so the swap happens behind full black. A duration of 1
    // gives 0.5 each way.
    add(make<ColorLayer>(size(), black, 0), 1)
        ->run(sequence(fadeTo(255, half), call([this] { swapScenes(); }), fadeTo(0, half),
                       call([this] { finish(); })));
}

} // namespace engine
