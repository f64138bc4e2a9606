/*
 * Runs an animal and its shadow as two skeletons that get the same animation calls, and uses the
 * figure's opacity as the busy flag, so no extra state is needed.
 */
#include "TitleFigure.h"

#include "Layout.h"
#include "Screen.h"

namespace pellowen {

// figure_ must be declared before shadow_, because the shadow is created as its child, at z -1
// behind it.
TitleFigure::TitleFigure(Layer& screen, const std::string& name, const std::string& idle, Vec2 position,
                         SkeletonOptions options, Vec2 shadowOffset)
    : figure_(addSkeleton(screen, name, idle, position, options)),
      shadow_(figure_->add(loopingSkeleton(name, idle), -1)), idle_(idle)
{
    shadow_->setPosition(designPoint(shadowOffset));
    shadow_->setOpacity(150);
    shadow_->run(tintTo(black, 0));
    for (Skeleton* skeleton : {figure_, shadow_}) {
        skeleton->setSlotsToSetupPose();
        skeleton->setTimeScale(titleTimeScale);
    }
}

bool TitleFigure::answer(Vec2 point, const std::string& animation, float busySeconds)
{
    if (!hits(point, {figure_}) || figure_->opacity() != 255)
        return false;
    figure_->setOpacity(busyOpacity);
    // For the pig, 254 stays for 2 seconds; the fade of length 0 then jumps to 255.
    figure_->run(sequence(delay(busySeconds), fadeTo(255, 0)));
    for (Skeleton* skeleton : {figure_, shadow_}) {
        skeleton->setAnimation(mainTrack, animation, Skeleton::Play::once);
        skeleton->queueAnimation(mainTrack, idle_, Skeleton::Play::looped);
    }
    return true;
}

} // namespace pellowen
