/*
 * Moves birds by one shared pair of steps: fly to a point, then jump to the place of reappearance.
 * A crossing bird repeats the pair forever, a perched one runs it once for each startle.
 */
#include "Birds.h"

#include "Layout.h"
#include "Scenery.h"

namespace pellowen {

namespace {

Node* addBird(Layer& screen, Vec2 position, int z, bool facingRight)
{
    return addSkeleton(screen, "Bird", "Tap_1", position, {.z = z, .scale = 0.4f, .mirrored = facingRight});
}

Action flyThenReappear(Vec2 to, float seconds, Vec2 reappearAt)
{
    return sequence(moveTo(designPoint(to), seconds), place(designPoint(reappearAt)));
}

} // namespace

void addFlyingBird(Layer& screen, Flight flight, int z)
{
    // The first lap starts at `from`, later ones at `againFrom`, each in the same number of
    // seconds, so a longer lap is flown faster. Equal x values leave the bird unmirrored.
    addBird(screen, flight.from, z, flight.to.x > flight.from.x)
        ->run(forever(flyThenReappear(flight.to, flight.seconds, flight.againFrom)));
}

PerchedBirds::PerchedBirds(Layer& screen, Perches perches, int z)
    : birdPerched_(addBird(screen, perches.left, z, false)),
      birdSmall_(addSkeleton(screen, "Bird_3", "Tap", perches.middle, {.z = z, .scale = 0.2f})),
      birdPerchedMirrored_(addBird(screen, perches.right, z, true))
{}

void PerchedBirds::startle(Perches perches)
{
    // A height of 900 lies above the 768 of the design space. All three flights last 2 s, which
    // lets `flying` ask the left bird alone. The birds must exist: a default-made object holds
    // null pointers.
    birdPerched_->run(flyThenReappear({109, 900}, 2, perches.left));
    birdSmall_->run(flyThenReappear({196, 900}, 2, perches.middle));
    birdPerchedMirrored_->run(flyThenReappear({328, 900}, 2, perches.right));
}

} // namespace pellowen
