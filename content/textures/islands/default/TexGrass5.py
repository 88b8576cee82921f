"""Dawn grass, variant 5 of five: mint blades out of a moss band. The strip is 80 world pixels high (55 of blades,
25 into the ground) over 220 along the outline, and loads at 512 pixels wide."""

from bake.brushes import DAWN_GRASS, Svg, grass_strip


def draw():
    return grass_strip(Svg(512, 186, seed=50), 25 / 80, 7, DAWN_GRASS).text()
