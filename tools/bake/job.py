"""The unit of work that each kind of source hands to the baker."""

from collections.abc import Callable
from dataclasses import dataclass
from pathlib import Path


class BakeError(Exception):
    """A fault in a source or a tool, worded for whoever has to mend it."""


@dataclass(frozen=True)
class Job:
    """Makes a few files of the pack. It runs on a thread pool, and only if its key is new."""

    source: Path  # named in messages
    outputs: tuple[str, ...]  # file names in the flat pack
    key: bytes  # all content that decides the outputs
    make: Callable[[Path], None]  # writes the outputs into the given empty folder
