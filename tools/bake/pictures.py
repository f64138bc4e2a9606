"""Bakes each picture of the sheets under art/ into a PNG file."""

from collections.abc import Iterable
from functools import partial
from pathlib import Path

import sheet
from job import Job


def write(picture: sheet.Picture, folder: Path) -> None:
    (folder / picture.file).write_bytes(picture.render())


def jobs(sources: Path) -> Iterable[Job]:
    for source in sorted(sources.glob("art/**/*.svg")):
        for picture in sheet.cut(source):
            yield Job(source, (picture.file,), picture.key, partial(write, picture))
