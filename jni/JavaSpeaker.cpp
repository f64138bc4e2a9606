/*
 * Hands each request to a static-looking counterpart of the same name in the Java layer and keeps
 * no state of its own. All calls go through tell, which fixes the class.
 */
#include "JavaSpeaker.h"

#include "platform/Java.h"

namespace pellowen {
namespace {

void tell(const char* method, const char* signature, std::initializer_list<JavaArgument> arguments = {})
{
    callJava({"org/kestrox/lib/KestroxSpeaker", method, signature}, arguments);
}

} // namespace

void JavaSpeaker::playEffect(EffectId id, const std::string& file, bool loop)
{
    // The signature reads int, String, boolean, returning void. The arguments must keep that
    // order, and the id is cast to match the I.
    tell("playEffect", "(ILjava/lang/String;Z)V", {static_cast<int>(id), file, loop});
}

void JavaSpeaker::stopEffect(EffectId id)
{
    tell("stopEffect", "(I)V", {static_cast<int>(id)});
}

void JavaSpeaker::stopAllEffects()
{
    tell("stopAllEffects", "()V");
}

void JavaSpeaker::setEffectsPaused(bool paused)
{
    tell("setEffectsPaused", "(Z)V", {paused});
}

void JavaSpeaker::setEffectsVolume(float volume)
{
    tell("setEffectsVolume", "(F)V", {volume});
}

void JavaSpeaker::playMusic(const std::string& file, bool loop)
{
    tell("playMusic", "(Ljava/lang/String;Z)V", {file, loop});
}

void JavaSpeaker::stopMusic()
{
    tell("stopMusic", "()V");
}

void JavaSpeaker::setMusicPaused(bool paused)
{
    tell("setMusicPaused", "(Z)V", {paused});
}

void JavaSpeaker::setMusicVolume(float volume)
{
    tell("setMusicVolume", "(F)V", {volume});
}

} // namespace pellowen
