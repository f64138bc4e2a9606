// The entry points with which a Java renderer hosts the game; see docs/java.md.
#include "Boundary.h"
#include "Engine.h"
#include "Exiting.h"
#include "GameApp.h"
#include "JavaSpeaker.h"
#include "platform/Java.h"

#include <atomic>
#include <random>

using namespace pellowen;

namespace {

void showJavaMessageBox(const std::string& title, const std::string& text)
{
    callJava({"org/kestrox/lib/KestroxHelper", "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"},
             {title, text});
}

// Neither is ever destroyed: when the process exits, the GL context and the JVM may already be gone.
Host& host = *new Host{.assetFolder = "assets", .speaker = new JavaSpeaker, .messageBox = showJavaMessageBox};
std::atomic<Engine*> runningEngine = nullptr;

/// Before the first surface there is no engine, and after the frames closed at exit there is no GL: then the
/// call is dropped.
template <class Body>
void withEngine(const char* entry, Body body)
{
    const FramePass pass;
    Engine* running = runningEngine;
    if (pass && running)
        guarded(entry, [&] { body(*running); });
}

} // namespace

extern "C" {

JNIEXPORT void Java_org_kestrox_lib_KestroxRenderer_nativeSetPaths(JNIEnv* env, jobject, jstring assetFolder,
                                                                   jstring settingsFile)
{
    guarded(__func__, [&] {
        host.assetFolder = fromJava(env, assetFolder);
        host.settingsFile = fromJava(env, settingsFile);
    });
}

JNIEXPORT void Java_org_kestrox_lib_KestroxRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height)
{
    const FramePass pass;
    if (!pass)
        return;
    guarded(__func__, [&] {
        if (Engine* running = runningEngine) {
            running->setSurfaceSize(width, height);
            running->contextRecreated();
            return;
        }
        // The host has made its context, so the driver is loaded.
        closeFramesAtExit();
        seedRandom(std::random_device()());
        auto first = std::make_unique<Engine>(host);
        first->setSurfaceSize(width, height);
        first->launch(std::make_unique<GameApp>());
        runningEngine = first.release();
    });
}

JNIEXPORT void Java_org_kestrox_lib_KestroxRenderer_nativeResize(JNIEnv*, jobject, jint width, jint height)
{
    withEngine(__func__, [&](Engine& running) { running.setSurfaceSize(width, height); });
}

JNIEXPORT void Java_org_kestrox_lib_KestroxRenderer_nativeFrame(JNIEnv*, jobject, jdouble seconds)
{
    withEngine(__func__, [&](Engine& running) {
        running.advance(seconds);
        running.draw();
    });
}

JNIEXPORT void Java_org_kestrox_lib_KestroxRenderer_nativeTouch(JNIEnv*, jobject, jint phase, jint finger,
                                                                jfloat x, jfloat y)
{
    if (phase < 0 || phase > static_cast<jint>(TouchPhase::cancelled))
        return;
    withEngine(__func__, [&](Engine& running) {
        running.touch(static_cast<TouchPhase>(phase), finger, {x, y});
    });
}

JNIEXPORT void Java_org_kestrox_lib_KestroxRenderer_nativeBackKey(JNIEnv*, jobject)
{
    withEngine(__func__, [](Engine& running) { running.backKey(); });
}

JNIEXPORT void Java_org_kestrox_lib_KestroxRenderer_nativePause(JNIEnv*, jobject)
{
    withEngine(__func__, [](Engine& running) { running.enterBackground(); });
}

JNIEXPORT void Java_org_kestrox_lib_KestroxRenderer_nativeResume(JNIEnv*, jobject)
{
    withEngine(__func__, [](Engine& running) { running.enterForeground(); });
}

} // extern "C"
