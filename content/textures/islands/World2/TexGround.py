"""The ground of the lagoon islands: slate-blue brain coral, dark so that the fringe and the creatures read on it.
It repeats every 600 world pixels both ways and loads at 1024 pixels."""

from bake.brushes import Svg
from bake.lagoon import coral_tile


def draw():
    return coral_tile(Svg(1024, 1024, seed=201)).text()
