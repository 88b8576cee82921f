"""The ground of the storm islands: dark bark in wavering ridges, cracked and knotted, so that the acid moss and
the creatures read on it. It repeats every 600 world pixels both ways and loads at 1024 pixels."""

from bake.brushes import Svg
from bake.storm import bark_tile


def draw():
    return bark_tile(Svg(1024, 1024, seed=301)).text()
