/*
 * Plays effects on a fixed set of mixer channels, and music on the mixer's separate stream. An
 * effect comes decoded from the cache, gets a channel and is recorded there under its id, by which
 * stopEffect finds it again. The record also shares ownership of the sound, so the cache may drop
 * one that is still heard. Sounds are loaded only while the mixer is open and must be freed before
 * it closes.
 */
#include "MixerSpeaker.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Mp3.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// 23 ms, short enough for a cry to seem to come with its tap.
constexpr int bufferFrames = 1024;
constexpr int everyChannel = -1;
constexpr int forever = -1;

// Volumes outside 0 to 1 are clamped; 0.5 gives 64 of the mixer's 128.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerSpeaker> MixerSpeaker::open()
{
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) != 0) {
        engine::logError("Playing without sound: %s", Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::unique_ptr<MixerSpeaker>(new MixerSpeaker);
}

MixerSpeaker::~MixerSpeaker()
{
    // Left to the members' own destructors, these would be freed after Mix_CloseAudio. A sound
    // goes only when both its channels and the cache have let go of it.
    music_.reset();
    channels_ = {};
    cache_ = {};
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerSpeaker::playEffect(engine::EffectId id, const std::string& file, bool loop)
{
    Sound sound = cache_.get(file);
    if (!sound)
        return;
    engine::logDebug("Effect: %s", file.c_str());
    const int channel = chooseChannel();
    Mix_PlayChannel(channel, sound.get(), loop ? forever : 0);
    // Comes after Mix_PlayChannel, since it may free the sound that the channel played before.
    channels_[channel] = {id, std::move(sound), loop};
}

/// A free one, or else that of the oldest effect that would have ended by itself.
int MixerSpeaker::chooseChannel() const
{
    for (int channel = 0; channel < channelCount; ++channel) {
        // A paused channel counts as playing, so a paused effect keeps its place.
        if (!Mix_Playing(channel))
            return channel;
    }
    const auto oldest =
        std::min_element(channels_.begin(), channels_.end(), [](const auto& a, const auto& b) {
            // False sorts before true, so a loop is cut off only if all channels loop. Of a loop
            // with id 3 and single effects 5 and 9, number 5 goes.
            return std::pair(a.loop, a.id) < std::pair(b.loop, b.id);
        });
    return static_cast<int>(oldest - channels_.begin());
}

void MixerSpeaker::stopEffect(engine::EffectId id)
{
    for (int channel = 0; channel < channelCount; ++channel) {
        if (channels_[channel].id == id)
            Mix_HaltChannel(channel);
    }
}

void MixerSpeaker::stopAllEffects()
{
    Mix_HaltChannel(everyChannel);
}

void MixerSpeaker::setEffectsPaused(bool paused)
{
    if (paused)
        Mix_Pause(everyChannel);
    else
        Mix_Resume(everyChannel);
}

void MixerSpeaker::setEffectsVolume(float volume)
{
    Mix_Volume(everyChannel, mixerVolume(volume));
}

void MixerSpeaker::playMusic(const std::string& file, bool loop)
{
    // The old music must go before the bytes that it streams from are replaced below.
    music_.reset();
    std::optional<engine::Mp3> mp3 = engine::Mp3::load(file);
    if (!mp3)
        return;
    engine::logDebug("Music: %s", file.c_str());
    musicBytes_ = std::move(mp3->bytes);
    SDL_RWops* stream = SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
    // The 1 has the mixer close the stream, but the bytes remain ours.
    music_.reset(Mix_LoadMUSType_RW(stream, MUS_MP3, 1));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? forever : 0) != 0)
        engine::reportBadAsset(file, Mix_GetError());
}

void MixerSpeaker::stopMusic()
{
    // Freeing the music also halts it.
    music_.reset();
}

void MixerSpeaker::setMusicPaused(bool paused)
{
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void MixerSpeaker::setMusicVolume(float volume)
{
    Mix_VolumeMusic(mixerVolume(volume));
}

} // namespace desktop
