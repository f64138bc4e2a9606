"""The launcher that every test runs through. The first argument is the launcher, the second a library for it
to preload."""

import json
import os
import resource
import select
import shutil
import signal
import sys
import tempfile
import time
import unittest
from pathlib import Path

LAUNCHER, LIBRARY = os.path.abspath(sys.argv.pop(1)), os.path.abspath(sys.argv.pop(1))
PASSED_ON = (signal.SIGHUP, signal.SIGINT, signal.SIGTERM)


def stat(pid):
    """The fields of the process's status that follow its name, from its state on, or None once it has gone."""
    try:
        return Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
    except (FileNotFoundError, ProcessLookupError):
        return None


def running(pid):
    fields = stat(pid)
    return fields is not None and fields[0] != "Z"


def kill_as_ctest(pid):
    """Kills a process as ctest kills a test that outlasts its time: stopped, then each process that descends
    from it, found by its parent whatever its group or session, killed in the same way, and then itself."""
    os.kill(pid, signal.SIGSTOP)
    for child in os.listdir("/proc"):
        fields = stat(child) if child.isdigit() else None
        if fields and fields[1] == str(pid):
            kill_as_ctest(int(child))
    os.kill(pid, signal.SIGKILL)


class InOwnFoldersTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        # As for a temporary folder that every user may reach, where root runs this.
        self.folder.chmod(0o711)
        # The launcher makes its folder here, and must leave nothing.
        self.place = self.folder / "place"
        self.place.mkdir()
        # Where the launcher could dump its core, it would, in the folder that it runs in.
        self.addCleanup(os.chdir, os.getcwd())
        os.chdir(self.folder)
        resource.setrlimit(resource.RLIMIT_CORE, (resource.getrlimit(resource.RLIMIT_CORE)[1],) * 2)

    def start(self, *command, environment=None, input=b""):
        """Starts the launcher with the command, its input and its output in files, in a session of its own."""
        (self.folder / "in").write_bytes(input)
        written = os.O_WRONLY | os.O_CREAT | os.O_TRUNC
        files = [os.open(self.folder / name, flags, 0o600)
                 for name, flags in (("in", os.O_RDONLY), ("out", written), ("err", written))]
        self.addCleanup(lambda: [os.close(file) for file in files])
        given = {**os.environ, "TMPDIR": str(self.place), **(environment or {})}
        return os.posix_spawn(LAUNCHER, [LAUNCHER, *command], given,
                              file_actions=[(os.POSIX_SPAWN_DUP2, file, number) for number, file in enumerate(files)],
                              setsid=True, setsigdef=PASSED_ON)

    def wait(self, launcher):
        """The launcher's wait status, once it has ended and left nothing behind."""
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            ended, status = os.waitpid(launcher, os.WNOHANG)
            if ended:
                # Where the launcher was killed, what it left is removed after it.
                while list(self.place.iterdir()) and time.monotonic() < deadline:
                    time.sleep(0.01)
                self.assertEqual(list(self.place.iterdir()), [])
                return status
            time.sleep(0.01)
        os.killpg(launcher, signal.SIGKILL)
        os.waitpid(launcher, 0)
        self.fail("the launcher didn't end")

    def output(self, name):
        return (self.folder / name).read_bytes()

    def test_ends_as_its_command_ended(self):
        for command, exit_status, ending_signal in [
            ("exit 0", 0, None),
            ("exit 1", 1, None),
            ("exit 137", 137, None),
            ("exit 147", 147, None),
            ("exit 148", 148, None),
            ("exit 149", 149, None),
            ("exit 150", 150, None),
            ("exit 255", 255, None),
            ("kill -TERM $$", None, signal.SIGTERM),
            ("kill -KILL $$", None, signal.SIGKILL),
            ("ulimit -c 0; kill -SEGV $$", None, signal.SIGSEGV),
        ]:
            with self.subTest(command):
                status = self.wait(self.start("/bin/sh", "-c", command))
                if ending_signal:
                    self.assertTrue(os.WIFSIGNALED(status))
                    self.assertEqual(os.WTERMSIG(status), ending_signal)
                    self.assertFalse(os.WCOREDUMP(status))
                else:
                    self.assertTrue(os.WIFEXITED(status))
                    self.assertEqual(os.WEXITSTATUS(status), exit_status)
                self.assertEqual(sorted(os.listdir(self.folder)), ["err", "in", "out", "place"])

    def test_passes_input_and_output_through(self):
        status = self.wait(self.start("/bin/sh", "-c", "cat; printf 'to errors' >&2", input=b"given\n\0"))
        self.assertEqual(os.waitstatus_to_exitcode(status), 0)
        self.assertEqual((self.output("out"), self.output("err")), (b"given\n\0", b"to errors"))

    def test_passes_on_the_signals_that_end_it_and_is_killed_with_its_command(self):
        endings = [(signal.Signals(number).name, number, lambda pid, number=number: os.kill(pid, number))
                   for number in (*PASSED_ON, signal.SIGKILL)]
        # The launcher's keeper of its folder too, where the keeper descends from it.
        endings.append(("killed with all that it started, as by ctest", signal.SIGKILL, kill_as_ctest))
        for name, number, end in endings:
            with self.subTest(name):
                ready = self.folder / "ready"
                launcher = self.start("/bin/sh", "-c", f"echo $$ >'{ready}.new'; mv '{ready}.new' '{ready}'; "
                                                       "exec sleep 60")
                while not ready.exists():
                    self.assertEqual(os.waitpid(launcher, os.WNOHANG), (0, 0))
                    time.sleep(0.01)
                command = int(ready.read_text())
                ready.unlink()
                end(launcher)
                status = self.wait(launcher)
                self.assertTrue(os.WIFSIGNALED(status))
                self.assertEqual(os.WTERMSIG(status), number)
                # Killed, the command is a zombie until whoever inherits it reaps it.
                deadline = time.monotonic() + 10
                while running(command) and time.monotonic() < deadline:
                    time.sleep(0.01)
                self.assertFalse(running(command))

    def test_takes_along_what_its_command_left_however_the_command_ends(self):
        # It makes folders in the temporary folder nonstop, as a writer that outlives its test would.
        writer = "while :; do mktemp -d >/dev/null; done"
        for name, then, end, ended in [
            ("exits", "exit 3", None, lambda status: os.WIFEXITED(status) and os.WEXITSTATUS(status) == 3),
            # The shell ends, and its own child is left too.
            ("is ended by a signal passed on", "sleep 60", signal.SIGTERM,
             lambda status: os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGTERM),
        ]:
            with self.subTest(name):
                ready, go = self.folder / "ready", self.folder / "go"
                os.mkfifo(go)
                launcher = self.start("/bin/sh", "-c", f"{{ {writer}; }} & echo $! >'{ready}.new'; "
                                                       f"mv '{ready}.new' '{ready}'; read go <'{go}'; {then}")
                while not ready.exists():
                    self.assertEqual(os.waitpid(launcher, os.WNOHANG), (0, 0))
                    time.sleep(0.01)
                # Its process is held, so that it is told apart from any that later takes its number.
                left = os.pidfd_open(int(ready.read_text()))
                self.addCleanup(os.close, left)
                self.addCleanup(lambda left=left: select.select([left], [], [], 0)[0] or
                                signal.pidfd_send_signal(left, signal.SIGKILL))
                ready.unlink()
                # The command goes on once the writer is held.
                with open(go, "w"):
                    pass
                go.unlink()
                if end:
                    os.kill(launcher, end)
                self.assertTrue(ended(self.wait(launcher)))
                self.assertEqual(select.select([left], [], [], 0)[0], [left], "what it left still runs")
                self.assertEqual(self.output("err"), b"")

    def test_removes_a_folder_that_the_command_left_shut_to_its_owner(self):
        shut = "mkdir \"$TMPDIR/shut\" && touch \"$TMPDIR/shut/file\" && chmod 0 \"$TMPDIR/shut\" && exit 4"
        status = self.wait(self.start("/bin/sh", "-c", shut))
        self.assertEqual(os.waitstatus_to_exitcode(status), 4, self.output("err"))
        self.assertEqual(self.output("err"), b"")

    def test_gives_the_command_folders_of_its_own_and_the_preloaded_library_alone(self):
        # The loader would split its path at the space and at the colon.
        library = self.folder / "my libraries: here" / "library.so"
        library.parent.mkdir()
        shutil.copy(LIBRARY, library)
        report = self.folder / "report"
        look = ("import json, os, sys\n"
                "def maps(pid): return open(f'/proc/{pid}/maps').read()\n"
                "json.dump({'environment': dict(os.environ), 'own': maps('self'), 'launcher': maps(os.getppid())},"
                " open(sys.argv[1], 'w'))\n")
        status = self.wait(self.start(sys.executable, "-c", look, str(report), environment={
            "IN_OWN_FOLDERS_PRELOAD": str(library), "MESA_SHADER_CACHE_DISABLE": "true",
            "MESA_GLSL_CACHE_DISABLE": "true"}))
        self.assertEqual(os.waitstatus_to_exitcode(status), 0, self.output("err"))
        seen = json.loads(report.read_text())
        environment = seen["environment"]
        self.assertTrue(str(library) in seen["own"], "the command hasn't the library loaded")
        self.assertFalse(str(library) in seen["launcher"], "the launcher has the library loaded")
        self.assertNotIn("IN_OWN_FOLDERS_PRELOAD", environment)
        home = Path(environment["HOME"])
        self.assertEqual(home.parent, self.place)
        for name in ("XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR",
                     "MESA_SHADER_CACHE_DIR", "TMPDIR"):
            self.assertEqual(Path(environment[name]).parent, home, name)
        self.assertNotIn("MESA_SHADER_CACHE_DISABLE", environment)
        self.assertNotIn("MESA_GLSL_CACHE_DISABLE", environment)

    def test_run_by_root_makes_its_folder_where_every_user_may_reach_it(self):
        if os.geteuid() != 0:
            self.skipTest("only root's tests act as other users")
        shut = self.folder / "root's alone"
        shut.mkdir(0o700)
        report = self.folder / "report"
        look = "import os, sys; open(sys.argv[1], 'w').write(os.environ['HOME'])"
        status = self.wait(self.start(sys.executable, "-c", look, str(report), environment={"TMPDIR": str(shut)}))
        self.assertEqual(os.waitstatus_to_exitcode(status), 0, self.output("err"))
        home = Path(report.read_text())
        self.assertEqual(home.parent, Path("/tmp"))
        self.assertFalse(home.exists())
        self.assertEqual(list(shut.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
