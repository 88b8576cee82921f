"""Clips: SVG symbol files for the vector display list, checked and copied as they are.

A clip is one symbol in design units with its registration point at the origin. What is checked, so that a
slip in a hand-edited clip fails the build with its file name instead of a blank menu at run time:
- well-formed SVG;
- `data-kind="button"` holds `data-state` groups among up, over, down and hit, with an up state and no state twice;
- a text field (`data-kind` label, input or html) is a <text> with `data-box="x y width height"`, its layout box;
- `<use href>` names another clip, and `<image href>` a picture source, beside this one;
- a button or text field has a `data-name`, and names are plain identifiers;
- the members that the game addresses by name are there: clips/members.py lists them per clip as paths of
  names (`splashLayer/noticeBox/notice`), each step a named descendant of the one before;
- a timeline (`data-frames="N"`) labels its frames with `data-labels="frame:name ..."` and its children key
  properties with `data-keys="frame:property=value,...;..."`, every frame within 1..N.
"""

import re
import shutil
from pathlib import Path

from . import BakeError, pictures

NS = pictures.SVG_NAMESPACE
XLINK = "{http://www.w3.org/1999/xlink}href"
BUTTON_STATES = ("up", "over", "down", "hit")
TEXT_KINDS = ("label", "input", "html")
NAME = re.compile(r"^[A-Za-z_][\w]*$")
LABEL = re.compile(r"^(\d+):([A-Za-z_][\w-]*)$")
KEY = re.compile(r"^(\d+):((?:[A-Za-z-]+=[^,;=]+)(?:,[A-Za-z-]+=[^,;=]+)*)$")


def _where(element):
    name = element.get("data-name")
    return f"<{element.tag.removeprefix(NS)}{' ' + name if name else ''}>"


def _frames(path, element, text, pattern, frames, what):
    for token in filter(None, re.split(r"\s*;\s*" if what == "key" else r"\s+", text.strip())):
        match = pattern.match(token)
        if not match:
            raise BakeError(path, f"{_where(element)}: cannot read {what} '{token}'")
        if not 1 <= int(match.group(1)) <= frames:
            raise BakeError(path, f"{_where(element)}: {what} '{token}' lies outside frames 1..{frames}")


def _check_button(path, element):
    states = [child.get("data-state") for child in element if child.get("data-state") is not None]
    unknown = [s for s in states if s not in BUTTON_STATES]
    if unknown or "up" not in states or len(set(states)) != len(states):
        raise BakeError(path, f"{_where(element)}: a button needs data-state groups among {'|'.join(BUTTON_STATES)}"
                              f" with an up state, each once (has {', '.join(states) or 'none'})")


def _check_text(path, element):
    if element.tag != NS + "text":
        raise BakeError(path, f"{_where(element)}: a text field must be a <text>")
    box = element.get("data-box", "").split()
    try:
        if len(box) != 4 or float(box[2]) <= 0 or float(box[3]) <= 0:
            raise ValueError
    except ValueError:
        raise BakeError(path, f"{_where(element)}: a text field needs data-box=\"x y width height\"") from None


def _check_reference(path, element):
    href = element.get("href") or element.get(XLINK)
    if not href:
        raise BakeError(path, f"{_where(element)}: <{element.tag.removeprefix(NS)}> without href")
    target = path.parent / href
    if element.tag == NS + "use":
        if not target.is_file():
            raise BakeError(path, f"{_where(element)}: uses {href}, which is not a clip beside it")
    elif not any(target.with_suffix(s).is_file() for s in (".svg", ".py")):
        raise BakeError(path, f"{_where(element)}: shows {href}, which has no picture source")


def _named_descendants(element, name):
    for child in element:
        if child.get("data-name") == name:
            yield child
        elif child.get("data-name") is None:
            yield from _named_descendants(child, name)


def _check_members(path, root, members):
    for member in members:
        found = [root]
        for step in member.split("/"):
            found = [d for element in found for d in _named_descendants(element, step)]
            if not found:
                raise BakeError(path, f"the game looks for {member}, which has no {step}")


def check(path, members=()):
    path = Path(path)
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise BakeError(path, str(error)) from error
    root = pictures.parse_svg(path, text)

    def visit(element, frames):
        kind, name = element.get("data-kind"), element.get("data-name")
        if name is not None and not NAME.match(name):
            raise BakeError(path, f"{_where(element)}: data-name '{name}' is not a plain identifier")
        if kind is not None and not name:
            raise BakeError(path, f"{_where(element)}: a {kind} needs a data-name to be found by")
        if kind == "button":
            _check_button(path, element)
        elif kind in TEXT_KINDS:
            _check_text(path, element)
        elif kind is not None:
            raise BakeError(path, f"{_where(element)}: unknown data-kind '{kind}'")
        if element.tag in (NS + "use", NS + "image"):
            _check_reference(path, element)
        if element.get("data-frames") is not None:
            if not element.get("data-frames").isdigit() or int(element.get("data-frames")) < 1:
                raise BakeError(path, f"{_where(element)}: data-frames must be a whole number above 0")
            frames = int(element.get("data-frames"))
            _frames(path, element, element.get("data-labels", ""), LABEL, frames, "label")
        elif element.get("data-labels") is not None:
            raise BakeError(path, f"{_where(element)}: data-labels without data-frames")
        if element.get("data-keys") is not None:
            if frames is None:
                raise BakeError(path, f"{_where(element)}: data-keys outside a timeline")
            _frames(path, element, element.get("data-keys"), KEY, frames, "key")
        for child in element:
            visit(child, frames)

    visit(root, None)
    _check_members(path, root, members)


def bake(path, out, members_path=None):
    members = ()
    if members_path:
        table = getattr(pictures.load_module(members_path), "MEMBERS", None)
        if not isinstance(table, dict):
            raise BakeError(members_path, "must define a MEMBERS table")
        members = table.get(Path(path).stem, ())
    check(path, members)
    shutil.copyfile(path, out)
