package com.ferrowick.kestrox.jni;

import hosting.Calls;

public final class AndroidJNI {
    public static native void ScaleMyView(String decimal);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    static void SaveImageAndroidJNI(String file) { Calls.note(file); }
}
