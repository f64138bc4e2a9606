/*
 * Keeps the latest request in two fields and lets a timer act on it. Both timers end in
 * `ResetTimer`, which reads the fields only when it fires and then adds one particle system to the
 * layer.
 */
#include "ParticleSetup.h"

#include "Layout.h"
#include "particles/ParticleSystem.h"

namespace pellowen {

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 point, float delaySeconds)
{
    phaseComplete_ = phaseComplete;
    burstPoint_ = point;
    scheduleOnce(&ParticleSetup::ResetTimer, delaySeconds);
}

void ParticleSetup::ResetParticle1(bool phaseComplete, Vec2 point, float delaySeconds)
{
    phaseComplete_ = phaseComplete;
    burstPoint_ = point;
    scheduleOnce(&ParticleSetup::ResetTimer1, delaySeconds);
}

void ParticleSetup::ResetTimer()
{
    if (phaseComplete_) {
        audio().playEffect("particle 2.mp3");
        // This burst ignores the stored point. Its z-order of 100000 keeps it above the tool
        // bursts at 10000.
        addBurst("PhaseCompleteParticle.plist", designPoint({512, 384}), 100000);
    } else {
        addBurst("ToolCompleteParticle1.plist", burstPoint_, 10000);
    }
}

void ParticleSetup::addBurst(const std::string& file, Vec2 position, int z)
{
    ParticleSystem* burst = add(make<ParticleSystem>(file), z);
    burst->setPosition(position);
    burst->setScale(designScale());
}

} // namespace pellowen
