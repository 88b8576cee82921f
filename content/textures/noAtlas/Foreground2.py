"""Drifting cloud of world 2, the lagoon: a pale aqua heart in a slate-blue rim."""

from bake.brushes import Svg, multiplied_cloud


def draw():
    return multiplied_cloud(Svg(256, 256, seed=2), "#94b0ae", "#3e6a84").text()
