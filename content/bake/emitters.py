"""Particle emitters: a table of settings written out as emitter documents (root particleEmitterConfig).

Every value is an element with a `value` attribute, or x/y for vectors and red/green/blue/alpha for colours, which
is the form the particle system reads. Particles are drawn pale and tinted by these colours.
"""

import xml.etree.ElementTree as ElementTree
from pathlib import Path

from . import BakeError, pictures

VECTORS = {"sourcePosition", "sourcePositionVariance", "gravity"}
COLOURS = {"startColor", "startColorVariance", "finishColor", "finishColorVariance"}


def check_xml(path):
    try:
        ElementTree.parse(path)
    except ElementTree.ParseError as error:
        line, column = error.position
        raise BakeError(path, f"line {line}, column {column}: not well-formed XML ({error})") from None
    except OSError as error:
        raise BakeError(path, str(error)) from error


def document(texture, settings):
    root = ElementTree.Element("particleEmitterConfig")
    ElementTree.SubElement(root, "texture", name=texture)
    for key, value in settings.items():
        if key in VECTORS:
            ElementTree.SubElement(root, key, x=_text(value[0]), y=_text(value[1]))
        elif key in COLOURS:
            ElementTree.SubElement(root, key, dict(zip(("red", "green", "blue", "alpha"), map(_text, value))))
        else:
            ElementTree.SubElement(root, key, value=_text(value))
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="unicode") + "\n"


def _text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    return repr(value) if isinstance(value, float) else str(value)


def bake(table_path, name, out):
    module = pictures.load_module(table_path)
    table = getattr(module, "EMITTERS", None)
    if not isinstance(table, dict) or name not in table:
        raise BakeError(table_path, f"no emitter named {name}")
    try:
        text = document("texture.png", module.settings(name))
    except Exception as error:  # noqa: BLE001
        raise BakeError(table_path, f"emitter {name}: {type(error).__name__}: {error}") from error
    Path(out).write_text(text, encoding="utf-8")
