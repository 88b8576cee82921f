"""World 1's parallax background, back to front: the dawn sky with its low sun, far islands over a distant cloud
bank, islands and young jellies at middle distance, and the near cloud sea. Sizes follow the layers' heights in
textures/Config.xml."""

from bake import scenes


def pictures():
    return scenes.parallax_pictures([("W1Sky", lambda svg, w: scenes.dawn_sky_layer(svg, w, 300), 1232, 616, 11),
                                     ("W1FarIslands", scenes.dawn_far_layer, 1232, 308, 12),
                                     ("W1Isles", scenes.dawn_isle_layer, 1232, 308, 14),
                                     # clear above the bank, so that its billows are not cut by the edge
                                     ("W1CloudSea", lambda svg, w: scenes.dawn_cloud_layer(svg, w, top=40), 1344, 336,
                                      13)])
