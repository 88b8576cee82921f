"""World 1's backdrop in one picture, for when the layered background is switched off: the four parallax layers
stacked. Shown 1434 x 717 per repeat (0.7 x 1024 high), loaded at 2048 pixels wide."""

from bake import scenes

WIDTH, HEIGHT, FOLD = 1434, 717, 160
OVERLAP = round(FOLD * 2048 / WIDTH)


def draw():
    svg = scenes.layer(WIDTH, HEIGHT, FOLD, 2048, seed=21)
    scenes.dawn_sky_layer(svg, WIDTH, 420)
    scenes.dawn_far_layer(svg, WIDTH, top=250)
    scenes.dawn_isle_layer(svg, WIDTH, top=290)
    scenes.dawn_cloud_layer(svg, WIDTH, top=470)
    scenes.settle_top(svg, "#111d4f")
    return svg.text()
