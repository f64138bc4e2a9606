"""The folder of baked files, and its record of which work each came from."""

import json
import os
import shutil
from pathlib import Path


class Pack:
    """Only files on the record are ever removed, so a mistyped folder loses nothing else."""

    def __init__(self, folder: Path):
        folder.mkdir(parents=True, exist_ok=True)
        self._folder = folder
        self._record = folder / ".baked.json"
        self._digests = json.loads(self._record.read_text()) if self._record.exists() else {}
        self._present = set(os.listdir(folder))

    def holds(self, name: str, digest: str) -> bool:
        return name in self._present and self._digests.get(name) == digest

    def prepare(self, wanted: dict[str, str]) -> None:
        """Removes what is out of date, then records what is to come.

        In that order, a file that exists matches the record wherever a bake is interrupted.
        """
        if wanted == self._digests:
            return
        for name, digest in self._digests.items():
            if wanted.get(name) != digest:
                (self._folder / name).unlink(missing_ok=True)
        for name in (wanted.keys() - self._digests.keys()) & self._present:
            (self._folder / name).unlink()
        unfinished = self._unfinished(self._record.name)
        unfinished.write_text(json.dumps(wanted))
        unfinished.replace(self._record)

    def add(self, file: Path) -> None:
        unfinished = self._unfinished(file.name)
        shutil.copyfile(file, unfinished)
        unfinished.replace(self._folder / file.name)

    def _unfinished(self, name: str) -> Path:
        return self._folder / f".{name}.{os.getpid()}"
