/*
 * Wraps each call to a static Java method in a short-lived Call object. Its constructor finds or
 * attaches the thread's JNI environment and opens a frame for local references, invoke looks up
 * the method and runs it, and the destructor undoes all of that. A failure at any step ends as
 * false or an empty string.
 */
#include "platform/Java.h"

#include "platform/Log.h"

#include <atomic>
#include <jni.h>
#include <string_view>
#include <vector>

namespace engine {
namespace {

std::atomic<JavaVM*> javaVm = nullptr;

/// One call. It leaves the thread as it found it: no local reference, no exception, attached or not.
class Call {
public:
    Call()
    {
        if (!vm_)
            return;
        void* env = nullptr;
        // Only a thread that was detached is attached, and only that one is detached again at the
        // end; a thread that Java already knows keeps its attachment.
        if (vm_->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED)
            attached_ = vm_->AttachCurrentThread(&env, nullptr) == JNI_OK;
        env_ = static_cast<JNIEnv*>(env);
        // Without a frame there is nothing to pop, so env_ is cleared to make invoke fail and the
        // destructor skip the pop. A thread attached above is still detached.
        if (env_ && env_->PushLocalFrame(localReferences) != JNI_OK) {
            env_->ExceptionClear();
            env_ = nullptr;
        }
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call()
    {
        if (env_) {
            env_->ExceptionClear();
            env_->PopLocalFrame(nullptr);
        }
        if (attached_)
            vm_->DetachCurrentThread();
    }

    bool invoke(const JavaMethod& method, std::initializer_list<JavaArgument> arguments)
    {
        if (!env_)
            return false;
        jclass type = env_->FindClass(method.className);
        jmethodID id = type ? env_->GetStaticMethodID(type, method.name, method.signature) : nullptr;
        if (!id) {
            logDebug("The Java layer has no %s.%s%s", method.className, method.name, method.signature);
            return false;
        }

        std::vector<jvalue> values;
        for (const JavaArgument& argument : arguments) {
            values.push_back(std::visit([&](const auto& value) { return toJava(value); }, argument));
            // Making a string can fail with a pending exception, and the method must not be called
            // while one is pending.
            if (env_->ExceptionCheck())
                return false;
        }
        if (std::string_view(method.signature).ends_with(")V"))
            env_->CallStaticVoidMethodA(type, id, values.data());
        else
            result_ = env_->CallStaticObjectMethodA(type, id, values.data());

        const bool threw = env_->ExceptionCheck();
        if (threw)
            logDebug("%s.%s threw an exception", method.className, method.name);
        return !threw;
    }

    std::string resultText() const
    {
        const auto text = static_cast<jstring>(result_);
        if (!text)
            return {};
        // The buffer is sized in bytes, but the region is counted in UTF-16 units: "é" is one unit
        // and two bytes.
        std::string bytes(env_->GetStringUTFLength(text), '\0');
        env_->GetStringUTFRegion(text, 0, env_->GetStringLength(text), bytes.data());
        return bytes;
    }

private:
    static constexpr jint localReferences = 16;

    jvalue toJava(const std::string& value) const { return {.l = env_->NewStringUTF(value.c_str())}; }
    static jvalue toJava(int value) { return {.i = value}; }
    static jvalue toJava(float value) { return {.f = value}; }
    static jvalue toJava(bool value) { return {.z = static_cast<jboolean>(value)}; }

    JavaVM* vm_ = javaVm;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
    jobject result_ = nullptr;
};

} // namespace

void setJavaVm(void* vm)
{
    javaVm = static_cast<JavaVM*>(vm);
}

bool callJava(const JavaMethod& method, std::initializer_list<JavaArgument> arguments)
{
    return Call().invoke(method, arguments);
}

std::string callJavaForString(const JavaMethod& method)
{
    // The result is a local reference that dies with the frame, so the call must live until the
    // text has been copied out.
    Call call;
    return call.invoke(method, {}) ? call.resultText() : std::string();
}

} // namespace engine
