"""World 1's parallax background, back to front: the dawn sky with its low sun, far islands over a distant cloud
bank, islands and young jellies at middle distance, and the near cloud sea. Each layer repeats sideways; its width
on screen is 0.7 x its configured height (textures/Config.xml) x its aspect, and the pictures are drawn at that size
and baked at 2048 pixels per repeat."""

from bake import scenes

OVERLAP = 160  # screen pixels drawn past each repeat and folded back over its start
TEXTURE_WIDTH = 2048


def strip(painter, width, height, seed):
    svg = scenes.layer(width, height, OVERLAP, TEXTURE_WIDTH, seed)
    painter(svg, width)
    fold = round(OVERLAP * TEXTURE_WIDTH / width)
    return svg.text(), {"wrap": True, "overlap": fold}


def pictures():
    layers = [("W1Sky", lambda svg, w: scenes.dawn_sky_layer(svg, w, 300), 1232, 616, 11),
              ("W1FarIslands", scenes.dawn_far_layer, 1232, 308, 12),
              ("W1Isles", scenes.dawn_isle_layer, 1232, 308, 14),
              ("W1CloudSea", scenes.dawn_cloud_layer, 1344, 336, 13)]
    for name, painter, width, height, seed in layers:
        text, options = strip(painter, width, height, seed)
        yield "background/" + name, text, options
