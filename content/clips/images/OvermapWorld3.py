"""The backdrop of world 3's map."""

from bake.maps import draw_world


def draw():
    return draw_world(3)
