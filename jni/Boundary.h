// What every entry point needs where Java meets C++.
#pragma once

#include "platform/Log.h"

#include <exception>
#include <jni.h>
#include <string>

namespace pellowen {

/// Runs the body of an entry point. An exception ends in the log, since it can't unwind through the JVM.
template <class Body>
void guarded(const char* entry, Body body) noexcept
{
    try {
        body();
    } catch (const std::exception& error) {
        engine::logError("%s: %s", entry, error.what());
    } catch (...) {
        engine::logError("%s failed", entry);
    }
}

/// Null gives the empty string.
inline std::string fromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    std::string bytes(env->GetStringUTFLength(text), '\0');
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), bytes.data());
    return bytes;
}

} // namespace pellowen
