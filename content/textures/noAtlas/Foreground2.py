"""Drifting cloud of world 2, the lagoon: pale aqua tops over slate-blue bellies."""

from bake.brushes import Svg, multiplied_cloud


def draw():
    return multiplied_cloud(Svg(256, 256, seed=2), "#94b0ae", "#3e6a84").text()
