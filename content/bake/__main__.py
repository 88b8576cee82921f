"""Command line of the content build; CMake runs one command per baked file.

    python3 -m bake picture SOURCE OUT.png [--width W] [--height H]
    python3 -m bake atlas SOURCE OUT.png OUT.xml --side 2048|4096 [--scale S]
    python3 -m bake sound RECIPES OUT.mp3 --name NAME
    python3 -m bake emitter TABLE OUT.pex --name NAME
    python3 -m bake clip SOURCE OUT.svg [--members TABLE]
    python3 -m bake copy SOURCE OUT [--xml]
"""

import argparse
import shutil
import sys
from pathlib import Path

from . import BakeError, cache

# Each command imports only what it needs: numpy and scipy take longer to load than most bakes take to run.


def _picture(a):
    def make(made):
        from . import pictures
        pictures.render(a.source, made[0], a.width, a.height)
    cache.bake("picture", [a.source], [a.width, a.height], [a.out], make)


def _atlas(a):
    def make(made):
        from . import atlas
        atlas.bake(a.source, made[0], made[1], a.side, a.scale)
    cache.bake("atlas", [a.source], [a.side, a.scale], [a.png, a.xml], make)


def _sound(a):
    def make(made):
        from . import sounds
        sounds.bake(a.recipes, a.name, made[0])
    cache.bake("sound", [a.recipes], [a.name], [a.out], make)


def _emitter(a):
    from . import emitters
    emitters.bake(a.table, a.name, a.out)


def _clip(a):
    from . import clips
    clips.bake(a.source, a.out, a.members)


def _copy(a):
    if a.xml:
        from . import emitters

        emitters.check_xml(a.source)
    try:
        Path(a.out).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(a.source, a.out)
    except OSError as error:
        raise BakeError(a.source, str(error)) from error


def main(argv):
    parser = argparse.ArgumentParser(prog="bake")
    commands = parser.add_subparsers(dest="command", required=True)
    command = commands.add_parser("picture")
    command.add_argument("source")
    command.add_argument("out")
    command.add_argument("--width", type=int)
    command.add_argument("--height", type=int)
    command.set_defaults(run=_picture)
    command = commands.add_parser("atlas")
    command.add_argument("source")
    command.add_argument("png")
    command.add_argument("xml")
    command.add_argument("--side", type=int, required=True)
    command.add_argument("--scale", type=float, default=1.0)
    command.set_defaults(run=_atlas)
    for name, run in (("sound", _sound), ("emitter", _emitter)):
        command = commands.add_parser(name)
        command.add_argument("recipes" if name == "sound" else "table")
        command.add_argument("out")
        command.add_argument("--name", required=True)
        command.set_defaults(run=run)
    command = commands.add_parser("clip")
    command.add_argument("source")
    command.add_argument("out")
    command.add_argument("--members")
    command.set_defaults(run=_clip)
    command = commands.add_parser("copy")
    command.add_argument("source")
    command.add_argument("out")
    command.add_argument("--xml", action="store_true")
    command.set_defaults(run=_copy)
    arguments = parser.parse_args(argv)
    try:
        arguments.run(arguments)
    except BakeError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


sys.exit(main(sys.argv[1:]))
