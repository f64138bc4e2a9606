"""Builds a copy of the clone in a folder whose name holds what a shell, CMake or a build tool would take for
its own, and refuses one that CMake can't build in."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

CLONE = Path(__file__).resolve().parents[2]
# The printable letters of ASCII but letters and digits that CMake can build under, the slash left out.
AWKWARD = "Sam's & Kim's games (old) $5 {b}`c`~!@%^*=+,-_."
# How Python names the byte of a Latin-1 "é", in a file name that isn't UTF-8.
LATIN_1 = "\udce9"
REFUSAL = "The path of this clone holds {}, where CMake can't build; clone it in another folder.\n"
SHEET = """<svg xmlns="http://www.w3.org/2000/svg">
             <svg data-file="{}" x="0" y="0" width="8" height="4"><rect width="8" height="4" fill="red"/></svg>
           </svg>"""


class ClonePathsTest(unittest.TestCase):
    def setUp(self):
        self.place = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # The bake keeps its work in the copy's own build folder.
        self.environment = {name: value for name, value in os.environ.items() if name != "PELLOWEN_BAKE_CACHE"}

    def copy(self, folder):
        """A copy of the clone's sources in the folder, and not what it built."""
        clone = self.place / folder / "pellowen"
        shutil.copytree(CLONE, clone, ignore=lambda at, names: {".git", "build"} & {*names} if at == str(CLONE) else ())
        return clone

    def run_in(self, clone, *command):
        # What a build says of a path that isn't UTF-8 is shown with that byte escaped, and can always be read.
        return subprocess.run(command, cwd=clone, env=self.environment, capture_output=True, text=True,
                              errors="backslashreplace", check=False)

    def test_a_clone_builds_and_then_has_nothing_to_do_wherever_its_folder_is(self):
        clone = self.copy(AWKWARD)
        # A small pack of sources, with a name that the depfile escapes and one that it can't hold.
        shutil.rmtree(clone / "assets")
        (clone / "assets" / "art").mkdir(parents=True)
        for name, picture in [("a sheet\\ #1 $5 (old)", "a.png"), ("Sam's & Kim's", "b.png")]:
            (clone / "assets" / "art" / f"{name}.svg").write_text(SHEET.format(picture))

        configured = self.run_in(clone, "cmake", "--preset", "release", "--log-level=WARNING")
        self.assertEqual(configured.returncode, 0, configured.stdout + configured.stderr)
        # The pack, an object of the library, whose compiler names the files that it was made from, and a
        # jar that is compiled against another.
        build = ["cmake", "--build", "--preset", "release", "--target", "assets",
                 "CMakeFiles/engine.dir/engine/platform/Quote.cpp.o", "jni_complete", "--", "-d", "explain"]
        built = self.run_in(clone, *build)
        self.assertEqual(built.returncode, 0, built.stdout + built.stderr)
        self.assertTrue((clone / "build" / "release" / "assets" / "b.png").is_file())
        again = self.run_in(clone, *build)
        self.assertIn("no work to do", again.stdout, again.stdout + again.stderr)

    def test_play_and_check_refuse_a_folder_that_cmake_cant_build_in_before_they_begin(self):
        for letter, named in [*((letter, f"'{letter}'") for letter in [*';"\\#<>|:?[]', "${", "$ENV{", "$(x)"]),
                              ("\t", "a tab"), ("\n", "a line break"), (LATIN_1, "a byte that isn't UTF-8")]:
            with self.subTest(named):
                clone = self.copy(f"a{letter}b")
                for program in ("./play", "./check"):
                    result = self.run_in(clone, program, "--help")
                    self.assertEqual((result.returncode, result.stderr), (1, REFUSAL.format(named)))
                self.assertFalse((clone / "build").exists())

    def test_the_check_of_a_path_reads_it_as_utf_8_whatever_the_locale(self):
        plain = {name: value for name, value in self.environment.items()
                 if name != "LANG" and not name.startswith("LC_")}
        folders = [("café 動物", (0, "")), (f"caf{LATIN_1}", (1, REFUSAL.format("a byte that isn't UTF-8")))]
        for locale in ({}, {"LC_ALL": "C"}, {"LC_ALL": "C.UTF-8"}):
            for folder, expected in folders:
                with self.subTest(locale=locale, folder=folder):
                    # The check finds the clone from its own path, so it can be tried alone.
                    check = self.place / folder / "pellowen" / "tools" / "check-path"
                    check.parent.mkdir(parents=True, exist_ok=True)
                    shutil.copy2(CLONE / "tools" / "check-path", check)
                    result = subprocess.run([check], env=plain | locale, capture_output=True, text=True, check=False)
                    self.assertEqual((result.returncode, result.stderr), expected)


if __name__ == "__main__":
    unittest.main()
