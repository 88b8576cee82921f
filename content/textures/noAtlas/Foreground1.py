"""Drifting cloud of world 1, dawn: a peach-lit heart in a violet rim. Small, since the scenes between worlds stack
many of them."""

from bake.brushes import Svg, multiplied_cloud


def draw():
    return multiplied_cloud(Svg(128, 128, seed=1), "#dcc4bc", "#5a4a86").text()
