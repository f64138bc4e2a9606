#!/usr/bin/python3
"""Bakes the stock pack from its text sources, in parallel, redoing only what changed."""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

import cache
import font
import names
import particles
import pictures
import skeletons
import sounds
from job import BakeError, Job
from pack import Pack

MODULES = (pictures, skeletons, font, names, particles, sounds)


def plan(sources: Path) -> dict[str, Job]:
    """Returns every job by the digest of all that decides its outputs."""
    jobs = {}
    claims = {}
    for module in MODULES:
        recipe = hashlib.sha256(Path(module.__file__).read_bytes())
        for job in module.jobs(sources):
            for name in job.outputs:
                if name in claims:
                    raise BakeError(f'"{name}" is claimed by both {claims[name]} and {job.source}')
                if "/" in name:
                    raise BakeError(f'{job.source}: "{name}" is not a plain file name')
                claims[name] = job.source
            digest = recipe.copy()
            digest.update(repr(job.outputs).encode() + job.key)
            jobs[digest.hexdigest()] = job
    return jobs


def show_progress(done: int, total: int) -> None:
    if sys.stdout.isatty():
        print(f"Baking assets: {done}/{total}", end="\n" if done == total else "\r", flush=True)
    elif done == total or done % 200 == 0:
        print(f"Baking assets: {done}/{total}", flush=True)


def explain(error: BaseException) -> str:
    said = error.stderr if isinstance(error, subprocess.CalledProcessError) else None
    if isinstance(said, bytes):
        said = said.decode(errors="replace")
    return f"{error}\n{said or ''}".strip()


def bake(sources: Path, out: Path, cache_folder: Path) -> tuple[set[Path], list[Path]]:
    """Returns the files that making the plan opened, outside the sources too (a typeface, a recording), and
    those of the pack."""
    if not sources.is_dir():
        raise BakeError(f"{sources} is not a folder")
    opened = set()
    planning = True

    def note(event: str, arguments: tuple) -> None:
        if planning and event == "open" and isinstance(arguments[0], str | bytes):
            opened.add(Path(os.path.abspath(os.fsdecode(arguments[0]))))

    # A job's key holds all the content that decides its outputs, so what the plan opens is all that the pack
    # is made from. The hook stays for the life of the process, but only the plan is watched.
    sys.addaudithook(note)
    jobs = plan(sources)
    planning = False
    pack = Pack(out)
    due = {
        digest: job
        for digest, job in jobs.items()
        if not all(pack.holds(name, digest) for name in job.outputs)
    }
    wanted = {name: digest for digest, job in jobs.items() for name in job.outputs}
    pack.prepare(wanted)

    def run(digest: str, job: Job) -> None:
        entry = cache.fetch(cache_folder, digest, job)
        for name in job.outputs:
            pack.add(entry / name)

    failures = []
    pool = ThreadPoolExecutor(len(os.sched_getaffinity(0)))
    try:
        running = {pool.submit(run, digest, job): job for digest, job in due.items()}
        for done, future in enumerate(as_completed(running), 1):
            if error := future.exception():
                job = running[future]
                failures.append(f"{job.source}: {', '.join(job.outputs)}: {explain(error)}")
            show_progress(done, len(due))
    finally:
        pool.shutdown(cancel_futures=True)
    if failures:
        raise BakeError("\nbake: ".join(sorted(failures)))
    return opened, [out.absolute() / name for name in wanted]


# The letters that a build tool's depfile parser reads into a name as they are; it ends a name at any other,
# and can't be told not to, but for a space, a "#" or a "$", which are escaped.
READABLE = re.compile(r"[\w+,/.~(){}%=@\[\]!:\\ #$-]|[^\x00-\x7f]")


def depfile_word(path: str) -> str | None:
    """Returns the path as a build tool reads it in a depfile, or None where it can't be read there."""
    # A backslash before a "$" or a ":", or at the end, would change what it reads, and a ":" at the end.
    if not all(READABLE.fullmatch(letter) for letter in path) or re.search(r"\\([$:]|$)|:$", path):
        return None
    # A space after N backslashes is read from 2N+1 of them, and a "#" after N from N+1.
    path = re.sub(r"(\\*) ", r"\1\1\\ ", path)
    return path.replace("#", "\\#").replace("$", "$$")


def mark_done(stamp: Path, sources: Path, opened: set[Path], baked: list[Path]) -> None:
    """Touches the stamp, after writing beside it a depfile of all that the pack was made from, so that a build
    tool runs the bake again only where one of these has changed since: a file or folder of the sources, the
    bake's own code, a file that the plan opened or its folder (where a package replaces it), or a file of the
    pack (where it went missing). The stamp is named as it was given, as the build tool names it."""
    made_from = {*opened, *(file.parent for file in opened), *baked}
    code = Path(__file__).resolve().parent
    made_from.update([code, *code.glob("*.py")])
    for folder, _, files in os.walk(sources.absolute()):
        made_from.update([Path(folder), *(Path(folder, file) for file in files)])
    target = depfile_word(str(stamp))
    if target is None:
        raise BakeError(f"{stamp} can't be named in a depfile; give the stamp another path")
    # A path that can't be read whole, as in a clone whose folder holds a quote or an "&", is named from the
    # working folder, where the build tool runs the bake. One that can't be read either way, a file whose own
    # name holds such a letter, is named by a link to it beside the stamp, which the tool follows to its date.
    links = Path(f"{stamp}.sources")
    try:
        shutil.rmtree(links)
    except FileNotFoundError:
        pass
    words = []
    for path in sorted(made_from):
        word = depfile_word(str(path)) or depfile_word(os.path.relpath(path))
        if word is None:
            links.mkdir(exist_ok=True)
            link = links / str(len(words))
            link.symlink_to(path.absolute())
            word = depfile_word(str(link))
        words.append(word)
    words = " \\\n  ".join(words)
    Path(f"{stamp}.d").write_text(f"{target}: \\\n  {words}\n")
    stamp.touch()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the folder of sources")
    parser.add_argument("out", type=Path, help="the folder of the pack")
    parser.add_argument(
        "--cache",
        type=Path,
        default=os.environ.get("PELLOWEN_BAKE_CACHE")
        or Path(__file__).resolve().parents[2] / "build" / "bake-cache",
        help="where finished work is kept (default: $PELLOWEN_BAKE_CACHE, else build/bake-cache)",
    )
    parser.add_argument(
        "--stamp",
        type=Path,
        help="a file to touch once the pack is whole, with a depfile beside it, STAMP.d, for a build tool",
    )
    arguments = parser.parse_args()
    try:
        opened, baked = bake(arguments.sources, arguments.out, arguments.cache.absolute())
        if arguments.stamp:
            mark_done(arguments.stamp, arguments.sources, opened, baked)
    except (BakeError, OSError) as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()
