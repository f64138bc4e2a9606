"""Copies the particle systems into the pack as they are."""

import shutil
from collections.abc import Iterable
from functools import partial
from pathlib import Path

from job import Job


def jobs(sources: Path) -> Iterable[Job]:
    for source in sorted(sources.glob("particles/*.plist")):
        yield Job(source, (source.name,), source.read_bytes(), partial(shutil.copy, source))
