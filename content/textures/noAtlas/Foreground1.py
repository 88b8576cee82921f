"""Drifting cloud of world 1, dawn: peach-lit tops over violet bellies. Small, since the scenes between worlds stack
many of them."""

from bake.brushes import Svg, multiplied_cloud


def draw():
    return multiplied_cloud(Svg(128, 128, seed=1), "#ffe4cc", "#5a4a86").text()
