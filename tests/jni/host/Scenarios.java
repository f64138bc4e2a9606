package hosting;

import static org.kestrox.lib.KestroxRenderer.*;

import com.ferrowick.kestrox.jni.AndroidJNI;
import java.io.IOException;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.stream.IntStream;

/** Plays the game from Java. Arguments: the scenario and the asset folder. A failure ends in an exception. */
public final class Scenarios {
    private static final int WIDTH = 256;
    private static final int HEIGHT = 192;
    private static String assets;
    private static Path settings;

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("pellowen");
        System.loadLibrary("jni_probe");
        assets = arguments[1];
        settings = settingsFile();
        settings.toFile().deleteOnExit();
        Files.writeString(settings, "<settings/>");

        switch (arguments[0]) {
            case "complete" -> {
                callsBeforeTheFirstSurfaceAreHarmless();
                startsUp();
                reachesTheTitleAndHearsTheBackKey();
                takesNoticesFromAnotherThread();
                pausesAndResumes();
                drawsTheSameOnASecondSurface();
                takesTouchesAfterAResize();
                makesEveryCallWithoutALeak();
            }
            case "incomplete" -> playsOnRegardless();
            case "exit" -> exitsInTheMiddleOfEverything();
            default -> throw new IllegalArgumentException(arguments[0]);
        }
    }

    private static void callsBeforeTheFirstSurfaceAreHarmless() {
        nativeSetPaths(null, null);
        nativeResize(1, 1);
        nativeFrame(0.1);
        nativeTouch(0, 0, 1, 1);
        nativeBackKey();
        nativePause();
        nativeResume();
        AndroidJNI.ScaleMyView(null);
        AndroidJNI.ScaleMyView("99");
        AndroidJNI.saveShareCallback();
        AndroidJNI.isAdColonyAdAvailable();
        expect(List.of(), Calls.take());
    }

    private static void startsUp() throws IOException {
        start();
        expect(List.of("playMusic MAIN SCREEN111.mp3 true", "getCurrentLanguage", "call_multilang 13", "hideMore",
                       "mainScreenFalse"), Calls.take());
        expect(19, Probe.languageID());
        expect(true, Probe.randomIsSeeded());

        play(0.1);
        expect("SplashScreen", Probe.screen());
        expect(List.of("showMessageBox AdColony ad Available AdColony ad Available"), Calls.take());
        expectAdAvailable(true);
    }

    private static void reachesTheTitleAndHearsTheBackKey() {
        play(3.5);
        expect("Start_Screen", Probe.screen());
        expect(List.of("mainScreenTrue", "stopMusic", "playMusic MAIN SCREEN.mp3 true", "showMore",
                       "playEffect 1 PELLOWEN.mp3 false"), Calls.take());

        nativeBackKey();
        play(0.1);
        expect(List.of("stopAllEffects", "getInstance"), Calls.take());
    }

    private static void takesNoticesFromAnotherThread() throws Exception {
        Thread other = new Thread(() -> {
            AndroidJNI.ScaleMyView("89");
            AndroidJNI.AdColonyVideoShown();
        });
        other.start();
        other.join();
        expect(List.of(), Calls.take());
        expectAdAvailable(true);

        play(0.6);
        expect(0.9f, Probe.screenScaleY());
        expect(List.of("showMessageBox AdColony Video Compelte AdColony Video Compelte"), Calls.take());
        expectAdAvailable(false);

        AndroidJNI.ScaleMyView("99");
        play(0.6);
    }

    private static void pausesAndResumes() {
        nativePause();
        expect(List.of("setMusicPaused true", "setEffectsPaused true", "setEffectsVolume 0.0", "setMusicVolume 0.0"),
               Calls.take());
        nativeResume();
        expect(List.of("setEffectsPaused false", "setMusicPaused false", "setEffectsVolume 1.0", "setMusicVolume 1.0"),
               Calls.take());
    }

    private static void drawsTheSameOnASecondSurface() {
        nativePause();
        Calls.take();
        play(0.1);
        byte[] first = Probe.pixels();
        expect(true, IntStream.range(0, first.length).map(i -> first[i]).distinct().count() > 100);

        Probe.newSurface(WIDTH, HEIGHT);
        nativeInit(WIDTH, HEIGHT);
        play(0.1);
        expect(true, Arrays.equals(first, Probe.pixels()));
        expect(List.of(), Calls.take());
        nativeResume();
    }

    private static void takesTouchesAfterAResize() {
        nativeResize(WIDTH / 2, HEIGHT / 2);
        Calls.take();
        pressPlay(WIDTH / 2, HEIGHT / 2);
        List<String> calls = Calls.take();
        expect(List.of("showMore", "showInterstitialAd"), calls.subList(calls.size() - 2, calls.size()));
    }

    private static void makesEveryCallWithoutALeak() {
        Map.of("ad", 0, "hr", 22, "th", 49, "zh", 54, "xx", 13, "FR", 13).forEach((code, id) -> {
            Calls.deviceLanguage = code;
            expectNoLeak();
            expect(List.of("showMore", "hideMore", "mainScreenTrue", "mainScreenFalse", "call_multilang 26",
                           "showInterstitialAd", "SaveImageAndroidJNI Image_Save.png", "getInstance",
                           "getCurrentLanguage"), Calls.take());
            expect(id, Probe.languageID());
        });
    }

    /** An exception that was left pending would be thrown here, as the native call returns. */
    private static void playsOnRegardless() throws IOException {
        start();
        expect(13, Probe.languageID());
        AndroidJNI.isAdColonyAdAvailable();
        play(3.5);
        expectAdAvailable(true);
        nativeBackKey();
        play(0.1);
        pressPlay(WIDTH, HEIGHT);
        expectNoLeak();
    }

    private static void exitsInTheMiddleOfEverything() throws Exception {
        ServerSocket server = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"));
        server.setSoTimeout(60_000);
        Files.writeString(settings, """
            <settings>
              <entry key="AnalyticsHost" value="127.0.0.1:%d"/>
              <entry key="AnalyticsTrackingId" value="AB-12345678-1"/>
            </settings>""".formatted(server.getLocalPort()));
        Thread rendering = new Thread(() -> {
            start();
            while (true)
                play(1);
        });
        rendering.setDaemon(true);
        rendering.start();

        expect((int) 'G', server.accept().getInputStream().read());
        Thread.sleep(500);
        System.exit(0);
    }

    /**
     * A new settings file in the user's runtime folder, which goes with the session, and with the test: the tests'
     * launcher gives each one in the folder that it removes. The JVM's temporary folder is /tmp whatever TMPDIR says,
     * and a JVM that is killed would leave the file there.
     */
    private static Path settingsFile() throws IOException {
        String runtime = System.getenv("XDG_RUNTIME_DIR");
        if (runtime != null && runtime.startsWith("/") && Files.isDirectory(Path.of(runtime)))
            return Files.createTempFile(Path.of(runtime), "pellowen", ".xml");
        return Files.createTempFile("pellowen", ".xml");
    }

    private static void start() {
        Probe.newSurface(WIDTH, HEIGHT);
        nativeSetPaths(assets, settings.toString());
        nativeInit(WIDTH, HEIGHT);
    }

    private static void play(double seconds) {
        for (long frame = Math.round(seconds * 60); frame > 0; --frame)
            nativeFrame(1.0 / 60);
    }

    private static void pressPlay(int width, int height) {
        expect("Start_Screen", Probe.screen());
        for (int phase : new int[] {0, 2})
            nativeTouch(phase, 0, width * 0.49f, height * 0.7f);
        play(2);
        expect("Second_Screen", Probe.screen());
    }

    private static void expectNoLeak() {
        expect(1, Probe.referencesLeftByEveryCall(Thread.currentThread().getId()));
    }

    private static void expectAdAvailable(boolean available) throws IOException {
        expect(true, Files.readString(settings).contains("\"isAdColonyAdAvailable\" value=\"" + available + '"'));
    }

    private static void expect(Object expected, Object actual) {
        if (!expected.equals(actual))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
