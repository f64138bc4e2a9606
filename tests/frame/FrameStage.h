// A stage with the design space that start-up sets, and a record of what its speaker was told.
#pragma once

#include "Globals.h"
#include "platform/Settings.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

struct NotingSpeaker : engine::Speaker {
    void playEffect(engine::EffectId id, const std::string& file, bool loop) override
    {
        playing[id] = loop ? "looped " + file : file;
    }
    void stopEffect(engine::EffectId id) override { playing.erase(id); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    std::map<engine::EffectId, std::string> playing;
    float effectsVolume = 1;
    float musicVolume = 1;
};

/// The speaker is a base, so that it outlives the stage's engine.
class FrameStage : protected NotingSpeaker, public Stage {
protected:
    FrameStage() : Stage(this) { pellowen::My_ScreenSize = {1024, 768}; }

    void writePictures(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            writePicture(name, 4, 4, {255, 255, 255, 255});
    }
};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}
