"""Finished work, kept by content so that every build folder can share it."""

import tempfile
from pathlib import Path

from job import BakeError, Job


def fetch(cache: Path, digest: str, job: Job) -> Path:
    """Returns the folder that holds the job's outputs, and makes them if nobody has yet."""
    entry = cache / digest
    if entry.is_dir():
        return entry

    cache.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=cache, prefix="unfinished-") as scratch:
        folder = Path(scratch, "outputs")
        folder.mkdir()
        job.make(folder)
        for name in job.outputs:
            if not (folder / name).is_file():
                raise BakeError(f'"{name}" was not written')
        try:
            folder.rename(entry)
        except OSError:
            # Another bake may have finished the same job first.
            if not entry.is_dir():
                raise
    return entry
