"""Runs the baker on small sources, as the build does."""

import plistlib
import re
import shlex
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

BAKER = Path(__file__).resolve().parents[2] / "tools" / "bake" / "bake.py"
RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


def picture(file, fill="red", width=8, height=4):
    return f"""<svg data-file="{file}" x="30" y="20" width="{width}" height="{height}">
                 <rect width="{width}" height="{height}" fill="{fill}"/>
               </svg>"""


def gradient(colour):
    return f'<defs><linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient></defs>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def source(self, name, text):
        path = self.root / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def sheet(self, name, *content):
        self.source(name, f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(content)}</svg>')

    def bake(self, status=0):
        command = [sys.executable, "-B", BAKER, self.root / "sources", self.out, "--cache", self.root / "cache"]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def image(self, name):
        with Image.open(self.out / name) as image:
            return image.convert("RGBA")

    def test_a_picture_is_its_box_drawn_with_what_it_needs_of_the_sheet(self):
        self.sheet(
            "art/deep/sheet.svg",
            "<style>rect.fur { fill: url(#paint) } .alternate { display: none }</style>",
            gradient("red"),
            """<svg data-file="other.png" width="4" height="4"><path id="spot" d="M0 0h2v4H0z"/></svg>
               <g transform="rotate(40)" fill="blue">
                 <svg data-file="a b.png" class="alternate" x="10.5" y="20" width="6" height="4"
                      viewBox="10.5 20 6 4">
                   <rect class="fur" x="10.5" y="20" width="2" height="4"/>
                   <use href="#spot" x="12.5" y="20"/>
                 </svg>
               </g>""",
        )
        self.bake()
        image = self.image("a b.png")
        self.assertEqual(image.size, (6, 4))
        self.assertEqual(list(image.getdata()), [RED, RED, BLUE, BLUE, CLEAR, CLEAR] * 4)

    def test_only_what_changed_or_went_missing_is_redone(self):
        def stamps():
            return {file.name: file.stat().st_mtime_ns for file in self.out.glob("[!.]*")}

        pictures = picture("painted.png", "url(#paint)"), picture("same.png"), picture("lost.png")
        self.sheet("art/sheet.svg", gradient("red"), *pictures)
        self.bake()
        before = stamps()
        self.sheet("art/sheet.svg", gradient("blue"), *pictures)
        (self.out / "lost.png").unlink()
        self.bake()
        self.assertEqual({name for name, _ in stamps().items() - before.items()}, {"painted.png", "lost.png"})
        self.assertEqual(self.image("painted.png").getpixel((0, 0)), BLUE)

    def test_stale_files_go_and_files_that_were_never_baked_stay(self):
        self.sheet("art/sheet.svg", picture("old.png"))
        self.bake()
        (self.out / "mine.png").touch()
        self.sheet("art/sheet.svg", picture("new.png"))
        self.bake()
        self.assertEqual({file.stem for file in self.out.glob("*.png")}, {"new", "mine", "font"})

    def test_a_build_tool_bakes_again_where_a_source_or_a_file_of_the_pack_changed_and_only_there(self):
        sources, stamp = self.root / "sources", self.root / "baked"
        # A name that the depfile escapes, and one that it can't hold, which it names by a link.
        touched = "art/a sheet\\ #1 $5 (old).svg"
        unreadable = "art/Sam's & Kim's.svg"
        self.sheet(touched, picture("a.png"))
        self.sheet(unreadable, picture("b.png"))
        command = [sys.executable, "-B", BAKER, sources, self.out, "--cache", self.root / "cache", "--stamp", "baked"]
        (self.root / "build.ninja").write_text(
            f"rule bake\n  command = {shlex.join(map(str, command)).replace('$', '$$')}\n"
            "  depfile = baked.d\n  restat = 1\nbuild baked: bake\n"
        )

        def ninja(*options):
            result = subprocess.run(["ninja", *options], cwd=self.root, capture_output=True, text=True, check=False)
            self.assertEqual(result.returncode, 0, result.stdout)
            return result.stdout

        for case, change, due in [
            ("nothing changed", lambda: None, False),
            ("a source changed", lambda: (sources / touched).touch(), True),
            ("a source that the depfile names by a link changed", lambda: (sources / unreadable).touch(), True),
            ("a source in a new folder", lambda: self.sheet("art/new/sheet.svg"), True),
            ("a new source beside the folders", lambda: self.source("names.txt", ""), True),
            ("a file of the pack went missing", lambda: (self.out / "a.png").unlink(), True),
            ("a file of one's own in the pack", lambda: (self.out / "mine.png").touch(), False),
        ]:
            with self.subTest(case):
                ninja()
                time.sleep(0.02)  # File times come from a clock that ticks every few milliseconds.
                change()
                self.assertEqual("no work to do" not in ninja("-n"), due)
        self.assertRegex(Path(f"{stamp}.d").read_text(), r"/usr/share/fonts/\S+\.otf\s")

    def test_a_faulty_source_fails_every_time_and_is_named(self):
        self.sheet("art/first.svg", picture("taken.png"))
        for content, message in [
            (picture("taken.png"), r'"taken.png".*first.svg.*second.svg'),
            (picture("odd.png", width=2.5), r"second.svg.*odd.png.*whole numbers"),
            ("<g>", r"second.svg.*line 1"),
        ]:
            with self.subTest(message):
                self.sheet("art/second.svg", content)
                for _ in range(2):
                    self.assertRegex(self.bake(status=1), message)

    def test_each_atlas_region_holds_its_picture_inside_a_clear_border(self):
        regions = {"head": (RED, 9, 5), "left leg": (BLUE, 3, 12), "tail": (BLUE, 7, 7)}
        self.sheet(
            "skeletons/cat.svg",
            *(picture(f"{name}.png", f"rgb{fill[:3]}", *size) for name, (fill, *size) in regions.items()),
        )
        self.bake()
        atlas = (self.out / "cat.atlas").read_text()
        page = self.image(atlas.splitlines()[1])
        for name, (fill, width, height) in regions.items():
            entry = re.search(rf"{name}\n.*\n  xy: (\d+), (\d+)\n  size: {width}, {height}\n", atlas)
            x, y = map(int, entry.groups())
            bordered = page.crop((x - 1, y - 1, x + width + 1, y + height + 1))
            self.assertEqual(bordered.getbbox(), (1, 1, width + 1, height + 1))
            self.assertIn((width * height, fill), bordered.getcolors())

    def test_a_name_fills_every_language_column_of_its_level(self):
        self.source("names.txt", "# level, name\n7   Sea lion\n")
        self.bake()
        texts = plistlib.loads((self.out / "MultiLanguage.plist").read_bytes())
        self.assertEqual(texts, {"Animal7": ["Sea lion"] * 55})


if __name__ == "__main__":
    unittest.main()
