"""Dawn grass, variant 5 of five: moss cushions along the edge and short mint blades out of them. The
strip is 80 world pixels high (55 standing out, 25 into the ground) over 220 along the outline, and loads at 512
pixels wide."""

from bake.brushes import DAWN_EDGE, DAWN_GRASS, Svg, grass_strip


def draw():
    return grass_strip(Svg(512, 186, seed=50), 25 / 80, 7, DAWN_GRASS, DAWN_EDGE).text()
