"""The ground of the night islands: obsidian facets with veins of ice, black glass so that the crystal fringe and
the creatures read on it. It repeats every 600 world pixels both ways and loads at 1024 pixels."""

from bake.brushes import Svg
from bake.night import obsidian_tile


def draw():
    return obsidian_tile(Svg(1024, 1024, seed=401)).text()
