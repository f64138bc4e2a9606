// A node that plays skeletal animations. Its position is the skeleton's origin; its colour and opacity tint
// it.
#pragma once

#include "scene/Node.h"
#include "skeleton/Pose.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Track.h"

namespace engine {

class Skeleton : public Node {
public:
    enum class Play { once, looped };

    /// Without data the node is empty and has no box.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    /// An unknown name of a skin or an animation is reported and changes nothing.
    void setSkin(const std::string& name);
    /// Replaces all that the track holds. Tracks are laid over the set-up pose, the highest last.
    void setAnimation(int track, const std::string& name, Play play);
    /// Starts when the one before it has played through.
    void queueAnimation(int track, const std::string& name, Play play);
    /// Empty for a track that was never given one.
    std::string animation(int track) const;

    /// Lasts until the animations next move.
    void setSlotsToSetupPose();
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Around the attachments in the current pose.
    Rect bounds() const override;

private:
    void update(float seconds) override;
    void draw(Batch& batch, const Transform& toScreen) const override;

    const Animation* find(const std::string& name) const;
    void strikePose();

    std::shared_ptr<const SkeletonData> data_;
    Pose pose_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
};

} // namespace engine
