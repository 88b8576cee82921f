"""Drifting cloud of world 3, the storm: a dull amber heart in a heavy rust-brown rim; it darkens more than it
lights."""

from bake.brushes import Svg, multiplied_cloud


def draw():
    return multiplied_cloud(Svg(256, 256, seed=3), "#c09070", "#3a2a24").text()
