"""Bakes the game's content sources into the files the game loads: pictures, atlases, clips, sounds, fonts,
emitters. Run as `python3 -m bake <kind> ...` with this folder's parent on the module path."""


class BakeError(Exception):
    """A source that cannot be baked. The message begins with the source file, so the build log points at it."""

    def __init__(self, path, message):
        super().__init__(f"{path}: {message}")
        self.path = path
