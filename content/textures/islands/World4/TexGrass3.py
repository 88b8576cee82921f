"""The night's fringe, variant 3 of five: obsidian shards, cyan crystal and ice splinters out of a band of cold light.
The strip is 85 world pixels high (45 standing out, 40 into the ground) over 190 along the outline, at 512 pixels
wide."""

from bake.brushes import Svg, fringe_strip
from bake.night import FRINGE_BAND, FRINGE_EDGE, FRINGE_ROWS


def draw():
    return fringe_strip(Svg(512, 229, seed=430), 40 / 85, 47, FRINGE_BAND, FRINGE_ROWS, FRINGE_EDGE).text()
