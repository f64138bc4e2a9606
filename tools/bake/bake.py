#!/usr/bin/python3
"""Bakes the stock pack from its text sources, in parallel, redoing only what changed."""

import argparse
import hashlib
import os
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


def bake(sources: Path, out: Path, cache_folder: Path) -> None:
    if not sources.is_dir():
        raise BakeError(f"{sources} is not a folder")
    jobs = plan(sources)
    pack = Pack(out)
    due = {
        digest: job
        for digest, job in jobs.items()
        if not all(pack.holds(name, digest) for name in job.outputs)
    }
    pack.prepare({name: digest for digest, job in jobs.items() for name in job.outputs})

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
    arguments = parser.parse_args()
    try:
        bake(arguments.sources, arguments.out, arguments.cache.absolute())
    except (BakeError, OSError) as error:
        sys.exit(f"bake: {error}")


if __name__ == "__main__":
    main()
