"""Bakes the table of animal names into the game's text table."""

import plistlib
import re
from collections.abc import Iterable
from functools import partial
from pathlib import Path

from job import BakeError, Job

TEXT_TABLE = "MultiLanguage.plist"
LANGUAGES = 55


def write(source: Path, folder: Path) -> None:
    texts = {}
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        row = re.fullmatch(r"(\d+)\s+(.+)", line.strip())
        if not row:
            raise BakeError(f"line {number}: expected a level and a name")
        texts[f"Animal{row[1]}"] = [row[2]] * LANGUAGES
    (folder / TEXT_TABLE).write_bytes(plistlib.dumps(texts, sort_keys=False))


def jobs(sources: Path) -> Iterable[Job]:
    for source in sources.glob("names.txt"):
        yield Job(source, (TEXT_TABLE,), source.read_bytes(), partial(write, source))
