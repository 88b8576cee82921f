"""The lagoon's fringe, variant 4 of five: kelp blades, coral fingers and orange polyps out of a band of coral. The
strip is 85 world pixels high (45 standing out, 40 into the ground) over 190 along the outline, at 512 pixels wide."""

from bake.brushes import Svg, fringe_strip
from bake.lagoon import FRINGE_BAND, FRINGE_EDGE, FRINGE_ROWS


def draw():
    return fringe_strip(Svg(512, 229, seed=240), 40 / 85, 27, FRINGE_BAND, FRINGE_ROWS, FRINGE_EDGE).text()
