package org.kestrox.lib;

public final class KestroxRenderer {
    public static native void nativeSetPaths(String assetFolder, String settingsFile);
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native void nativeFrame(double seconds);
    public static native void nativeTouch(int phase, int finger, float x, float y);
    public static native void nativeBackKey();
    public static native void nativePause();
    public static native void nativeResume();
}
