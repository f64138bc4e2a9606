package com.quorvel.pellowen;

import hosting.Calls;

final class pellowen {
    static pellowen showMore() { Calls.note(); return new pellowen(); }
    static pellowen hideMore() { Calls.note(); return new pellowen(); }
    static pellowen mainScreenTrue() { Calls.note(); return new pellowen(); }
    static pellowen mainScreenFalse() { Calls.note(); return null; }
    static pellowen getInstance() { Calls.note(); return new pellowen(); }
    static void call_multilang(String id) { Calls.note(id); }
}
