"""Cuts an SVG sheet into its pictures: the nested <svg data-file="..."> elements."""

import hashlib
import re
import subprocess
from collections.abc import Iterator
from functools import cache
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from job import BakeError

SVG = "{http://www.w3.org/2000/svg}"
# Matches url(#id) and href="#id" in what describe() returns.
REFERENCE = re.compile(r"""(?:url\([\\'" ]*|href': ')#([^\\'" )]+)""")
# What a group does with these only arranges the sheet; the rest, such as a stroke, is inherited.
ASSEMBLY = {"transform", "opacity", "display", "visibility", "clip-path", "mask", "filter"}
CUTTER = hashlib.sha256(Path(__file__).read_bytes()).digest()


def describe(element: Element) -> str:
    """An element's whole content as text: several times faster than writing it as XML."""
    return repr([(e.tag, e.attrib, e.text, e.tail and e.tail.strip(), len(e)) for e in element.iter()])


def reveal(element: Element) -> None:
    classes = element.get("class", "").split()
    if "alternate" in classes:
        element.set("class", " ".join(name for name in classes if name != "alternate"))


class Picture:
    """One picture with just what it needs of its sheet, so that its key ignores the others."""

    def __init__(self, element: Element, groups: list[dict], shared: list[Element], content: str):
        self.file = element.attrib["data-file"]
        self.key = CUTTER + f"{groups}{content}".encode()
        self._element = element
        self._groups = groups
        self._shared = shared

    def render(self) -> bytes:
        """Returns the picture as a PNG file, with straight alpha."""
        command = ["rsvg-convert", "--format=png"]
        result = subprocess.run(command, input=self._document(), capture_output=True, check=False)
        if result.returncode != 0:
            raise BakeError(result.stderr.decode(errors="replace").strip())
        return result.stdout

    def _document(self) -> bytes:
        size = {side: self._element.get(side, "") for side in ("width", "height")}
        if not all(re.fullmatch(r"[1-9]\d*(\.0*)?", length) for length in size.values()):
            raise BakeError(f'the width and height of "{self.file}" must be whole numbers of pixels')

        parent = root = Element(SVG + "svg", size)
        for attributes in self._groups:
            parent = ElementTree.SubElement(parent, SVG + "g", attributes)
        placed = {**self._element.attrib, "x": "0", "y": "0"}
        placed.pop("transform", None)
        ElementTree.SubElement(parent, SVG + "svg", placed).extend(self._element)
        ElementTree.SubElement(root, SVG + "defs").extend(self._shared)
        return ElementTree.tostring(root)


def find_pictures(parent: Element, groups: list[dict]) -> Iterator[tuple[Element, list[dict]]]:
    """Yields each picture with the attributes that it inherits, outermost first."""
    reveal(parent)
    groups = [*groups, {name: value for name, value in parent.items() if name not in ASSEMBLY}]
    for child in parent:
        if child.get("data-file"):
            reveal(child)
            yield child, groups
        elif len(child):
            yield from find_pictures(child, groups)


def cut(sheet: Path) -> list[Picture]:
    try:
        root = ElementTree.parse(sheet).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(f"{sheet}: {error}") from error
    for name in ("width", "height", "viewBox"):
        root.attrib.pop(name, None)
    found = list(find_pictures(root, []))
    by_id = {e.get("id"): e for e in reversed(list(root.iter())) if e.get("id")}

    @cache
    def read(element: Element) -> tuple[str, list[Element]]:
        content = describe(element)
        return content, [by_id[name] for name in REFERENCE.findall(content) if name in by_id]

    def with_references(elements: list[Element]) -> list[Element]:
        reached = list(dict.fromkeys(elements))
        for element in reached:
            for other in read(element)[1]:
                if other not in reached:
                    reached.append(other)
        return reached

    styles = with_references(list(root.iter(SVG + "style")))
    styles_digest = hashlib.sha256("".join(read(e)[0] for e in styles).encode()).hexdigest()
    pictures = []
    for element, groups in found:
        inherited = [by_id[name] for name in REFERENCE.findall(repr(groups)) if name in by_id]
        own = with_references([element, *inherited])
        content = styles_digest + "".join(read(e)[0] for e in own)
        pictures.append(Picture(element, groups, styles + own[1:], content))
    return pictures
