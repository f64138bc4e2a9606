// The Java layer's notices to the game. They may come on any thread, even before the first surface.
#include "BannerRescale.h"
#include "Boundary.h"
#include "Prelude.h"
#include "platform/FrameQueue.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

using namespace pellowen;

namespace {

/// The settings store belongs to the frame loop.
void postAdNotice(const char* message, bool adAvailable)
{
    postToFrameLoop([=] {
        showMessageBox(message, message);
        settings().storeBool("isAdColonyAdAvailable", adAvailable);
    });
}

} // namespace

extern "C" {

JNIEXPORT void Java_com_ferrowick_kestrox_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jobject, jstring decimal)
{
    guarded(__func__, [&] { requestRescale(fromJava(env, decimal).c_str()); });
}

JNIEXPORT void Java_com_ferrowick_kestrox_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject)
{
    guarded(__func__, [] { postAdNotice("AdColony ad Available", true); });
}

JNIEXPORT void Java_com_ferrowick_kestrox_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject)
{
    guarded(__func__, [] { postAdNotice("AdColony Video Compelte", false); });
}

JNIEXPORT void Java_com_ferrowick_kestrox_jni_AndroidJNI_saveShareCallback(JNIEnv*, jobject)
{
    logDebug("Sharing Done");
}

} // extern "C"
