// A stage with a small skeleton that uses every feature of the format.
#pragma once

#include "platform/File.h"
#include "skeleton/Skeleton.h"
#include "support/Stage.h"

/// In the set-up pose it is a red square, 20 across, around (150, 0).
class Puppet : public Stage {
protected:
    using Play = engine::Skeleton::Play;

    Puppet()
    {
        writePicture("red.png", 100, 100, {255, 0, 0, 255});
        writePicture("white.png", 20, 20, {255, 255, 255, 255});
        assets_.write("puppet.json", json_);
        assets_.write("puppet.atlas", atlas_);
    }

    engine::Skeleton& addPuppet(float scale = 1)
    {
        return *scene().add(
            engine::make<engine::Skeleton>(engine::loadSkeleton("puppet.json", "puppet.atlas", scale)));
    }

    const std::string json_ = engine::readFile(FIXTURES "/skeleton/puppet.json");
    const std::string atlas_ = engine::readFile(FIXTURES "/skeleton/puppet.atlas");
};
