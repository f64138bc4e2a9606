package hosting;

/** What the tests need beyond the library's own entry points. */
final class Probe {
    /** Destroys the GL context, if there is one, and makes a new one current on this thread. */
    static native void newSurface(int width, int height);
    static native byte[] pixels();
    static native String screen();
    static native float screenScaleY();
    static native int languageID();
    /** Meaningful only until the game has drawn its first random number. */
    static native boolean randomIsSeeded();
    /** Makes each call to the Java layer, leaves one local reference, and counts those that are new. */
    static native int referencesLeftByEveryCall(long thread);
}
