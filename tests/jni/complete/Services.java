package org.kestrox.lib;

import hosting.Calls;

final class KestroxActivity {
    static void showInterstitialAd() { Calls.note(); }
}

final class KestroxHelper {
    static String getCurrentLanguage() { Calls.note(); return Calls.deviceLanguage; }
    static void showMessageBox(String title, String text) { Calls.note(title, text); }
}

final class KestroxSpeaker {
    static void playEffect(int id, String file, boolean loop) { Calls.note(id, file, loop); }
    static void stopEffect(int id) { Calls.note(id); }
    static void stopAllEffects() { Calls.note(); }
    static void setEffectsPaused(boolean paused) { Calls.note(paused); }
    static void setEffectsVolume(float volume) { Calls.note(volume); }
    static void playMusic(String file, boolean loop) { Calls.note(file, loop); }
    static void stopMusic() { Calls.note(); }
    static void setMusicPaused(boolean paused) { Calls.note(paused); }
    static void setMusicVolume(float volume) { Calls.note(volume); }
}
