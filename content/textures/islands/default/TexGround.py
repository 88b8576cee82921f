"""The ground of the dawn islands: plum pebbles, dark so that the bright fringe and the creatures read against it.
It repeats every 600 world pixels both ways and loads at 1024 pixels."""

from bake.brushes import Svg, pebble_tile


def draw():
    return pebble_tile(Svg(1024, 1024, seed=61), 15, "#0c0b2c", "#211b58", "#5e3484", "#1fd6b0").text()
