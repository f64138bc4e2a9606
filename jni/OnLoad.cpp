// The library's load hook.
#include "Exiting.h"
#include "platform/Java.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    engine::setJavaVm(vm);
    pellowen::closeFramesWhenTheVmDies(vm);
    return JNI_VERSION_1_4;
}
