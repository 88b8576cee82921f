"""The backdrop of world 4's map."""

from bake.maps import draw_world

SCALE = 2  # sharp where the letterbox doubles the map


def draw():
    return draw_world(4)
