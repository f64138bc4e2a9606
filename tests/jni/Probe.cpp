// The native half of hosting.Probe: a GL surface for the Java tests, and a look inside the running game.
#include "GameApp.h"
#include "Globals.h"
#include "OffscreenContext.h"
#include "demoClass.h"
#include "scene/SceneManager.h"

#include <jvmti.h>
#include <random>

using namespace pellowen;

namespace {

/// Not destroyed at exit, when the rendering thread may still have it current.
rehearse::OffscreenContext* surface = nullptr;

// Needs a running scene with at least one child; the first child is taken as the screen's layer.
const Node& runningLayer()
{
    return *sceneManager().running()->children().front();
}

/// Asks the JVM itself, since -Xcheck:jni doesn't count them.
int localReferences(JNIEnv* env, jlong thread)
{
    JavaVM* vm = nullptr;
    jvmtiEnv* tools = nullptr;
    env->GetJavaVM(&vm);
    vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    // FollowReferences requires this capability, even though nothing is tagged here.
    const jvmtiCapabilities needs{.can_tag_objects = 1};
    tools->AddCapabilities(&needs);

    struct Tally {
        jlong thread;
        int count = 0;
    } tally{thread};
    jvmtiHeapCallbacks callbacks{};
    // JVMTI takes a plain function pointer, so the lambda can't capture and gets the tally through
    // the user data pointer.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info,
                                           jlong, jlong, jlong, jlong*, jlong*, jint, void* data) -> jint {
        auto& tally = *static_cast<Tally*>(data);
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_id == tally.thread)
            ++tally.count;
        // Returning 0 doesn't descend into the object. The roots are still reported one by one,
        // and local references are roots, so the walk stays short.
        return 0;
    };
    // No filter and no starting object, so the walk begins at the heap roots of the whole VM; the
    // thread id in the callback singles out one thread.
    tools->FollowReferences(0, nullptr, nullptr, &callbacks, &tally);
    // Each call opens its own JVMTI environment, which would otherwise stay behind.
    tools->DisposeEnvironment();
    return tally.count;
}

} // namespace

extern "C" {

JNIEXPORT void Java_hosting_Probe_newSurface(JNIEnv*, jclass, jint width, jint height)
{
    // At most one surface exists. The old one goes before the new one is made, and deleting the
    // initial null does nothing.
    delete surface;
    surface = new rehearse::OffscreenContext(width, height);
}

JNIEXPORT jbyteArray Java_hosting_Probe_pixels(JNIEnv* env, jclass)
{
    const std::vector<std::uint8_t> pixels = surface->read().pixels;
    const auto size = static_cast<jsize>(pixels.size());
    jbyteArray array = env->NewByteArray(size);
    env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(pixels.data()));
    return array;
}

JNIEXPORT jstring Java_hosting_Probe_screen(JNIEnv* env, jclass)
{
    return env->NewStringUTF(runningLayer().className().c_str());
}

JNIEXPORT jfloat Java_hosting_Probe_screenScaleY(JNIEnv*, jclass)
{
    return runningLayer().scale().y;
}

JNIEXPORT jint Java_hosting_Probe_languageID(JNIEnv*, jclass)
{
    return LanguageID;
}

JNIEXPORT jboolean Java_hosting_Probe_randomIsSeeded(JNIEnv*, jclass)
{
    // Compares with the first number of a default-seeded std::mt19937, so it can only expose a
    // missing seed if nothing has been drawn from random32 before.
    return random32() != std::mt19937()();
}

JNIEXPORT jint Java_hosting_Probe_referencesLeftByEveryCall(JNIEnv* env, jclass, jlong thread)
{
    // The JVM frees local references when a native method returns to Java, so leaks from these
    // calls can be counted only here, before the return.
    const int before = localReferences(env, thread);
    demoClass::QUIBPromotion_ShowMoreButton();
    demoClass::QUIBPromotion_HideMoreButton();
    demoClass::QUIBPromotion_ShowHomeScreenPopup(true);
    demoClass::QUIBPromotion_ShowHomeScreenPopup(false);
    demoClass::My_LanguageCodeIs(26);
    demoClass::ShowFullScreenAd();
    demoClass::Open_Share_Sheet();
    demoClass::getInstance();
    GameApp::settleLanguage();
    env->NewStringUTF("left on purpose, to show that the count works");
    // The string above accounts for 1, so a result of 1 means that the other calls left nothing,
    // and 0 that the count itself is broken.
    return localReferences(env, thread) - before;
}

} // extern "C"
