/*
 * Builds the shared props and lets the tappable ones decide for themselves whether to take a tap.
 * Rainbow and Tree read their sprite's running actions instead of keeping a flag, so an extra
 * action run on such a sprite would make it refuse taps.
 */
#include "Scenery.h"

#include "Layout.h"
#include "Screen.h"
#include "SkeletonDataCache.h"
#include "particles/ParticleSystem.h"

namespace pellowen {

Ref<Skeleton> loopingSkeleton(const std::string& name, const std::string& animation)
{
    Ref<Skeleton> skeleton = SkeletonDataCache::createSkeleton(name + ".json", name + ".atlas");
    skeleton->setSkin("default");
    skeleton->setAnimation(mainTrack, animation, Skeleton::Play::looped);
    return skeleton;
}

Skeleton* addSkeleton(Layer& screen, const std::string& name, const std::string& animation, Vec2 position,
                      SkeletonOptions options)
{
    Skeleton* skeleton = screen.add(loopingSkeleton(name, animation), options.z);
    skeleton->setPosition(designPoint(position));
    // Only the x factor changes sign for a mirrored skeleton, so it stays upright.
    skeleton->setScale(designScale() * options.scale * Vec2(options.mirrored ? -1 : 1, 1));
    return skeleton;
}

Sprite* addBackdrop(Layer& screen, const std::string& file, int z)
{
    return addPart(&screen, file, {512, 384}, {.z = z});
}

void addSkyParticles(Layer& screen, int z)
{
    screen.add(make<ParticleSystem>("SkyParticle.plist"), z)->setScale(designScale());
}

void celebrateChoice(Layer& screen, const Node& button)
{
    Node* sparkles = screen.add(make<ParticleSystem>("Tap_on_number_particale.plist"), 500);
    sparkles->setPosition(button.position() + Vec2(0, 50));
    sparkles->setScale(POSMEAN());
    playAlone("particle 1.mp3");
}

// The start position counts for the first crossing only; each later one begins at againFromX. The
// farm's first cloud sets out from -94 and afterwards from -150. The height never changes.
void addCloud(Layer& screen, const std::string& file, Vec2 position, Drift drift, int z)
{
    addPart(&screen, file, position, {.z = z})
        ->run(forever(delay(drift.pause), moveTo(designPoint({drift.toX, position.y}), drift.seconds),
                      place(designPoint({drift.againFromX, position.y}))));
}

Rainbow::Rainbow(Layer& screen, Vec2 position, int z)
    : sprite_(addPart(&screen, "rainbow.png", position, {.z = z}))
{
    // Until this ends, after 2.5 s, the rainbow is busy and answers no tap.
    sprite_->run(sequence(delay(1.5f), fadeTo(100, 1)));
}

bool Rainbow::answer(Vec2 point)
{
    if (!hits(point, {sprite_}) || sprite_->busy())
        return false;
    sprite_->run(sequence(fadeTo(255, 1), delay(0.8f), fadeTo(100, 1)));
    return true;
}

Tree::Tree(Layer& screen, const std::string& file, Vec2 foot, Options options)
    : sprite_(
          addPart(&screen, file, foot, {.z = options.z, .anchor = {0.5f, 0}, .scale = Vec2(options.scale)})),
      scale_(options.scale)
{
    if (options.sway)
        sprite_->run(*options.sway);
    // Counted after the sway has started: a swaying tree is never idle, so answer compares with
    // this number instead of asking whether the sprite is busy.
    actionsAtRest_ = sprite_->actionCount();
}

bool Tree::answer(Vec2 point, const std::string& sound)
{
    if (!hits(point, {sprite_}) || sprite_->actionCount() != actionsAtRest_)
        return false;
    audio().playEffect(sound);
    // Ends at the tree's own scale, so repeated taps do not make it grow: 0.7 goes to 0.8 and
    // back.
    sprite_->run(sequence(scaleTo(scale_ + 0.1f, 0.2f), scaleTo(scale_, 0.2f)));
    return true;
}

} // namespace pellowen
