package org.kestrox.lib;

/** Fails as it is loaded. */
final class KestroxActivity {
    static final int broken = Integer.parseInt("");

    static void showInterstitialAd() {}
}

final class KestroxHelper {
    static String getCurrentLanguage() { throw new IllegalStateException(); }
    static void showMessageBox(String title, String text) { throw new IllegalStateException(); }
}

final class KestroxSpeaker {}
