"""The storm's fringe, variant 5 of five: rootlets, acid-lime moss and spore buds out of a band of moss. The strip is
90 world pixels high (50 standing out, 40 into the ground) over 220 along the outline, at 512 pixels wide."""

from bake.brushes import Svg, fringe_strip
from bake.storm import FRINGE_BAND, FRINGE_EDGE, FRINGE_ROWS


def draw():
    return fringe_strip(Svg(512, 209, seed=350), 40 / 90, 37, FRINGE_BAND, FRINGE_ROWS, FRINGE_EDGE).text()
