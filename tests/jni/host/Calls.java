package hosting;

import java.util.ArrayList;
import java.util.List;

/** The record of what the game called in the Java layer. */
public final class Calls {
    public static volatile String deviceLanguage = "fr";
    private static final List<String> calls = new ArrayList<>();

    /** Notes the calling method's name with these arguments. */
    public static synchronized void note(Object... arguments) {
        StringBuilder call = new StringBuilder(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments)
            call.append(' ').append(argument);
        calls.add(call.toString());
    }

    /** The calls since the last time. */
    static synchronized List<String> take() {
        List<String> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }
}
