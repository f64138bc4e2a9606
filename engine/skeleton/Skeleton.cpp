/*
 * Builds a pose from the animations on the tracks and draws it. A new skin, a queued animation and
 * each step of time all end in strikePose, which starts again from the set-up pose, so nothing
 * carries over from the pose before. The box and the drawing only read what it left.
 */
#include "skeleton/Skeleton.h"

#include "platform/Assets.h"

namespace engine {
namespace {

const Rig& rigOf(const SkeletonData* data)
{
    // Static, because the reference handed back must outlive this call.
    static const Rig empty;
    return data ? data->rig : empty;
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), pose_(rigOf(data_.get()))
{}

void Skeleton::setSkin(const std::string& name)
{
    if (pose_.setSkin(name))
        strikePose();
    else if (data_)
        reportBadAsset(data_->file, "unknown skin \"" + name + '"');
}

void Skeleton::setAnimation(int track, const std::string& name, Play play)
{
    // Looked up before the erase, so an unknown name leaves the track playing and is reported
    // once.
    if (find(name)) {
        tracks_.erase(track);
        queueAnimation(track, name, play);
    }
}

void Skeleton::queueAnimation(int track, const std::string& name, Play play)
{
    if (const Animation* animation = find(name)) {
        // The track is made only once the name is found, so none in the map is ever empty;
        // Track::animation() relies on that.
        tracks_[track].queue(*animation, play == Play::looped);
        strikePose();
    }
}

std::string Skeleton::animation(int track) const
{
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? "" : found->second.animation().name;
}

void Skeleton::setSlotsToSetupPose()
{
    pose_.resetSlots();
}

Rect Skeleton::bounds() const
{
    return pose_.bounds();
}

void Skeleton::update(float seconds)
{
    for (auto& [number, track] : tracks_)
        track.advance(seconds * timeScale_);
    strikePose();
}

void Skeleton::draw(Batch& batch, const Transform& toScreen) const
{
    if (data_ && opacity() > 0)
        pose_.draw(batch, toScreen, Tint(color().red, color().green, color().blue, opacity()) / 255.0f,
                   data_->pages);
}

const Animation* Skeleton::find(const std::string& name) const
{
    if (!data_)
        return nullptr;
    const auto found = data_->animations.find(name);
    if (found != data_->animations.end())
        return &found->second;
    reportBadAsset(data_->file, "unknown animation \"" + name + '"');
    return nullptr;
}

void Skeleton::strikePose()
{
    pose_.resetBones();
    pose_.resetSlots();
    for (const auto& [number, track] : tracks_)
        pose_.apply(track.animation(), track.time());
    pose_.placeBones();
}

} // namespace engine
