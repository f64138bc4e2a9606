"""Bakes each skeleton: its JSON as it is, and an atlas of the pictures on its sheet."""

import io
import shutil
from collections import Counter
from collections.abc import Iterable
from functools import partial
from pathlib import Path

from PIL import Image

import sheet
import shelves
from job import BakeError, Job


def write_atlas(pictures: list[sheet.Picture], atlas_file: str, page_file: str, folder: Path) -> None:
    regions = [picture.file.removesuffix(".png") for picture in pictures]
    if not regions:
        raise BakeError("the sheet has no pictures")
    for region, count in Counter(regions).items():
        if count > 1:
            raise BakeError(f'{count} pictures claim the region "{region}"')

    images = [Image.open(io.BytesIO(picture.render())) for picture in pictures]
    page, corners = shelves.pack(images)
    page.save(folder / page_file)

    lines = [
        "",
        page_file,
        f"size: {page.width},{page.height}",
        "format: RGBA8888",
        "filter: Linear,Linear",
        "repeat: none",
    ]
    for region, image, (x, y) in zip(regions, images, corners):
        lines += [
            region,
            "  rotate: false",
            f"  xy: {x}, {y}",
            f"  size: {image.width}, {image.height}",
            f"  orig: {image.width}, {image.height}",
            "  offset: 0, 0",
            "  index: -1",
        ]
    (folder / atlas_file).write_text("\n".join(lines) + "\n", encoding="utf-8")


def jobs(sources: Path) -> Iterable[Job]:
    for source in sorted(sources.glob("skeletons/*.json")):
        yield Job(source, (source.name,), source.read_bytes(), partial(shutil.copy, source))

    packer = Path(shelves.__file__).read_bytes()
    for source in sorted(sources.glob("skeletons/*.svg")):
        pictures = sheet.cut(source)
        outputs = (f"{source.stem}.atlas", f"{source.stem}_atlas.png")
        key = packer + b"".join(picture.key for picture in pictures)
        yield Job(source, outputs, key, partial(write_atlas, pictures, *outputs))
