// The props that the screens are dressed with. Positions are design points.
#pragma once

#include "Prelude.h"
#include "skeleton/Skeleton.h"

namespace pellowen {

/// The track that all skeletons play on.
inline constexpr int mainTrack = 1;

struct SkeletonOptions {
    int z = 0;
    float scale = 1;
    bool mirrored = false;
};

/// The skeleton of the JSON and atlas files of that name, playing the animation in a loop.
Ref<Skeleton> loopingSkeleton(const std::string& name, const std::string& animation);
Skeleton* addSkeleton(Layer& screen, const std::string& name, const std::string& animation, Vec2 position,
                      SkeletonOptions options);

/// A picture in the middle of the screen.
Sprite* addBackdrop(Layer& screen, const std::string& file, int z = 0);
void addSkyParticles(Layer& screen, int z = 0);
/// Sparkles over a button that was chosen, with their sound.
void celebrateChoice(Layer& screen, const Node& button);

/// A cloud's way across the sky, again and again.
struct Drift {
    float pause;
    float toX;
    float seconds;
    float againFromX;
};

void addCloud(Layer& screen, const std::string& file, Vec2 position, Drift drift, int z = 0);

/// A rainbow that pales by itself and glows again when tapped.
class Rainbow {
public:
    Rainbow() = default;
    Rainbow(Layer& screen, Vec2 position, int z = 0);

    /// Whether it took the tap.
    bool answer(Vec2 point);

private:
    Sprite* sprite_ = nullptr;
};

/// A tree that rustles when tapped.
class Tree {
public:
    struct Options {
        int z = 0;
        float scale = 1;
        std::optional<Action> sway;
    };

    Tree() = default;
    Tree(Layer& screen, const std::string& file, Vec2 foot, Options options);

    /// Whether it took the tap.
    bool answer(Vec2 point, const std::string& sound = "TREE TAP.mp3");

private:
    Sprite* sprite_ = nullptr;
    float scale_ = 1;
    int actionsAtRest_ = 0;
};

} // namespace pellowen
