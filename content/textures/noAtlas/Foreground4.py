"""Drifting cloud of world 4, the night: an aurora-cold heart in a near-black rim."""

from bake.brushes import Svg, multiplied_cloud


def draw():
    return multiplied_cloud(Svg(256, 256, seed=4), "#a8c4d8", "#1e2040").text()
