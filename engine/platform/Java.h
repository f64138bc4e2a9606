// Calls to static methods of the Java layer, which fail quietly where there is none.
#pragma once

#include <initializer_list>
#include <string>
#include <variant>

namespace engine {

/// Takes a JavaVM*, or null for none.
void setJavaVm(void* vm);

/// The class name and the signature are in JNI's notation.
struct JavaMethod {
    const char* className;
    const char* name;
    const char* signature;
};

using JavaArgument = std::variant<std::string, int, float, bool>;

/// The method returns nothing, or an object that is dropped. False if it was not found or it threw.
bool callJava(const JavaMethod& method, std::initializer_list<JavaArgument> arguments = {});

/// Empty if the method was not found, threw or returned null.
std::string callJavaForString(const JavaMethod& method);

} // namespace engine
