package com.quorvel.pellowen;

/** Two methods throw, one has another signature, one isn't static, and the rest are missing. */
final class pellowen {
    static pellowen showMore() { throw new IllegalStateException(); }
    static void call_multilang(String id) { throw new IllegalStateException(); }
    static void hideMore() {}
    pellowen getInstance() { return this; }
}
