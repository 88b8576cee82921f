"""Drifting cloud of world 3, the storm: amber-lit tops over heavy rust-brown bellies."""

from bake.brushes import Svg, multiplied_cloud


def draw():
    return multiplied_cloud(Svg(256, 256, seed=3), "#ffd28a", "#4a3226").text()
