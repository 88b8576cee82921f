"""The backdrop of world 2's map."""

from bake.maps import draw_world


def draw():
    return draw_world(2)
