/*
 * Passes each request on to a static-looking entry point by class name, method name and signature,
 * all plain text that the C++ compiler can't check against the Java side. Only the full-screen ad
 * goes through `GameApp` instead.
 */
#include "demoClass.h"

#include "GameApp.h"
#include "platform/Java.h"

namespace pellowen {
namespace {

constexpr const char* applicationClass = "com/quorvel/pellowen/pellowen";
constexpr const char* takesString = "(Ljava/lang/String;)V";

void callApplication(const char* method)
{
    // The signature stands for a method without arguments that returns the application object. It
    // is part of the lookup, so the Java method must keep that return type although the result is
    // dropped here.
    callJava({applicationClass, method, "()Lcom/quorvel/pellowen/pellowen;"});
}

} // namespace

void demoClass::QUIBPromotion_ShowMoreButton()
{
    callApplication("showMore");
}

void demoClass::QUIBPromotion_HideMoreButton()
{
    callApplication("hideMore");
}

void demoClass::QUIBPromotion_ShowHomeScreenPopup(bool allowed)
{
    callApplication(allowed ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int languageID)
{
    // The identifier travels as decimal text because the signature takes a string: English, 13,
    // arrives as "13".
    callJava({applicationClass, "call_multilang", takesString}, {std::to_string(languageID)});
}

void demoClass::ShowFullScreenAd()
{
    GameApp::ShowFullScreenAd();
}

void demoClass::Open_Share_Sheet()
{
    callJava({"com/ferrowick/kestrox/jni/AndroidJNI", "SaveImageAndroidJNI", takesString},
             {std::string("Image_Save.png")});
}

void demoClass::getInstance()
{
    callApplication("getInstance");
}

} // namespace pellowen
