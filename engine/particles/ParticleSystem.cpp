/*
 * Loads an emitter description and its picture once, then runs the particles frame by frame. An
 * update emits first, then ages the particles, then removes the dead, so newborns move in their
 * first frame and drawing after an update finds only living ones. Without a texture, updates never
 * add a particle.
 */
#include "particles/ParticleSystem.h"

#include "platform/ParseAsset.h"
#include "platform/PropertyList.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

#include <algorithm>

namespace engine {

ParticleSystem::ParticleSystem(const std::string& file)
{
    std::optional<Emitter> emitter =
        parseAsset(file, [](std::string_view xml) { return Emitter::read(PropertyList::parse(xml)); });
    if (!emitter)
        return;
    if (!emitter->flaws.empty())
        reportAssetFlaw(file, "these values are not finite numbers, so defaults are used", emitter->flaws);
    emitter_ = std::move(*emitter);
    if (emitter_.embeddedPicture.empty())
        texture_ = textureCache().get(emitter_.pictureFile);
    else
        texture_ = Texture::create(
            file, [png = emitter_.embeddedPicture, file] { return Image::decode(png, file); });
    particles_.reserve(emitter_.mostParticles);
    setPosition(emitter_.position.mean);
}

void ParticleSystem::restart()
{
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleSystem::update(float seconds)
{
    if (emitting_ && texture_)
        emit(seconds);
    for (Particle& particle : particles_)
        particle.advance(emitter_, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.dead(); });
}

void ParticleSystem::emit(float seconds)
{
    if (emitter_.duration >= 0) {
        // A last frame that overruns counts only for the time left: at 0.9 of 1 second, a frame of
        // 0.3 emits for 0.1. A negative duration skips this and emits until stopped.
        seconds = std::min(seconds, emitter_.duration - elapsed_);
        elapsed_ += seconds;
        emitting_ = elapsed_ < emitter_.duration;
    }
    // At this rate particles die as fast as they are born once the most are out.
    const float lifespans = seconds < emitter_.lifespan.mean ? seconds / emitter_.lifespan.mean : 1;
    // With 100 particles at most and a mean lifespan of 2 seconds, a frame of 0.25 owes 12.5: 12
    // are due and 0.5 is carried over. Births that the limit prevents are dropped, not carried.
    owed_ += lifespans * static_cast<float>(emitter_.mostParticles);
    const auto due = static_cast<std::size_t>(owed_);
    owed_ -= static_cast<float>(due);
    for (std::size_t born = 0; born < due && particles_.size() < emitter_.mostParticles; ++born)
        particles_.emplace_back(emitter_);
}

void ParticleSystem::draw(Batch& batch, const Transform& toScreen) const
{
    for (const Particle& particle : particles_)
        particle.draw(batch, toScreen, texture_.get(), emitter_.blend);
}

} // namespace engine
